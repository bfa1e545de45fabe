// Reading what the command line names: small files (base/small_file.h) and
// the rest of standard input.
#pragma once

#include "base/small_file.h"

#include <cstddef>
#include <string>

namespace halvane::cli {

using halvane::kMaxSmallFileBytes;
using halvane::kMaxSmallFileText;
using halvane::readSmallFile;
using halvane::SmallFileRead;
using halvane::SmallFileStatus;

// Waits until `fd`, which may have been left non-blocking by another program, is ready.
void waitFor(int fd, short events);

// Appends the rest of `fd` (standard input, a checksum list) to `bytes`, a
// large piece at a time; false (with errno set) when a read fails.
bool readRest(int fd, std::string& bytes);

}  // namespace halvane::cli
