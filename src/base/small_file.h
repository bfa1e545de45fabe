// Small files that a user names (a password file, a key file, an identity
// or recipients file): read whole, and only when they are regular files of a
// bounded size.
#pragma once

#include <cstddef>
#include <string>

namespace halvane {

inline constexpr std::size_t kMaxSmallFileBytes = std::size_t{1} << 20;  // 1 MiB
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
  int error = 0;       // errno when Unreadable
};

// Reads all of `path` into `bytes`. The file is opened without blocking and
// checked before anything is read, so that a fifo without a writer or a device
// such as /dev/zero is refused at once instead of being waited on or read
// without end. The bytes are read into one buffer that is never reallocated,
// so a caller that wipes `bytes` wipes every copy.
SmallFileRead readSmallFile(const std::string& path, std::string& bytes);

}  // namespace halvane
