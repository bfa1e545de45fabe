// Reads and writes on a file descriptor that go on after short transfers and
// interruptions: the one loop every layer uses to move a whole buffer.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace halvane {

// Writes every one of `size` bytes at the descriptor's position (waiting for
// room on a non-blocking pipe). False with errno set when a write fails; a
// write that makes no progress counts as a full disk (ENOSPC).
bool writeAll(int fd, const void* data, std::size_t size);

// The same at `offset`, without moving the descriptor's position.
bool writeAllAt(int fd, const void* data, std::size_t size, off_t offset);

// Reads until `size` bytes are in or the end of the file comes (waiting for
// data on a non-blocking pipe). Returns the count read, -1 with errno set when
// a read fails.
ssize_t readFull(int fd, void* buffer, std::size_t size);

// The same from `offset`, without moving the descriptor's position.
ssize_t readFullAt(int fd, void* buffer, std::size_t size, off_t offset);

}  // namespace halvane
