// Where halvane-cli takes a password from: a file's first line, standard
// input's first line, or the terminal without echo. Never the command line.
#pragma once

#include <optional>
#include <string>

namespace halvane::cli {

// Wipes a string's bytes before it is released.
struct Wiped {
  std::string text;
  Wiped() = default;
  Wiped(const Wiped&) = delete;
  Wiped& operator=(const Wiped&) = delete;
  ~Wiped();
};

struct PasswordSource {
  std::optional<std::string> file;  // --password-file: a regular file of at most 1 MiB
  bool fromStdin = false;           // --password-stdin: a first line of at most 1 MiB
  bool confirm = false;             // ask twice on the terminal (encryption)
};

enum class PasswordOutcome { Ok, Refused, Interrupted };

// Reads the password; on Refused the reason has been printed to stderr. A
// password must be valid UTF-8 without zero bytes and not blank. At the
// terminal prompt SIGINT, SIGTERM, SIGHUP and SIGQUIT give Interrupted, and
// SIGTSTP stops the process with echo restored and asks again on resuming.
PasswordOutcome readPassword(const std::string& command, const PasswordSource& source, std::string& password);

// The exit status a command ends with when the password could not be read
// (kExitUsage when refused, kExitFailed when interrupted); none on Ok.
std::optional<int> exitForPassword(PasswordOutcome outcome);

}  // namespace halvane::cli
