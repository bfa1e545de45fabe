#include "cli/password_input.h"

#include "base/unique_fd.h"
#include "cli/bounded_file.h"
#include "cli/cli.h"
#include "core/crypt_options.h"
#include "engine/code_page.h"
#include "engine/engine_core.h"

#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace halvane::cli {

Wiped::~Wiped() {
  if (!text.empty()) explicit_bzero(text.data(), text.size());
}

namespace {

template <typename Text>
void wipe(Text& text) {
  if (!text.empty()) explicit_bzero(text.data(), text.size() * sizeof(text[0]));
}

// Keeps the first line, without its line end (LF or CR LF).
void keepFirstLine(std::string& text) {
  if (size_t end = text.find('\n'); end != std::string::npos) {
    explicit_bzero(text.data() + end, text.size() - end);
    text.resize(end);
  }
  if (!text.empty() && text.back() == '\r') text.pop_back();
}

enum class Wait { Ready, Restart, Interrupted, Failed };
enum class LineStatus { Ok, Failed, TooLong, Interrupted };

volatile std::sig_atomic_t g_endSignal = 0;   // the prompt is to end
volatile std::sig_atomic_t g_stopSignal = 0;  // the process is to stop (Ctrl+Z)

// Only records the signal: the prompt takes it where it waits.
extern "C" void onPromptSignal(int sig) {
  if (sig == SIGTSTP)
    g_stopSignal = 1;
  else
    g_endSignal = sig;
}

constexpr std::array<int, 5> kPromptSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};

// A prompt on the terminal with echo off. Its signals are blocked except
// while it waits in ppoll, so that each one ends that wait (none is lost
// between a check and a read) and is acted on outside the handler: SIGINT,
// SIGTERM, SIGHUP and SIGQUIT end the prompt; SIGTSTP restores the terminal,
// stops the process and, once it goes on, turns echo off and asks again. The
// terminal's settings are restored on every way out. A signal that was
// ignored or blocked when the prompt began is left as it was.
class SilentTerminal {
 public:
  SilentTerminal(int fd, const char* prompt) : fd_(fd), prompt_(prompt) {
    g_endSignal = 0;
    g_stopSignal = 0;
    pthread_sigmask(SIG_SETMASK, nullptr, &oldMask_);
    waitMask_ = oldMask_;
    sigset_t blocked = oldMask_;
    struct sigaction sa {};
    sa.sa_handler = onPromptSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;  // no SA_RESTART
    for (size_t i = 0; i < kPromptSignals.size(); ++i) {
      const int sig = kPromptSignals[i];
      if (sigismember(&oldMask_, sig) || sigaction(sig, nullptr, &oldAction_[i]) != 0) continue;
      if (!(oldAction_[i].sa_flags & SA_SIGINFO) && oldAction_[i].sa_handler == SIG_IGN) continue;
      caught_[i] = true;
      sigaddset(&blocked, sig);
    }
    // Blocked before the handlers are in place: from here on they run only in ppoll.
    pthread_sigmask(SIG_SETMASK, &blocked, nullptr);
    for (size_t i = 0; i < kPromptSignals.size(); ++i)
      if (caught_[i]) sigaction(kPromptSignals[i], &sa, nullptr);
    haveSaved_ = tcgetattr(fd_, &saved_) == 0;
    quiet();
  }

  ~SilentTerminal() {
    loud();
    // Signals that came after the last wait reach the handler, which only records them.
    pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
    for (size_t i = 0; i < kPromptSignals.size(); ++i)
      if (caught_[i]) sigaction(kPromptSignals[i], &oldAction_[i], nullptr);
    // A stop asked for at the last moment is honoured now that echo is back on.
    if (g_stopSignal && !g_endSignal) raise(SIGTSTP);
  }

  SilentTerminal(const SilentTerminal&) = delete;
  SilentTerminal& operator=(const SilentTerminal&) = delete;

  // Writes the prompt text.
  Wait show() {
    const size_t length = std::strlen(prompt_);
    for (size_t done = 0; done < length;) {
      const ssize_t n = ::write(fd_, prompt_ + done, length - done);
      if (n >= 0) {
        done += static_cast<size_t>(n);
        continue;
      }
      if (errno != EAGAIN && errno != EINTR) return Wait::Failed;
      const Wait w = waitFor(POLLOUT);
      if (w == Wait::Restart)
        done = 0;  // after a stop the whole text again
      else if (w != Wait::Ready)
        return w;
    }
    return Wait::Ready;
  }

