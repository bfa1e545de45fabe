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
  std::optional<std::string> file;  // --password-file
  bool fromStdin = false;           // --password-stdin
  bool confirm = false;             // ask twice on the terminal (encryption)
};

enum class PasswordOutcome { Ok, Refused, Interrupted };

// Reads the password; on Refused the reason has been printed to stderr.
PasswordOutcome readPassword(const std::string& command, const PasswordSource& source, std::string& password);

}  // namespace halvane::cli
