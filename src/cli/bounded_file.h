// Small files that the command line names (a password file, an HMAC key
// file): read whole, and only when they are regular files of a bounded size.
#pragma once

#include <cstddef>
#include <string>

namespace halvane::cli {

inline constexpr size_t kMaxSmallFileBytes = size_t{1} << 20;  // 1 MiB
inline constexpr const char* kMaxSmallFileText = "1 MiB";

enum class SmallFileStatus {
  Ok,
  Unreadable,  // it could not be opened or read
  NotRegular,  // a folder, a device, a fifo, a socket
  TooLarge,    // more than kMaxSmallFileBytes
};

struct SmallFileRead {
  SmallFileStatus status = SmallFileStatus::Ok;
  std::string reason;  // in plain words, when the status is not Ok
};

// Reads all of `path` into `bytes`. The file is opened without blocking and
// checked before anything is read, so that a fifo without a writer or a device
// such as /dev/zero is refused at once instead of being waited on or read
// without end. The bytes are read into one buffer that is never reallocated,
// so a caller that wipes `bytes` wipes every copy.
SmallFileRead readSmallFile(const std::string& path, std::string& bytes);

// Waits until `fd`, which may have been left non-blocking by another program, is ready.
void waitFor(int fd, short events);

// Appends the rest of `fd` (standard input, a checksum list) to `bytes`, a
// large piece at a time; false (with errno set) when a read fails.
bool readRest(int fd, std::string& bytes);

}  // namespace halvane::cli
