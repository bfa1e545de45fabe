// halvane-cli: the options of the commands that encrypt and decrypt (the
// cipher, the password's source, the file format), as entries of their
// option tables.
#include "age/age_format.h"
#include "cli/cli.h"
#include "engine/hvcipher.h"
#include "password/password_strength.h"

#include <QString>

#include <cstdio>
#include <string>

namespace halvane::cli {

namespace {

// Below this, scrypt protects a password too little to be offered.
constexpr int kMinCliWorkFactor = 10;

}  // namespace

// The parse callback captures `command` by value but `opt` by reference, so `opt` must outlive the
// parsing of the option table. Returning nullopt lets parsing go on; returning usageError's status
// ends it.
Option algorithmOption(const std::string& command, CipherOptions& opt) {
  return {'a', "algorithm", "NAME",
          "the cipher (default " + std::string(AlgorithmName(0)) + "), letter case ignored:\n" + algorithmNames(),
          [command, &opt](const std::string& value) -> std::optional<int> {
            // Letter case is ignored. An unknown name leaves opt.algorithm as it was and ends
            // parsing with usageError's exit status.
            const std::optional<int> id = findAlgorithm(value);
            if (!id) return usageError(command, "unknown algorithm '" + value + "'");
            opt.algorithm = *id;
            return std::nullopt;
          }};
}

// The file's path is only stored here, not opened. Both password options can be given together;
// cipherOptionsAgree refuses that pair after the last option.
void addPasswordOptions(std::vector<Option>& options, CipherOptions& opt) {
  options.push_back({0, "password-file", "FILE", "the password is the first line of FILE, without its\nline end",
                     [&opt](const std::string& value) -> std::optional<int> {
                       opt.password.file = value;
                       return std::nullopt;
                     }});
  options.push_back(
      flagOption("password-stdin", "the password is the first line of standard input", opt.password.fromStdin));
}

// The help strings are built once, when the options are added. `hexArmor` appends the armor
// sentence. The default work factor in the help is read from a fresh CipherOptions, so it follows
// the struct's default (18).
void addFormatOptions(std::vector<Option>& options, const std::string& command, CipherOptions& opt, bool hexArmor) {
  const std::string format =
      "the format of the new files: classic (the default) or\n"
      "age (age v1 with a scrypt passphrase: salted and\n"
      "authenticated; the age tool reads it)" +
      std::string(hexArmor ? "; --hex then\nwrites age's ASCII armor" : "");
  const std::string workFactor = "age: scrypt's work factor, " + std::to_string(kMinCliWorkFactor) + " to " +
                                 std::to_string(age::kMaxWorkFactor) + " (default " +
                                 std::to_string(CipherOptions{}.workFactor) + ")";
  // Only the exact spellings "classic" and "age" are accepted, with letter case significant. A
  // repeated --format overwrites the earlier one.
  options.push_back({0, "format", "NAME", format, [command, &opt](const std::string& value) -> std::optional<int> {
                       if (value != "classic" && value != "age")
                         return usageError(command, "unknown format '" + value + "' (classic or age)");
                       opt.age = value == "age";
                       return std::nullopt;
                     }});
  options.push_back(
      {0, "work-factor", "N", workFactor, [command, &opt](const std::string& value) -> std::optional<int> {
         // wholeNumber bounds the value to kMinCliWorkFactor..age::kMaxWorkFactor. For example,
         // "9" is refused with a usage error and "18" is stored as 18. The value is stored
         // whatever --format says.
         const std::optional<int> factor = wholeNumber(value, kMinCliWorkFactor, age::kMaxWorkFactor);
         if (!factor) {
           return usageError(command, "the work factor must be a whole number from " +
                                          std::to_string(kMinCliWorkFactor) + " to " +
                                          std::to_string(age::kMaxWorkFactor));
         }
         opt.workFactor = *factor;
         return std::nullopt;
       }});
}

void addQuietOption(std::vector<Option>& options, CipherOptions& opt) {
  options.push_back(flagOption("quiet", "no warning about a weak password", opt.quiet));
}

// With --quiet nothing is estimated and nothing is printed.
void warnIfWeak(const CipherOptions& opt, const std::string& password) {
  if (opt.quiet) return;
  // The estimate needs a QString copy of the password. That copy is overwritten with blanks right
  // after the estimate, before either return, so it does not keep the password text past this
  // point.
  QString text = QString::fromUtf8(password);
  const PasswordStrength strength = estimateStrength(text);
  text.fill(QLatin1Char(' '));
  // Only a score below kStrongEnoughScore warns, and only the estimated crack time is printed.
  if (strength.score >= kStrongEnoughScore) return;
  std::fprintf(stderr, "%s: warning: weak password: could be guessed in %s\n", kProgram,
               strength.crackTime.toUtf8().constData());
}

// The parser calls this through CommandLine::refuse for an option it does not know. Any such
// option starting with "--password", such as "--password=x", gets this refusal text. Any other
// option gets nullopt and is left to the parser's normal handling.
std::optional<std::string> refusePasswordOption(const std::string& option) {
  if (!option.starts_with("--password")) return std::nullopt;
  return "the password is never taken from the command line; use --password-file FILE, "
         "--password-stdin or type it when asked";
}

// Returns true unless both a file and stdin were chosen. The status from usageError is discarded,
// so callers return kExitUsage themselves.
bool cipherOptionsAgree(const std::string& command, const CipherOptions& opt) {
  if (!opt.password.file || !opt.password.fromStdin) return true;
  usageError(command, "--password-file and --password-stdin exclude each other");
  return false;
}

}  // namespace halvane::cli
