// A read fault for the file tests: while armed, read() on the named file
// fails with EIO once the file offset has reached a given position. The
// engine is linked statically into the test program, so its reads come here.
#pragma once

#include <cstdint>
#include <string>

namespace halvane::test {

// Returns false when the file cannot be found.
bool armReadFault(const std::string& path, int64_t failAtOffset);
void disarmReadFault();
// How many reads the fault turned into failures since it was armed.
int readFaultsInjected();
// How many reads of the armed file there were since it was armed, failed
// ones included (armed at INT64_MAX, it only counts).
int readsOfArmedFile();

// Disarms on scope exit.
class ReadFaultGuard {
 public:
  ReadFaultGuard() = default;
  ~ReadFaultGuard() { disarmReadFault(); }
  ReadFaultGuard(const ReadFaultGuard&) = delete;
  ReadFaultGuard& operator=(const ReadFaultGuard&) = delete;
};

}  // namespace halvane::test
