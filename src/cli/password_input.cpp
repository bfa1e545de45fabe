#include "password_input.h"

#include "batch_runner.h"
#include "cli.h"
#include "unique_fd.h"

#include <QString>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace halvane::cli {

Wiped::~Wiped() {
  if (!text.empty()) explicit_bzero(text.data(), text.size());
}

namespace {

void dropLineEnd(std::string& line) {
  if (size_t end = line.find('\n'); end != std::string::npos) line.resize(end);
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

// First line of a descriptor, without its line end. False when reading failed.
bool readFirstLine(int fd, std::string& line, const volatile std::sig_atomic_t* interrupted = nullptr) {
  line.clear();
  char c = 0;
  for (;;) {
    const ssize_t n = ::read(fd, &c, 1);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR && !(interrupted && *interrupted)) continue;
      return false;
    }
    if (c == '\n') break;
    line.push_back(c);
  }
  dropLineEnd(line);
  c = 0;
  return true;
}

volatile std::sig_atomic_t g_promptInterrupted = 0;
extern "C" void onPromptInterrupt(int) { g_promptInterrupted = 1; }

// Echo off on the terminal for as long as it lives; SIGINT interrupts the read
// (and the terminal is restored) instead of ending the process with echo off.
class SilentTerminal {
 public:
  explicit SilentTerminal(int fd) : fd_(fd) {
    struct sigaction sa {};
    sa.sa_handler = onPromptInterrupt;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART: the read returns EINTR
    sigaction(SIGINT, &sa, &oldInt_);
    if (tcgetattr(fd_, &saved_) == 0) {
      termios quiet = saved_;
      quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
      quiet.c_lflag |= ECHONL;
      restore_ = tcsetattr(fd_, TCSANOW, &quiet) == 0;
    }
  }
  ~SilentTerminal() {
    if (restore_) tcsetattr(fd_, TCSANOW, &saved_);
    sigaction(SIGINT, &oldInt_, nullptr);
  }
  SilentTerminal(const SilentTerminal&) = delete;
  SilentTerminal& operator=(const SilentTerminal&) = delete;

 private:
  int fd_;
  termios saved_{};
  bool restore_ = false;
  struct sigaction oldInt_ {};
};

using Descriptor = UniqueFd;

PasswordOutcome askOnTerminal(const std::string& command, bool confirm, std::string& password) {
  Descriptor tty(::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY));
  if (tty.get() < 0) {
    usageError(command, "no terminal to ask for the password on; use --password-file FILE or --password-stdin");
    return PasswordOutcome::Refused;
  }
  auto prompt = [&](const char* text, std::string& into) {
    const SilentTerminal silent(tty.get());
    if (::write(tty.get(), text, std::strlen(text)) < 0) return false;
    return readFirstLine(tty.get(), into, &g_promptInterrupted) && !g_promptInterrupted;
  };
  if (!prompt("Password: ", password)) return PasswordOutcome::Interrupted;
  if (!confirm) return PasswordOutcome::Ok;
  Wiped again;
  if (!prompt("Confirm password: ", again.text)) return PasswordOutcome::Interrupted;
  // Compared as the window compares the two fields: spaces and control
  // characters at either end do not count.
  if (trimControls(QString::fromUtf8(password)) != trimControls(QString::fromUtf8(again.text))) {
    std::fprintf(stderr, "%s: Password and confirm password do not match.\n", kProgram);
    return PasswordOutcome::Refused;
  }
  return PasswordOutcome::Ok;
}

}  // namespace

// Reads the password from where the options say; prints the reason when there is none.
PasswordOutcome readPassword(const std::string& command, const PasswordSource& opt, std::string& password) {
  if (opt.file) {
    Descriptor file(::open(opt.file->c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0 || !readFirstLine(file.get(), password)) {
      std::fprintf(stderr, "%s: %s: cannot read the password file: %s\n", kProgram, opt.file->c_str(),
                   std::strerror(errno));
      return PasswordOutcome::Refused;
    }
  } else if (opt.fromStdin) {
    if (!readFirstLine(STDIN_FILENO, password)) {
      std::fprintf(stderr, "%s: cannot read the password from standard input: %s\n", kProgram, std::strerror(errno));
      return PasswordOutcome::Refused;
    }
  } else if (PasswordOutcome asked = askOnTerminal(command, opt.confirm, password); asked != PasswordOutcome::Ok) {
    return asked;
  }
  if (trimControls(QString::fromUtf8(password)).isEmpty()) {
    std::fprintf(stderr, "%s: Please enter a password!\n", kProgram);
    return PasswordOutcome::Refused;
  }
  return PasswordOutcome::Ok;
}

}  // namespace halvane::cli
