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

// Disarms on scope exit.
class ReadFaultGuard {
 public:
  ReadFaultGuard() = default;
  ~ReadFaultGuard() { disarmReadFault(); }
  ReadFaultGuard(const ReadFaultGuard&) = delete;
  ReadFaultGuard& operator=(const ReadFaultGuard&) = delete;
};

}  // namespace halvane::test
