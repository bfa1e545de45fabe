// Fault injection for the file jobs, as an LD_PRELOAD library: wraps the C
// library's file-system functions and makes one chosen call fail in a chosen
// way. Only calls on the test's own files count: paths below
// HALVANE_FAULT_ROOT and descriptors opened from there (the loader, Qt, /etc,
// /proc, the terminal and the log are never touched), so a job's count is the
// same from run to run.
//
//   HALVANE_FAULT_ROOT     the folder whose files count (required for any effect)
//   HALVANE_FAULT_CALL     the function whose call fails ("rename", "close"...), or "any"
//   HALVANE_FAULT_N        which of its calls fails, from 1
//   HALVANE_FAULT_KIND     EIO ENOSPC EDQUOT EROFS EINTR EAGAIN: fails with that error, does nothing
//                          done: does the work, then reports -1 / EIO
//                          short: read or write moves half the bytes asked (at least 1)
//                          kill-before, kill-after: _exit(137) just before or just after the call
//                          read-only: from this call on, every call that would change the file
//                          system fails with EROFS (as after a remount read-only); the rest work
//   HALVANE_FAULT_REPORT   a file that gets one line for each fault made: "FUNCTION N KIND DETAIL"
//   HALVANE_FAULT_COUNTS   a file that gets, at exit, "FUNCTION COUNT" for every function called
//   HALVANE_FAULT_TRACE    a file that gets one line for every call counted: "FUNCTION N DETAIL"
//   HALVANE_FAULT_NO_LINKS=1          link and linkat always fail with EPERM (no hard links)
//   HALVANE_FAULT_NO_RENAME_FLAGS=1   renameat2 with flags always fails with EINVAL
//
// Counters are atomic: the engine reads ahead and writes behind, and the age
// format seals on two threads.
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdarg.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

// The checked entry points that _FORTIFY_SOURCE builds call; their headers
// declare them only for such builds.
extern "C" {
int __open_2(const char* path, int flags);
int __open64_2(const char* path, int flags);
int __openat_2(int dirfd, const char* path, int flags);
int __openat64_2(int dirfd, const char* path, int flags);
// `room` is the size of the caller's buffer as the checked build knew it; it is passed on
// unchanged, so the C library's own bound check still applies to a size that a short fault has
// halved.
ssize_t __read_chk(int fd, void* buffer, size_t size, size_t room);
ssize_t __pread_chk(int fd, void* buffer, size_t size, off_t at, size_t room);
ssize_t __pread64_chk(int fd, void* buffer, size_t size, off64_t at, size_t room);
}

