// Interposes read() (and its fortified form) for the whole test program.
// Kept free of <unistd.h>, whose fortified inline read() would clash.
#include "support/read_fault.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <atomic>
#include <cerrno>

extern "C" off_t lseek(int fd, off_t offset, int whence) noexcept;

namespace {

// Armed is stored last with release ordering and loaded with acquire, so a reader that sees it
// armed also sees the device, inode and offset written before it.
std::atomic<bool> g_armed{false};
std::atomic<int> g_injected{0};
std::atomic<int> g_reads{0};
dev_t g_dev = 0;
ino_t g_ino = 0;
int64_t g_failAt = 0;

using ReadFn = ssize_t (*)(int, void*, size_t);

ReadFn realRead() {
  // Resolved once, to the next definition of read after this one, which every read that passes
  // through is handed to.
  static ReadFn fn = reinterpret_cast<ReadFn>(dlsym(RTLD_NEXT, "read"));
  return fn;
}

bool shouldFail(int fd) {
  if (!g_armed.load(std::memory_order_acquire)) return false;
  struct stat st {};
  // Matching by device and inode catches every descriptor on the file, whatever path opened it;
  // reads of other files are not counted.
  if (fstat(fd, &st) != 0 || st.st_dev != g_dev || st.st_ino != g_ino) return false;
  g_reads.fetch_add(1);
  off_t pos = lseek(fd, 0, 1 /* SEEK_CUR */);
  // The offset before the read decides: with failAt 4096, reads starting at 0 pass and one
  // starting at 4096 fails; a descriptor that cannot seek never fails.
  return pos >= 0 && static_cast<int64_t>(pos) >= g_failAt;
}

ssize_t faultyRead(int fd, void* buf, size_t n) {
  if (shouldFail(fd)) {
    g_injected.fetch_add(1);
    errno = EIO;
    return -1;
  }
  return realRead()(fd, buf, n);
}

}  // namespace

extern "C" ssize_t read(int fd, void* buf, size_t n) { return faultyRead(fd, buf, n); }
extern "C" ssize_t __read_chk(int fd, void* buf, size_t n, size_t /*buflen*/) { return faultyRead(fd, buf, n); }

namespace halvane::test {

bool armReadFault(const std::string& path, int64_t failAtOffset) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return false;
  g_dev = st.st_dev;
  g_ino = st.st_ino;
  g_failAt = failAtOffset;
  g_injected.store(0);
  g_reads.store(0);
  g_armed.store(true, std::memory_order_release);
  return true;
}

void disarmReadFault() { g_armed.store(false, std::memory_order_release); }

int readFaultsInjected() { return g_injected.load(); }

int readsOfArmedFile() { return g_reads.load(); }

}  // namespace halvane::test