  // Until there is input. Restart: the process was stopped and went on; the
  // prompt has been shown again and what was read of the line is to be dropped.
  Wait waitForInput() {
    const Wait w = waitFor(POLLIN);
    if (w != Wait::Restart) return w;
    const Wait shown = show();
    return shown == Wait::Ready ? Wait::Restart : shown;
  }

 private:
  Wait waitFor(short events) {
    for (;;) {
      if (g_endSignal) return Wait::Interrupted;
      if (g_stopSignal) {
        g_stopSignal = 0;
        return suspend() ? Wait::Restart : Wait::Interrupted;
      }
      pollfd p{fd_, events, 0};
      const int r = ::ppoll(&p, 1, nullptr, &waitMask_);
      if (r > 0) return Wait::Ready;
      if (r < 0 && errno != EINTR) return Wait::Failed;
    }
  }

  // Stops the process with the terminal as it was; false when a signal that
  // ends the prompt came while it was stopped.
  bool suspend() {
    loud();
    struct sigaction dfl {};
    struct sigaction ours {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGTSTP, &dfl, &ours);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    raise(SIGTSTP);  // pending until unblocked just below, where the process stops
    pthread_sigmask(SIG_UNBLOCK, &stop, nullptr);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
    // Going on: unless the prompt is about to end anyway, echo off again,
    // without what was typed to the terminal in the meantime.
    sigset_t pending;
    sigpending(&pending);
    for (size_t i = 0; i < kPromptSignals.size(); ++i)
      if (caught_[i] && kPromptSignals[i] != SIGTSTP && sigismember(&pending, kPromptSignals[i])) return false;
    tcflush(fd_, TCIFLUSH);
    quiet();
    return true;
  }

  void quiet() {
    if (!haveSaved_ || quiet_) return;
    termios q = saved_;
    q.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    q.c_lflag |= ECHONL;
    quiet_ = tcsetattr(fd_, TCSANOW, &q) == 0;
  }

  void loud() {
    if (quiet_) tcsetattr(fd_, TCSANOW, &saved_);
    quiet_ = false;
  }

  int fd_;
  const char* prompt_;
  termios saved_{};
  bool haveSaved_ = false;
  bool quiet_ = false;
  sigset_t oldMask_{};
  sigset_t waitMask_{};
  std::array<struct sigaction, kPromptSignals.size()> oldAction_{};
  std::array<bool, kPromptSignals.size()> caught_{};
};

// The first line of a descriptor, without its line end, of at most
// kMaxSmallFileBytes. A terminal prompt, when given, does the waiting.
LineStatus readFirstLine(int fd, std::string& line, SilentTerminal* terminal = nullptr) {
  line.clear();
  char c = 0;
  for (;;) {
    if (terminal) {
      const Wait w = terminal->waitForInput();
      if (w == Wait::Interrupted) return LineStatus::Interrupted;
      if (w == Wait::Failed) return LineStatus::Failed;
      if (w == Wait::Restart) {
        wipe(line);
        line.clear();
        continue;
      }
    }
    const ssize_t n = ::read(fd, &c, 1);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN) return LineStatus::Failed;
      if (!terminal) {
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, -1);
      }
      continue;
    }
    if (c == '\n') break;
    if (line.size() >= kMaxSmallFileBytes) return LineStatus::TooLong;
    line.push_back(c);
  }
  keepFirstLine(line);
  c = 0;
  return LineStatus::Ok;
}

// Prints why a line could not be read from `where`; false unless it was.
bool lineRead(LineStatus status, const char* where) {
  if (status == LineStatus::Ok) return true;
  if (status == LineStatus::TooLong)
    std::fprintf(stderr, "%s: cannot read the password from %s: its first line is longer than %s\n", kProgram, where,
                 kMaxSmallFileText);
  else if (status == LineStatus::Failed)
    std::fprintf(stderr, "%s: cannot read the password from %s: %s\n", kProgram, where, std::strerror(errno));
  return false;
}

// Valid UTF-8 is what survives decoding and encoding again unchanged: the
// decoder turns every malformed sequence (a stray byte, an overlong form, a
// surrogate, a code point beyond U+10FFFF) into U+FFFD.
bool isValidUtf8(const std::string& text) {
  std::u16string wide = utf16FromUtf8(text);
  std::string back;
  engine::bytesFromUtf16(65001, wide, back);
  const bool same = back == text;
  wipe(wide);
  wipe(back);
  return same;
}