namespace {

// The wrapped functions; their names are the names used in the environment.
// clang-format off
#define HALVANE_FAULT_FUNCTIONS(X)                                                                              \
  X(open) X(open64) X(__open_2) X(__open64_2) X(openat) X(openat64) X(__openat_2) X(__openat64_2) X(creat)      \
  X(creat64) X(read) X(__read_chk) X(pread) X(pread64) X(__pread_chk) X(__pread64_chk) X(readv) X(preadv)      \
  X(preadv64) X(write) X(pwrite) X(pwrite64) X(writev) X(pwritev) X(pwritev64) X(close) X(fsync) X(fdatasync) \
  X(syncfs) X(rename) X(renameat) X(renameat2) X(link) X(linkat) X(symlink) X(unlink) X(unlinkat) X(remove)    \
  X(rmdir) X(flock) X(fcntl) X(fcntl64) X(fchmod) X(fchown) X(fchmodat) X(fchownat) X(chmod) X(chown)          \
  X(lchown) X(stat) X(lstat) X(fstat) X(fstatat) X(stat64) X(lstat64) X(fstat64) X(fstatat64) X(statx)        \
  X(access) X(faccessat) X(mkdir) X(mkdirat) X(ftruncate) X(ftruncate64) X(truncate) X(lseek) X(lseek64)      \
  X(opendir) X(fdopendir) X(readdir) X(readdir64) X(closedir) X(getdents64) X(posix_fadvise)                   \
  X(posix_fadvise64) X(fallocate) X(posix_fallocate) X(realpath) X(readlink) X(readlinkat) X(syscall)
// clang-format on

enum Fn {
// One enumerator per wrapped function, F_ followed by its name, in list order; kFunctions, one
// past the last, is both their count and the index that stands for "any".
#define HALVANE_FAULT_ENUM(name) F_##name,
  HALVANE_FAULT_FUNCTIONS(HALVANE_FAULT_ENUM)
#undef HALVANE_FAULT_ENUM
      kFunctions
};

// Built from the same list in the same order, so kNames[F_x] is the text "x" that
// HALVANE_FAULT_CALL, the report, the trace and the counts file use.
const char* const kNames[] = {
#define HALVANE_FAULT_NAME(name) #name,
    HALVANE_FAULT_FUNCTIONS(HALVANE_FAULT_NAME)
#undef HALVANE_FAULT_NAME
};

// Error fails the call without making it; Done makes it and then reports failure; Short halves a
// transfer; the two kills end the process; ReadOnly refuses changing calls from the chosen one on.
enum class Kind { None, Error, Done, Short, KillBefore, KillAfter, ReadOnly };

// What happens to one call.
struct Decision {
  Kind kind = Kind::None;
  int error = 0;  // Kind::Error
  // Only an error decision keeps the real call from being made; every other kind lets it run and
  // acts before or after it.
  bool fails() const { return kind == Kind::Error; }
};

// 137 is the status a shell reports for a process ended by signal 9; _exit also skips atexit
// handlers and stdio flushing.
constexpr int kKillStatus = 137;
// Descriptors at or above this number are never tracked, so calls on them are never counted.
constexpr int kMaxFd = 65536;

// --- The real functions ---------------------------------------------------

template <class T>
T real(const char* name) {
  // RTLD_NEXT finds the next definition after this library in search order, which is the C
  // library's, not the wrapper defined here.
  void* p = dlsym(RTLD_NEXT, name);
  if (!p) {
    // With no real function to forward to, the process writes this to standard error and exits
    // with status 127.
    static const char message[] = "fault_inject: a wrapped function is missing\n";
    (void)!::write(2, message, sizeof message - 1);
    ::_exit(127);
  }
  return reinterpret_cast<T>(p);
}
// Looks the name up on every use; REAL_ONCE below keeps the result instead.
#define REAL(name) (real<decltype(&::name)>(#name))
// Looked up once per function.
#define REAL_ONCE(name)                                   \
  ([]() {                                                 \
    static const auto p = real<decltype(&::name)>(#name); \
    return p;                                             \
  }())

// The C library's syscall(), resolved at load time (this library's own
// syscall() counts the file-system calls made through it).
using SyscallFn = long (*)(long, ...);
// Atomic because wrappers on several threads may resolve it at once; each stores the same pointer,
// so a race only repeats the lookup.
std::atomic<SyscallFn> realSyscallFn{nullptr};
SyscallFn realSyscall() {
  SyscallFn f = realSyscallFn.load();
  if (!f) {
    // Looked up by hand because `syscall` is defined in this library too, so only RTLD_NEXT
    // reaches the C library's.
    f = reinterpret_cast<SyscallFn>(dlsym(RTLD_NEXT, "syscall"));
    realSyscallFn.store(f);
  }
  return f;
}
// Runs when the library is loaded, so the pointer is normally set before the first wrapped call
// needs it.
__attribute__((constructor)) void resolveSyscall() { realSyscall(); }

// Goes straight to the kernel through the real syscall, so writing a log line is neither counted
// nor failed by the wrappers here.
ssize_t rawWrite(int fd, const void* data, size_t size) {
  return static_cast<ssize_t>(realSyscall()(SYS_write, fd, data, size));
}

// --- Settings --------------------------------------------------------------

struct Settings {
  // The root as an absolute path without trailing slashes, except that "/" stays as it is; length
  // 0 makes every wrapper a plain pass-through.
  char root[4096] = {};
  size_t rootLength = 0;
  int fn = -1;  // -1: none; kFunctions: any
  // The 1-based position of the chosen call among the counted calls of fn, or of all functions
  // when fn is kFunctions; 0 matches no call.
  long n = 0;
  Kind kind = Kind::None;
  // The errno used when kind is Kind::Error.
  int error = 0;
  // Descriptors of the report and trace files; -1 when the variable is unset or empty, or the open
  // failed.
  int reportFd = -1;
  int traceFd = -1;
  // Kept as a path: the counts file is opened and written only at exit.
  const char* countsPath = nullptr;
  // Both switches act only on counted calls.
  bool noLinks = false;
  bool noRenameFlags = false;
};
// Filled once by initialise and read without locks afterwards; pthread_once makes the filling
// visible to each thread that goes through ready().
Settings settings;
pthread_once_t once = PTHREAD_ONCE_INIT;

// Per-function counts of counted calls; the extra last slot counts every counted call together and
// drives the "any" choice.
std::atomic<long> counts[kFunctions + 1];  // the last: every function together
// 1 for a descriptor opened from below the root or duplicated from one; set on open, cleared on
// close, so a reused number starts clean.
std::atomic<unsigned char> tracked[kMaxFd];

int openLog(const char* variable) {
  const char* path = std::getenv(variable);
  if (!path || !*path) return -1;
  // Opened through the raw system call so the log's own open is not counted; O_APPEND lets several
  // processes add to one file without writing over each other's lines.
  return static_cast<int>(realSyscall()(SYS_openat, AT_FDCWD, path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
}

void writeCounts() {
  // With no counts path set, nothing is written.
  if (!settings.countsPath) return;
  // Truncated, so the file holds the counts of the last process to run this handler.
  const int fd = static_cast<int>(
      realSyscall()(SYS_openat, AT_FDCWD, settings.countsPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd < 0) return;
  char line[128];
  for (int i = 0; i < kFunctions; ++i) {
    const long c = counts[i].load();
    // Functions never called are left out; the all-functions total in the extra slot is never
    // written.
    if (c == 0) continue;
    const int length = std::snprintf(line, sizeof line, "%s %ld\n", kNames[i], c);
    (void)rawWrite(fd, line, static_cast<size_t>(length));
  }
  realSyscall()(SYS_close, fd);
}

void initialise() {
  const char* root = std::getenv("HALVANE_FAULT_ROOT");
  // A root of 4096 bytes or more is ignored, which leaves the library inert.
  if (root && *root && std::strlen(root) < sizeof settings.root) {
    std::strcpy(settings.root, root);
    settings.rootLength = std::strlen(root);
    // Trailing slashes are dropped but never the first character: "/tmp/t//" becomes "/tmp/t",
    // while "/" stays "/".
    while (settings.rootLength > 1 && settings.root[settings.rootLength - 1] == '/')
      settings.root[--settings.rootLength] = '\0';
  }
  if (const char* call = std::getenv("HALVANE_FAULT_CALL")) {
    // An unknown name matches neither "any" nor any entry, so fn stays -1 and no call is chosen.
    if (std::strcmp(call, "any") == 0) settings.fn = kFunctions;
    for (int i = 0; i < kFunctions; ++i)
      if (std::strcmp(call, kNames[i]) == 0) settings.fn = i;
  }
  // Parsed in base 10; text that is not a number gives 0, which no count reaches since counts
  // start at 1.
  if (const char* n = std::getenv("HALVANE_FAULT_N")) settings.n = std::strtol(n, nullptr, 10);
  if (const char* kind = std::getenv("HALVANE_FAULT_KIND")) {
    static const struct {
      const char* name;
      int error;
    } errors[] = {{"EIO", EIO},     {"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT},
                  {"EROFS", EROFS}, {"EINTR", EINTR},   {"EAGAIN", EAGAIN}};
    // An error name sets both the kind and the errno; an unknown kind leaves Kind::None, so calls
    // are still counted and traced but none is changed.
    for (const auto& e : errors)
      if (std::strcmp(kind, e.name) == 0) {
        settings.kind = Kind::Error;
        settings.error = e.error;
      }
    if (std::strcmp(kind, "done") == 0) settings.kind = Kind::Done;
    if (std::strcmp(kind, "short") == 0) settings.kind = Kind::Short;
    if (std::strcmp(kind, "kill-before") == 0) settings.kind = Kind::KillBefore;
    if (std::strcmp(kind, "kill-after") == 0) settings.kind = Kind::KillAfter;
    if (std::strcmp(kind, "read-only") == 0) settings.kind = Kind::ReadOnly;
  }
  // Both logs are opened during setup, before any fault can be made, so the report is open for the
  // first one.
  settings.reportFd = openLog("HALVANE_FAULT_REPORT");
  settings.traceFd = openLog("HALVANE_FAULT_TRACE");
  settings.countsPath = std::getenv("HALVANE_FAULT_COUNTS");
  const char* noLinks = std::getenv("HALVANE_FAULT_NO_LINKS");
  settings.noLinks = noLinks && std::strcmp(noLinks, "1") == 0;
  const char* noFlags = std::getenv("HALVANE_FAULT_NO_RENAME_FLAGS");
  settings.noRenameFlags = noFlags && std::strcmp(noFlags, "1") == 0;
  // The counts are written by an atexit handler, so a process that ends with _exit, as a kill
  // fault does, writes none.
  if (settings.countsPath) std::atexit(writeCounts);
}

// Every counting helper calls this first; pthread_once runs initialise exactly once, on whichever
// thread makes the first counted check, and makes the others wait for it.
void ready() { pthread_once(&once, initialise); }

// --- Which calls count ------------------------------------------------------

bool isTracked(int fd) { return fd >= 0 && fd < kMaxFd && tracked[fd].load() != 0; }
// Numbers outside 0 to kMaxFd - 1 are ignored, so they never count.
void track(int fd, bool on) {
  if (fd >= 0 && fd < kMaxFd) tracked[fd].store(on ? 1 : 0);
}

// A prefix match on whole components: with root "/tmp/t", "/tmp/t" and "/tmp/t/a" match but
// "/tmp/tx" does not; the last test lets root "/" match every absolute path.
bool belowRoot(const char* absolute) {
  if (settings.rootLength == 0) return false;
  if (std::strncmp(absolute, settings.root, settings.rootLength) != 0) return false;
  const char next = absolute[settings.rootLength];
  return next == '\0' || next == '/' || settings.root[settings.rootLength - 1] == '/';
}

// A path as a call sees it: relative to `dirfd` (AT_FDCWD: the current folder).
bool counted(int dirfd, const char* path) {
  // The path is compared as text: "." and ".." are not resolved, nor are symbolic links.
  ready();
  if (settings.rootLength == 0 || !path) return false;
  if (path[0] == '/') return belowRoot(path);
  // A relative path under a descriptor counts when that descriptor was itself opened from below
  // the root.
  if (dirfd != AT_FDCWD) return isTracked(dirfd);
  char cwd[4096];
  // The current folder is read with the raw system call, so this lookup is not itself counted.
  if (realSyscall()(SYS_getcwd, cwd, sizeof cwd) < 0) return false;
  const size_t length = std::strlen(cwd);
  // A joined path longer than the buffer is taken as not the test's.
  if (length + 1 + std::strlen(path) + 1 > sizeof cwd) return false;
  cwd[length] = '/';
  std::strcpy(cwd + length + 1, path);
  return belowRoot(cwd);
}
bool counted(const char* path) { return counted(AT_FDCWD, path); }
// Descriptor calls count by the tracking table alone, never by the file's name.
bool countedFd(int fd) {
  ready();
  return isTracked(fd);
}

// An *at() call: an empty path (AT_EMPTY_PATH) means the descriptor itself.
bool countedAt(int dirfd, const char* path) { return (path && !*path) ? countedFd(dirfd) : counted(dirfd, path); }

// Only the six errors that initialise accepts reach the Error branch, so any other number falls to
// "EAGAIN".
const char* kindName(Kind kind, int error) {
  switch (kind) {
    case Kind::Error:
      return error == EIO      ? "EIO"
             : error == ENOSPC ? "ENOSPC"
             : error == EDQUOT ? "EDQUOT"
             : error == EROFS  ? "EROFS"
             : error == EINTR  ? "EINTR"
                               : "EAGAIN";
    case Kind::Done:
      return "done";
    case Kind::Short:
      return "short";
    case Kind::KillBefore:
      return "kill-before";
    case Kind::KillAfter:
      return "kill-after";
    case Kind::ReadOnly:
      return "read-only";
    case Kind::None:
      break;
  }
  return "none";
}

// What a call is about, for the trace and the report.
void describe(char* out, size_t size, const char* path, const char* path2, int fd) {
  // When a call has a descriptor and no path, the file's name is read from /proc/self/fd through
  // the raw system call; a failed read leaves "-".
  char fdPath[1024] = {};
  if (!path && fd >= 0) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const long n = realSyscall()(SYS_readlink, link, fdPath, sizeof fdPath - 1);
    if (n > 0) fdPath[n] = '\0';
  }
  // Gives "path", "path -> path2" for two-name calls, or "-" when nothing names the file.
  std::snprintf(out, size, "%s%s%s", path ? path : (fdPath[0] ? fdPath : "-"), path2 ? " -> " : "", path2 ? path2 : "");
}

void logLine(int fd, const char* name, long n, const char* what, const char* detail) {
  // Large enough for the 4200-byte detail plus the function name, number and kind.
  char line[4400];
  // With a kind the line is a report line, "FUNCTION N KIND DETAIL"; without one, a trace line,
  // "FUNCTION N DETAIL".
  const int length = what ? std::snprintf(line, sizeof line, "%s %ld %s %s\n", name, n, what, detail)
                          : std::snprintf(line, sizeof line, "%s %ld %s\n", name, n, detail);
  // snprintf returns the untruncated length, so it is clipped to what the buffer holds.
  if (length > 0) (void)rawWrite(fd, line, std::min<size_t>(static_cast<size_t>(length), sizeof line - 1));
}

// Calls that change the file system: refused by one that is read-only.
bool changes(Fn fn) {
  // Opens are left out because decide judges them by their flags; calls through syscall are judged
  // the same way.
  switch (fn) {
    case F_creat:
    case F_creat64:
    case F_write:
    case F_pwrite:
    case F_pwrite64:
    case F_writev:
    case F_pwritev:
    case F_pwritev64:
    case F_fsync:
    case F_fdatasync:
    case F_rename:
    case F_renameat:
    case F_renameat2:
    case F_link:
    case F_linkat:
    case F_symlink:
    case F_unlink:
    case F_unlinkat:
    case F_remove:
    case F_rmdir:
    case F_fchmod:
    case F_fchown:
    case F_fchmodat:
    case F_fchownat:
    case F_chmod:
    case F_chown:
    case F_lchown:
    case F_mkdir:
    case F_mkdirat:
    case F_ftruncate:
    case F_ftruncate64:
    case F_truncate:
    case F_fallocate:
    case F_posix_fallocate:
      return true;
    default:
      return false;
  }
}

// The flags of the open call being decided on this thread (-1: not an open).
thread_local int openFlags = -1;
// O_RDONLY is 0, so an open with none of the listed flags is never refused in read-only mode.
bool opensForChange(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }

// Set once the file system has "become read-only" (Kind::ReadOnly).
std::atomic<bool> readOnly{false};

// Counts a call that concerns the test's files and decides its fate.
// `transfers`: a read or write that can be made short. A kill before the call
// happens here.
Decision decide(Fn fn, bool relevant, const char* path = nullptr, const char* path2 = nullptr, int fd = -1,
                bool transfers = false) {
  Decision d;
  // Taken and reset first, even for calls that are not counted, so flags left by one open never
  // reach a later call on this thread.
  const int flags = std::exchange(openFlags, -1);
  // Calls on other files are neither counted nor changed.
  if (!relevant) return d;
  // Both counters advance for every counted call, whatever is chosen, so the numbers in the trace
  // are the N values to give.
  const long n = counts[fn].fetch_add(1) + 1;
  const long any = counts[kFunctions].fetch_add(1) + 1;
  // With CALL=write and N=3 the third counted write is chosen; with CALL=any and N=3, the third
  // counted call of any function.
  const bool wanted = settings.fn == kFunctions ? any == settings.n : (settings.fn == fn && n == settings.n);
  char detail[4200] = {};
  // The detail, which may read /proc, is built only when a trace line or a report line will use
  // it.
  if (settings.traceFd >= 0 || (wanted && settings.reportFd >= 0)) describe(detail, sizeof detail, path, path2, fd);
  if (settings.traceFd >= 0) logLine(settings.traceFd, kNames[fn], n, nullptr, detail);
  if (settings.kind == Kind::ReadOnly) {
    // exchange makes the switch happen once and be reported once, even when several threads reach
    // the chosen call.
    if (wanted && !readOnly.exchange(true) && settings.reportFd >= 0)
      logLine(settings.reportFd, kNames[fn], n, "read-only", detail);
    // Applies to every counted call after the switch and to the chosen call itself: opens by their
    // flags, the rest by changes().
    if (readOnly.load() && (flags >= 0 ? opensForChange(flags) : changes(fn))) {
      d.kind = Kind::Error;
      d.error = EROFS;
    }
    // In read-only mode no other kind applies.
    return d;
  }
  if (!wanted || settings.kind == Kind::None) return d;
  // A short fault chosen for a call that moves no bytes does nothing and is not reported.
  if (settings.kind == Kind::Short && !transfers) return d;  // only reads and writes can be short
  d.kind = settings.kind;
  d.error = settings.error;
  // Reported before the call is made, so a kill still leaves its line.
  if (settings.reportFd >= 0) logLine(settings.reportFd, kNames[fn], n, kindName(d.kind, d.error), detail);
  // Kill-before ends the process here, before the real call.
  if (d.kind == Kind::KillBefore) ::_exit(kKillStatus);
  return d;
}

// After the call was made: a kill after it, or "done but failed".
template <class T>
T after(const Decision& d, T result, T failure) {
  // Kill-after ends the process once the real call has done its work.
  if (d.kind == Kind::KillAfter) ::_exit(kKillStatus);
  // Done: the work stands, but the caller sees the failure value with EIO.
  if (d.kind == Kind::Done) {
    errno = EIO;
    return failure;
  }
  return result;
}
int after(const Decision& d, int result) { return after(d, result, -1); }
// The same for functions that return their error number.
int afterCode(const Decision& d, int result) {
  if (d.kind == Kind::KillAfter) ::_exit(kKillStatus);
  // Returns EIO itself, as posix_fadvise and posix_fallocate report errors by their return value,
  // not through errno.
  return d.kind == Kind::Done ? EIO : result;
}

template <class T>
T failWith(const Decision& d, T failure) {
  // The real function is not called; errno is the decision's error.
  errno = d.error;
  return failure;
}

// Half of a transfer, at least one byte; the whole when it is one byte.
size_t shortened(const Decision& d, size_t size) {
  // Sizes 0 and 1 pass whole, others are halved rounding down: 1000 becomes 500, 7 becomes 3.
  if (d.kind != Kind::Short || size < 2) return size;
  return size / 2;
}

// A copy of `iov` that holds half of its bytes (at least one), in `out`; its count.
int shortenedVector(const Decision& d, const struct iovec* iov, int count, struct iovec* out, int room) {
  // Buffers are kept in order and the last one kept is cut: lengths 3 and 10 (13 bytes) want 6,
  // giving lengths 3 and 3 and a count of 2.
  size_t total = 0;
  for (int i = 0; i < count; ++i) total += iov[i].iov_len;
  const size_t wanted = shortened(d, total);
  int used = 0;
  size_t left = wanted;
  // Stops at `room` entries or once the wanted bytes are covered, so buffers past the cut are
  // dropped.
  for (int i = 0; i < count && used < room && left > 0; ++i) {
    out[used] = iov[i];
    if (out[used].iov_len > left) out[used].iov_len = left;
    left -= out[used].iov_len;
    ++used;
  }
  return used;
}

// --- Opening ----------------------------------------------------------------

int opened(const Decision& d, int fd, bool relevant) {
  // A counted open marks its descriptor, so later reads, writes and *at calls on it count.
  if (fd >= 0 && relevant) track(fd, true);
  // Done: the file was opened, so it is untracked and closed again, and the caller gets -1 with
  // EIO.
  if (d.kind == Kind::Done && fd >= 0) {
    track(fd, false);
    REAL_ONCE(close)(fd);
  }
  return after(d, fd);
}

mode_t modeArgument(int flags, va_list ap) {
  // The mode is read from the variable arguments only when the flags say one was passed; O_TMPFILE
  // spans several bits, so all of them must be set.
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(ap, int)) : 0;
}

}  // namespace

extern "C" {

// The mode is taken before anything else; openFlags is set just before decide(), which consumes
// it, so read-only mode judges this open by its flags.
#define OPEN_PATH(name)                                             \
  int name(const char* path, int flags, ...) {                      \
    va_list ap;                                                     \
    va_start(ap, flags);                                            \
    const mode_t mode = modeArgument(flags, ap);                    \
    va_end(ap);                                                     \
    const bool relevant = counted(path);                            \
    openFlags = flags;                                              \
    const Decision d = decide(F_##name, relevant, path);            \
    if (d.fails()) return failWith(d, -1);                          \
    return opened(d, REAL_ONCE(name)(path, flags, mode), relevant); \
  }
// open and open64 share the body, each forwarding to its own real function.
OPEN_PATH(open)
OPEN_PATH(open64)

#define OPEN_AT(name)                                                      \
  int name(int dirfd, const char* path, int flags, ...) {                  \
    va_list ap;                                                            \
    va_start(ap, flags);                                                   \
    const mode_t mode = modeArgument(flags, ap);                           \
    va_end(ap);                                                            \
    const bool relevant = counted(dirfd, path);                            \
    openFlags = flags;                                                     \
    const Decision d = decide(F_##name, relevant, path);                   \
    if (d.fails()) return failWith(d, -1);                                 \
    return opened(d, REAL_ONCE(name)(dirfd, path, flags, mode), relevant); \
  }
OPEN_AT(openat)
OPEN_AT(openat64)

int __open_2(const char* path, int flags) {
  // The checked opens take no mode, so none is read or passed; otherwise they follow OPEN_PATH.
  const bool relevant = counted(path);
  openFlags = flags;
  const Decision d = decide(F___open_2, relevant, path);
  if (d.fails()) return failWith(d, -1);
  return opened(d, REAL_ONCE(__open_2)(path, flags), relevant);
}
int __open64_2(const char* path, int flags) {
  const bool relevant = counted(path);
  openFlags = flags;
  const Decision d = decide(F___open64_2, relevant, path);
  if (d.fails()) return failWith(d, -1);
  return opened(d, REAL_ONCE(__open64_2)(path, flags), relevant);
}
int __openat_2(int dirfd, const char* path, int flags) {
  const bool relevant = counted(dirfd, path);
  openFlags = flags;
  const Decision d = decide(F___openat_2, relevant, path);
  if (d.fails()) return failWith(d, -1);
  return opened(d, REAL_ONCE(__openat_2)(dirfd, path, flags), relevant);
}
int __openat64_2(int dirfd, const char* path, int flags) {
  const bool relevant = counted(dirfd, path);
  openFlags = flags;
  const Decision d = decide(F___openat64_2, relevant, path);
  if (d.fails()) return failWith(d, -1);
  return opened(d, REAL_ONCE(__openat64_2)(dirfd, path, flags), relevant);
}
// creat sets no openFlags, so read-only mode judges it through changes(), which lists it, as it
// always creates or truncates.
int creat(const char* path, mode_t mode) {
  const bool relevant = counted(path);
  const Decision d = decide(F_creat, relevant, path);
  if (d.fails()) return failWith(d, -1);
  return opened(d, REAL_ONCE(creat)(path, mode), relevant);
}
int creat64(const char* path, mode_t mode) {
  const bool relevant = counted(path);
  const Decision d = decide(F_creat64, relevant, path);
  if (d.fails()) return failWith(d, -1);
  return opened(d, REAL_ONCE(creat64)(path, mode), relevant);
}

// --- Reading and writing ----------------------------------------------------

ssize_t read(int fd, void* buffer, size_t size) {
  // Reads count only by descriptor; transfers=true lets a short fault halve the size asked for.
  const Decision d = decide(F_read, countedFd(fd), nullptr, nullptr, fd, true);
  if (d.fails()) return failWith<ssize_t>(d, -1);
  // With a short fault the real read gets half the size, so the caller sees a partial read it must
  // handle.
  return after<ssize_t>(d, REAL_ONCE(read)(fd, buffer, shortened(d, size)), -1);
}
ssize_t __read_chk(int fd, void* buffer, size_t size, size_t room) {
  const Decision d = decide(F___read_chk, countedFd(fd), nullptr, nullptr, fd, true);
  if (d.fails()) return failWith<ssize_t>(d, -1);
  // The checked read gets the halved size together with its original room.
  return after<ssize_t>(d, REAL_ONCE(__read_chk)(fd, buffer, shortened(d, size), room), -1);
}
ssize_t pread(int fd, void* buffer, size_t size, off_t at) {
  const Decision d = decide(F_pread, countedFd(fd), nullptr, nullptr, fd, true);
  if (d.fails()) return failWith<ssize_t>(d, -1);
  return after<ssize_t>(d, REAL_ONCE(pread)(fd, buffer, shortened(d, size), at), -1);
}
ssize_t pread64(int fd, void* buffer, size_t size, off64_t at) {
  const Decision d = decide(F_pread64, countedFd(fd), nullptr, nullptr, fd, true);
  if (d.fails()) return failWith<ssize_t>(d, -1);
  return after<ssize_t>(d, REAL_ONCE(pread64)(fd, buffer, shortened(d, size), at), -1);
}
ssize_t __pread_chk(int fd, void* buffer, size_t size, off_t at, size_t room) {
  const Decision d = decide(F___pread_chk, countedFd(fd), nullptr, nullptr, fd, true);
  if (d.fails()) return failWith<ssize_t>(d, -1);
  return after<ssize_t>(d, REAL_ONCE(__pread_chk)(fd, buffer, shortened(d, size), at, room), -1);
}
ssize_t __pread64_chk(int fd, void* buffer, size_t size, off64_t at, size_t room) {
  const Decision d = decide(F___pread64_chk, countedFd(fd), nullptr, nullptr, fd, true);
  if (d.fails()) return failWith<ssize_t>(d, -1);
  return after<ssize_t>(d, REAL_ONCE(__pread64_chk)(fd, buffer, shortened(d, size), at, room), -1);
}

// Only arrays of 1 to 64 buffers are shortened, through a copy on the stack; a longer array is
// passed whole even under a short fault.
#define VECTOR_CALL(name, ...)                                                                \
  {                                                                                           \
    const Decision d = decide(F_##name, countedFd(fd), nullptr, nullptr, fd, true);           \
    if (d.fails()) return failWith<ssize_t>(d, -1);                                           \
    struct iovec part[64];                                                                    \
    if (d.kind == Kind::Short && count > 0 && count <= 64) {                                  \
      const int used = shortenedVector(d, iov, count, part, 64);                              \
      iov = part;                                                                             \
      count = used;                                                                           \
    }                                                                                         \
    return after<ssize_t>(d, REAL_ONCE(name)(fd, iov, count __VA_OPT__(, ) __VA_ARGS__), -1); \
  }
// Each vector call forwards its offset, if it has one, after the array and count.
ssize_t readv(int fd, const struct iovec* iov, int count) VECTOR_CALL(readv) ssize_t
    preadv(int fd, const struct iovec* iov, int count, off_t at) VECTOR_CALL(preadv, at) ssize_t
    preadv64(int fd, const struct iovec* iov, int count, off64_t at) VECTOR_CALL(preadv64, at) ssize_t
    writev(int fd, const struct iovec* iov, int count) VECTOR_CALL(writev) ssize_t
    pwritev(int fd, const struct iovec* iov, int count, off_t at) VECTOR_CALL(pwritev, at) ssize_t
    pwritev64(int fd, const struct iovec* iov, int count, off64_t at) VECTOR_CALL(pwritev64, at)

        ssize_t write(int fd, const void* data, size_t size) {
  // Writes count by descriptor, so output to a descriptor that is not tracked, such as the
  // terminal, is never counted.
  const Decision d = decide(F_write, countedFd(fd), nullptr, nullptr, fd, true);
  if (d.fails()) return failWith<ssize_t>(d, -1);
  // A short write passes half the bytes to the real write and returns what it wrote, so a writer
  // that loops must write the rest.
  return after<ssize_t>(d, REAL_ONCE(write)(fd, data, shortened(d, size)), -1);
}
ssize_t pwrite(int fd, const void* data, size_t size, off_t at) {
  const Decision d = decide(F_pwrite, countedFd(fd), nullptr, nullptr, fd, true);
  if (d.fails()) return failWith<ssize_t>(d, -1);
  return after<ssize_t>(d, REAL_ONCE(pwrite)(fd, data, shortened(d, size), at), -1);
}
ssize_t pwrite64(int fd, const void* data, size_t size, off64_t at) {
  const Decision d = decide(F_pwrite64, countedFd(fd), nullptr, nullptr, fd, true);
  if (d.fails()) return failWith<ssize_t>(d, -1);
  return after<ssize_t>(d, REAL_ONCE(pwrite64)(fd, data, shortened(d, size), at), -1);
}

// --- Descriptors --------------------------------------------------------------

int close(int fd) {
  // A close chosen to fail with an error is never made: the descriptor stays open and tracked.
  const Decision d = decide(F_close, countedFd(fd), nullptr, nullptr, fd);
  if (d.fails()) return failWith(d, -1);
  track(fd, false);  // before the number can be given out again
  // Under Done the descriptor is really closed, yet the caller gets -1 with EIO.
  return after(d, REAL_ONCE(close)(fd));
}

// Shared body for calls that take a descriptor first and return 0 or -1 with errno.
#define FD_CALL(name, ...)                                                    \
  {                                                                           \
    const Decision d = decide(F_##name, countedFd(fd), nullptr, nullptr, fd); \
    if (d.fails()) return failWith(d, -1);                                    \
    return after(d, REAL_ONCE(name)(fd __VA_OPT__(, ) __VA_ARGS__));          \
  }
// fstat and flock count here too, so with CALL=any they take places in the count like any other
// call.
int fsync(int fd) FD_CALL(fsync) int fdatasync(int fd) FD_CALL(fdatasync) int syncfs(int fd)
    FD_CALL(syncfs) int flock(int fd, int operation) FD_CALL(flock, operation) int fchmod(int fd, mode_t mode)
        FD_CALL(fchmod, mode) int fchown(int fd, uid_t owner, gid_t group)
            FD_CALL(fchown, owner, group) int fstat(int fd, struct stat* st)
                FD_CALL(fstat, st) int fstat64(int fd, struct stat64* st)
                    FD_CALL(fstat64, st) int ftruncate(int fd, off_t length)
                        FD_CALL(ftruncate, length) int ftruncate64(int fd, off64_t length)
                            FD_CALL(ftruncate64, length) int fallocate(int fd, int mode, off_t at, off_t length)
                                FD_CALL(fallocate, mode, at, length)

                                    off_t lseek(int fd, off_t at, int whence) {
  // lseek is counted and can fail, but read-only mode never refuses it, as changes() does not list
  // it.
  const Decision d = decide(F_lseek, countedFd(fd), nullptr, nullptr, fd);
  if (d.fails()) return failWith<off_t>(d, -1);
  return after<off_t>(d, REAL_ONCE(lseek)(fd, at, whence), -1);
}
off64_t lseek64(int fd, off64_t at, int whence) {
  const Decision d = decide(F_lseek64, countedFd(fd), nullptr, nullptr, fd);
  if (d.fails()) return failWith<off64_t>(d, -1);
  return after<off64_t>(d, REAL_ONCE(lseek64)(fd, at, whence), -1);
}

// These return the error number instead of setting errno.
int posix_fadvise(int fd, off_t at, off_t length, int advice) {
  const Decision d = decide(F_posix_fadvise, countedFd(fd), nullptr, nullptr, fd);
  // An error fault is returned as the value, with errno untouched.
  if (d.fails()) return d.error;
  return afterCode(d, REAL_ONCE(posix_fadvise)(fd, at, length, advice));
}
int posix_fadvise64(int fd, off64_t at, off64_t length, int advice) {
  const Decision d = decide(F_posix_fadvise64, countedFd(fd), nullptr, nullptr, fd);
  if (d.fails()) return d.error;
  return afterCode(d, REAL_ONCE(posix_fadvise64)(fd, at, length, advice));
}
// posix_fallocate is listed in changes(), so read-only mode returns EROFS as its value.
int posix_fallocate(int fd, off_t at, off_t length) {
  const Decision d = decide(F_posix_fallocate, countedFd(fd), nullptr, nullptr, fd);
  if (d.fails()) return d.error;
  return afterCode(d, REAL_ONCE(posix_fallocate)(fd, at, length));
}

// fcntl: a duplicate of a counted descriptor counts too.
static int fcntlCall(Fn fn, int (*realFcntl)(int, int, ...), int fd, int command, void* argument) {
  // Whether the source counts is taken before the real call, for use on the new descriptor.
  const bool relevant = countedFd(fd);
  const Decision d = decide(fn, relevant, nullptr, nullptr, fd);
  if (d.fails()) return failWith(d, -1);
  const int r = realFcntl(fd, command, argument);
  // Only F_DUPFD and F_DUPFD_CLOEXEC make a new descriptor; it inherits the source's tracking.
  if (r >= 0 && relevant && (command == F_DUPFD || command == F_DUPFD_CLOEXEC)) {
    track(r, true);
    // Under Done the duplicate is closed again, so no descriptor is left open that the caller,
    // seeing -1, does not know of.
    if (d.kind == Kind::Done) {
      track(r, false);
      REAL_ONCE(close)(r);
    }
  }
  return after(d, r);
}
int fcntl(int fd, int command, ...) {
  va_list ap;
  va_start(ap, command);
  // One argument is read as a pointer, whatever the command, and passed on as the real fcntl's
  // third argument.
  void* argument = va_arg(ap, void*);
  va_end(ap);
  // fcntl and fcntl64 share fcntlCall, each counted under its own name and forwarded to its own
  // real function.
  return fcntlCall(F_fcntl, REAL_ONCE(fcntl), fd, command, argument);
}
int fcntl64(int fd, int command, ...) {
  va_list ap;
  va_start(ap, command);
  void* argument = va_arg(ap, void*);
  va_end(ap);
  return fcntlCall(F_fcntl64, REAL_ONCE(fcntl64), fd, command, argument);
}

// Duplicates of counted descriptors count too (not failed: not file-system calls).
int dup(int fd) {
  // Duplicating calls are never counted or failed; they only carry the tracking to the new number.
  const int r = REAL_ONCE(dup)(fd);
  if (r >= 0 && countedFd(fd)) track(r, true);
  return r;
}
int dup2(int fd, int to) {
  const bool relevant = countedFd(fd);
  // dup2 closes `to` first when it differs, so its old mark is dropped; when the two are equal
  // nothing changes and the mark stays.
  if (fd != to) track(to, false);
  const int r = REAL_ONCE(dup2)(fd, to);
  if (r >= 0 && relevant) track(r, true);
  return r;
}
int dup3(int fd, int to, int flags) {
  const bool relevant = countedFd(fd);
  // dup3 drops the target's mark before the call.
  track(to, false);
  const int r = REAL_ONCE(dup3)(fd, to, flags);
  if (r >= 0 && relevant) track(r, true);
  return r;
}

// --- Names ------------------------------------------------------------------

#define PATH_CALL(name, path, ...)                            \
  {                                                           \
    const Decision d = decide(F_##name, counted(path), path); \
    if (d.fails()) return failWith(d, -1);                    \
    return after(d, REAL_ONCE(name)(__VA_ARGS__));            \
  }
// The directory descriptor goes in as the fd for the detail, which uses it only when the path is
// null.
#define PATH_AT_CALL(name, dirfd, path, ...)                             \
  {                                                                      \
    const bool relevant = countedAt(dirfd, path);                        \
    const Decision d = decide(F_##name, relevant, path, nullptr, dirfd); \
    if (d.fails()) return failWith(d, -1);                               \
    return after(d, REAL_ONCE(name)(__VA_ARGS__));                       \
  }

// Each forwards its own arguments unchanged; the stat and access calls count and can fail like any
// other, but read-only mode never refuses them, as changes() does not list them.
int stat(const char* path, struct stat* st) PATH_CALL(stat, path, path, st) int lstat(
    const char* path, struct stat* st) PATH_CALL(lstat, path, path, st) int stat64(const char* path, struct stat64* st)
    PATH_CALL(stat64, path, path, st) int lstat64(const char* path, struct stat64* st) PATH_CALL(
        lstat64, path, path, st) int fstatat(int dirfd, const char* path, struct stat* st,
                                             int flags) PATH_AT_CALL(fstatat, dirfd, path, dirfd, path, st,
                                                                     flags) int fstatat64(int dirfd, const char* path,
                                                                                          struct stat64* st, int flags)
        PATH_AT_CALL(fstatat64, dirfd, path, dirfd, path, st,
                     flags) int statx(int dirfd, const char* path, int flags, unsigned int mask, struct statx* st)
            PATH_AT_CALL(statx, dirfd, path, dirfd, path, flags, mask, st) int access(const char* path, int mode)
                PATH_CALL(access, path, path, mode) int faccessat(int dirfd, const char* path, int mode, int flags)
                    PATH_AT_CALL(faccessat, dirfd, path, dirfd, path, mode, flags) int mkdir(const char* path,
                                                                                             mode_t mode)
                        PATH_CALL(mkdir, path, path, mode) int mkdirat(int dirfd, const char* path, mode_t mode)
                            PATH_AT_CALL(mkdirat, dirfd, path, dirfd, path, mode) int rmdir(const char* path) PATH_CALL(
                                rmdir, path, path) int unlink(const char* path)
                                PATH_CALL(unlink, path, path) int unlinkat(int dirfd, const char* path, int flags)
                                    PATH_AT_CALL(unlinkat, dirfd, path, dirfd, path, flags) int remove(const char* path)
                                        PATH_CALL(remove, path, path) int chmod(const char* path, mode_t mode)
                                            PATH_CALL(chmod, path, path, mode) int chown(const char* path, uid_t owner,
                                                                                         gid_t group)
                                                PATH_CALL(chown, path, path, owner,
                                                          group) int lchown(const char* path, uid_t owner, gid_t group)
                                                    PATH_CALL(lchown, path, path, owner,
                                                              group) int fchmodat(int dirfd, const char* path,
                                                                                  mode_t mode, int flags)
                                                        PATH_AT_CALL(fchmodat, dirfd, path, dirfd, path, mode,
                                                                     flags) int fchownat(int dirfd, const char* path,
                                                                                         uid_t owner, gid_t group,
                                                                                         int flags)
                                                            PATH_AT_CALL(fchownat, dirfd, path, dirfd, path, owner,
                                                                         group, flags) int truncate(const char* path,
                                                                                                    off_t length)
                                                                PATH_CALL(truncate, path, path, length)

                                                                    ssize_t
    readlink(const char* path, char* buffer, size_t size) {
  const Decision d = decide(F_readlink, counted(path), path);
  if (d.fails()) return failWith<ssize_t>(d, -1);
  return after<ssize_t>(d, REAL_ONCE(readlink)(path, buffer, size), -1);
}
ssize_t readlinkat(int dirfd, const char* path, char* buffer, size_t size) {
  // Judged by its path against dirfd, as counted() does.
  const Decision d = decide(F_readlinkat, counted(dirfd, path), path);
  if (d.fails()) return failWith<ssize_t>(d, -1);
  return after<ssize_t>(d, REAL_ONCE(readlinkat)(dirfd, path, buffer, size), -1);
}

char* realpath(const char* path, char* resolved) {
  const Decision d = decide(F_realpath, counted(path), path);
  if (d.fails()) return failWith<char*>(d, nullptr);
  char* r = REAL_ONCE(realpath)(path, resolved);
  // Under Done a buffer the real call allocated (resolved was null) is freed, since the caller
  // gets null and could not free it.
  if (d.kind == Kind::Done && r && r != resolved) std::free(r);
  return after<char*>(d, r, nullptr);
}

// Two names: counted when either is the test's.
int rename(const char* from, const char* to) {
  // Either name under the root makes the call count, so moving a file into or out of the root
  // counts.
  const Decision d = decide(F_rename, counted(from) || counted(to), from, to);
  if (d.fails()) return failWith(d, -1);
  return after(d, REAL_ONCE(rename)(from, to));
}
int renameat(int fromDir, const char* from, int toDir, const char* to) {
  const Decision d = decide(F_renameat, counted(fromDir, from) || counted(toDir, to), from, to);
  if (d.fails()) return failWith(d, -1);
  return after(d, REAL_ONCE(renameat)(fromDir, from, toDir, to));
}
int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
  const bool relevant = counted(fromDir, from) || counted(toDir, to);
  const Decision d = decide(F_renameat2, relevant, from, to);
  if (d.fails()) return failWith(d, -1);
  // With flags refused, the real call is skipped and the caller sees EINVAL, as from a file system
  // that does not support them; renames with flags 0 pass.
  if (relevant && settings.noRenameFlags && flags != 0) {
    errno = EINVAL;
    // Still passed through after(), so a chosen Done or kill-after applies to the refused call as
    // well.
    return after(d, -1);
  }
  return after(d, REAL_ONCE(renameat2)(fromDir, from, toDir, to, flags));
}
int link(const char* from, const char* to) {
  const bool relevant = counted(from) || counted(to);
  const Decision d = decide(F_link, relevant, from, to);
  if (d.fails()) return failWith(d, -1);
  // Hard links are refused with EPERM without the real call, and only for counted calls.
  if (relevant && settings.noLinks) {
    errno = EPERM;
    return after(d, -1);
  }
  return after(d, REAL_ONCE(link)(from, to));
}
int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  const bool relevant = counted(fromDir, from) || counted(toDir, to);
  const Decision d = decide(F_linkat, relevant, from, to);
  if (d.fails()) return failWith(d, -1);
  if (relevant && settings.noLinks) {
    errno = EPERM;
    return after(d, -1);
  }
  return after(d, REAL_ONCE(linkat)(fromDir, from, toDir, to, flags));
}
// symlink counts by the new link's path, not by its target.
int symlink(const char* target, const char* path) PATH_CALL(symlink, path, target, path)

    // --- Folders ------------------------------------------------------------------

    namespace {
  // A null DIR gives -1, which is never tracked, so the call is not counted.
  int folderFd(DIR * dir) { return dir ? dirfd(dir) : -1; }
}  // namespace

DIR* opendir(const char* path) {
  const bool relevant = counted(path);
  const Decision d = decide(F_opendir, relevant, path);
  if (d.fails()) return failWith<DIR*>(d, nullptr);
  DIR* dir = REAL_ONCE(opendir)(path);
  // The stream's descriptor is tracked, so readdir, closedir and *at calls on it count.
  if (dir && relevant) track(dirfd(dir), true);
  // Under Done the folder is closed again and null is returned with EIO.
  if (dir && d.kind == Kind::Done) {
    track(dirfd(dir), false);
    REAL_ONCE(closedir)(dir);
  }
  return after<DIR*>(d, dir, nullptr);
}
DIR* fdopendir(int fd) {
  const Decision d = decide(F_fdopendir, countedFd(fd), nullptr, nullptr, fd);
  if (d.fails()) return failWith<DIR*>(d, nullptr);
  // fdopendir adds no tracking: the stream uses fd, whose mark came from its own open.
  DIR* dir = REAL_ONCE(fdopendir)(fd);
  return after<DIR*>(d, dir, nullptr);
}
struct dirent* readdir(DIR* dir) {
  const int fd = folderFd(dir);
  const Decision d = decide(F_readdir, countedFd(fd), nullptr, nullptr, fd);
  if (d.fails()) return failWith<struct dirent*>(d, nullptr);
  // A failed readdir returns null with errno set, the same value that ends a listing, so a caller
  // must check errno to tell the two apart.
  return after<struct dirent*>(d, REAL_ONCE(readdir)(dir), nullptr);
}
struct dirent64* readdir64(DIR* dir) {
  const int fd = folderFd(dir);
  const Decision d = decide(F_readdir64, countedFd(fd), nullptr, nullptr, fd);
  if (d.fails()) return failWith<struct dirent64*>(d, nullptr);
  return after<struct dirent64*>(d, REAL_ONCE(readdir64)(dir), nullptr);
}
int closedir(DIR* dir) {
  const int fd = folderFd(dir);
  const Decision d = decide(F_closedir, countedFd(fd), nullptr, nullptr, fd);
  if (d.fails()) return failWith(d, -1);
  // Untracked before the real close, as close() does.
  track(fd, false);
  return after(d, REAL_ONCE(closedir)(dir));
}
ssize_t getdents64(int fd, void* buffer, size_t size) {
  const Decision d = decide(F_getdents64, countedFd(fd), nullptr, nullptr, fd);
  if (d.fails()) return failWith<ssize_t>(d, -1);
  // getdents64 counts by descriptor like read.
  return after<ssize_t>(d, REAL_ONCE(getdents64)(fd, buffer, size), -1);
}

// --- Raw system calls -----------------------------------------------------------

// The file-system calls made through syscall() count like their wrappers; any
// other number passes untouched.
long syscall(long number, ...) {
  va_list ap;
  va_start(ap, number);
  long a[6];
  // Six long arguments are read, whatever the number takes, and the same six are handed on
  // unchanged.
  for (long& x : a) x = va_arg(ap, long);
  va_end(ap);
  bool relevant = false;
  const char* path = nullptr;
  const char* path2 = nullptr;
  int fd = -1;
  // Only these numbers are examined: descriptor calls count by tracking, path calls by their dirfd
  // and path as in the *at wrappers.
  switch (number) {
    case SYS_openat:
    case SYS_statx:
    case SYS_newfstatat:
    case SYS_unlinkat:
    case SYS_mkdirat:
      path = reinterpret_cast<const char*>(a[1]);
      relevant = countedAt(static_cast<int>(a[0]), path);
      break;
    case SYS_renameat2:
      path = reinterpret_cast<const char*>(a[1]);
      path2 = reinterpret_cast<const char*>(a[3]);
      // renameat2 takes two descriptor and path pairs; either under the root makes it count.
      relevant = counted(static_cast<int>(a[0]), path) || counted(static_cast<int>(a[2]), path2);
      break;
    case SYS_close:
    case SYS_fsync:
    case SYS_fdatasync:
    case SYS_syncfs:
    case SYS_getdents64:
    case SYS_read:
    case SYS_write:
      fd = static_cast<int>(a[0]);
      relevant = countedFd(fd);
      break;
    default:
      // Any other number goes to the kernel uncounted.
      return realSyscall()(number, a[0], a[1], a[2], a[3], a[4], a[5]);
  }
  // Whether the call changes the file system, told as an open's flags would.
  const bool changing = number == SYS_renameat2 || number == SYS_unlinkat || number == SYS_mkdirat ||
                        number == SYS_write || number == SYS_fsync || number == SYS_fdatasync;
  // Read-only mode judges these by flags: openat by its own, the changing calls as O_WRONLY, the
  // rest as O_RDONLY, so close, read and stat calls are never refused.
  openFlags = number == SYS_openat ? static_cast<int>(a[2]) : changing ? O_WRONLY : O_RDONLY;
  // All are counted under the one name "syscall", so HALVANE_FAULT_CALL=syscall chooses among them
  // whatever the number.
  const Decision d = decide(F_syscall, relevant, path, path2, fd);
  // -1L keeps the failure value a long, the function's return type.
  if (d.fails()) return failWith(d, -1L);
  // Untracked before the real close, as in close().
  if (number == SYS_close) track(fd, false);
  // a[4] holds the flags of renameat2.
  if (relevant && settings.noRenameFlags && number == SYS_renameat2 && a[4] != 0) {
    errno = EINVAL;
    return after(d, -1L, -1L);
  }
  const long r = realSyscall()(number, a[0], a[1], a[2], a[3], a[4], a[5]);
  // A counted openat marks its new descriptor, as the open wrappers do.
  if (number == SYS_openat && r >= 0 && relevant) track(static_cast<int>(r), true);
  return after(d, r, -1L);
}

}  // extern "C"