// Whether a key can be made from the password; prints why not. Bytes that
// are not UTF-8 would all turn into one replacement character, and a zero
// byte would end the text early: different passwords would give one key.
bool acceptable(const std::string& password, bool blankAllowed = false) {
  QString problem;
  if (password.find('\0') != std::string::npos)
    problem = QStringLiteral("the password holds a zero byte");
  else if (!isValidUtf8(password))
    problem = QStringLiteral("the password is not valid UTF-8 text");
  else if (!blankAllowed)
    problem = passwordProblem(QString::fromUtf8(password), nullptr);
  if (!problem.isEmpty()) std::fprintf(stderr, "%s: %s\n", kProgram, problem.toUtf8().constData());
  return problem.isEmpty();
}

PasswordOutcome askOnTerminal(const std::string& command, bool confirm, std::string& password) {
  UniqueFd tty(::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!tty.ok()) {
    usageError(command, "no terminal to ask for the password on; use --password-file FILE or --password-stdin");
    return PasswordOutcome::Refused;
  }
  auto prompt = [&](const char* text, std::string& into) {
    LineStatus status = LineStatus::Failed;
    int error = 0;
    {
      SilentTerminal silent(tty.get(), text);
      switch (silent.show()) {
        case Wait::Ready:
          status = readFirstLine(tty.get(), into, &silent);
          break;
        case Wait::Interrupted:
          status = LineStatus::Interrupted;
          break;
        case Wait::Restart:
        case Wait::Failed:
          break;
      }
      error = errno;  // before the terminal is restored
    }
    if (g_endSignal) return PasswordOutcome::Interrupted;  // also one that came with the line end
    if (status == LineStatus::Interrupted) return PasswordOutcome::Interrupted;
    errno = error;
    return lineRead(status, "the terminal") ? PasswordOutcome::Ok : PasswordOutcome::Refused;
  };
  if (PasswordOutcome first = prompt("Password: ", password); first != PasswordOutcome::Ok) return first;
  if (!acceptable(password)) return PasswordOutcome::Refused;
  if (!confirm) return PasswordOutcome::Ok;
  Wiped again;
  if (PasswordOutcome second = prompt("Confirm password: ", again.text); second != PasswordOutcome::Ok) return second;
  if (!acceptable(again.text, true)) return PasswordOutcome::Refused;
  // The two entries must be the same bytes: the first one is the password
  // used, so one that differs from its confirmation only in blanks at either
  // end would make a file that opens only with those blanks.
  if (again.text != password) {
    // The mismatch in the batch's words (stand-ins that differ however trimmed).
    const QString other = QStringLiteral("b");
    std::fprintf(stderr, "%s: %s\n", kProgram, passwordProblem(QStringLiteral("a"), &other).toUtf8().constData());
    return PasswordOutcome::Refused;
  }
  return PasswordOutcome::Ok;
}

}  // namespace

// Reads the password from where the options say; prints the reason when there is none.
std::optional<int> exitForPassword(PasswordOutcome outcome) {
  switch (outcome) {
    case PasswordOutcome::Ok:
      break;
    case PasswordOutcome::Refused:
      return kExitUsage;
    case PasswordOutcome::Interrupted:
      return kExitFailed;
  }
  return std::nullopt;
}

PasswordOutcome readPassword(const std::string& command, const PasswordSource& opt, std::string& password) {
  if (opt.file) {
    SmallFileRead read = readSmallFile(*opt.file, password);
    if (read.status != SmallFileStatus::Ok) {
      std::fprintf(stderr, "%s: %s: cannot read the password file: %s\n", kProgram, opt.file->c_str(),
                   read.reason.c_str());
      return PasswordOutcome::Refused;
    }
    keepFirstLine(password);
  } else if (opt.fromStdin) {
    if (!lineRead(readFirstLine(STDIN_FILENO, password), "standard input")) return PasswordOutcome::Refused;
  } else {
    // The terminal's answer is checked before it is confirmed.
    return askOnTerminal(command, opt.confirm, password);
  }
  return acceptable(password) ? PasswordOutcome::Ok : PasswordOutcome::Refused;
}

}  // namespace halvane::cli
