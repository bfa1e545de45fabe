// halvane-cli: the subcommands and what they share.
#pragma once

#include "age/age_keys.h"
#include "cli/options.h"
#include "cli/password_input.h"

#include <QByteArray>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvane::cli {

// A subcommand gets its own name in args[0] and its arguments after it.
int runHash(std::span<char* const> args);
// encrypt and decrypt: the file batch; args[0] tells which.
int runCrypt(std::span<char* const> args);
// encrypt-text and decrypt-text: the Text tab on standard input; args[0] tells which.
int runText(std::span<char* const> args);
// checksum: the checksum export of the given paths.
int runChecksum(std::span<char* const> args);
// check: the files that checksum files list, checked as sha256sum -c checks them.
int runCheck(std::span<char* const> args);
// generate-password: one random passphrase or password on stdout.
int runGeneratePassword(std::span<char* const> args);
// pack: files and folders as one age file holding a tar; unpack: the way back.
int runPack(std::span<char* const> args);
int runUnpack(std::span<char* const> args);
// clean-up: what stopped runs of encrypt and decrypt left in folders.
int runCleanUp(std::span<char* const> args);
// keygen: a new age identity file, or the public keys of one.
int runKeygen(std::span<char* const> args);

// The cipher algorithm id of a name as the Settings tab lists it ("AES" also
// as "AES (default)"), letter case ignored; none for an unknown name.
std::optional<int> findAlgorithm(std::string_view name);
// Every algorithm's name, in id order, separated by ", " (for the help).
std::string algorithmNames();

// Command-line text (UTF-8) as the UTF-16 text the engine components take;
// a byte that is not valid UTF-8 becomes U+FFFD.
std::u16string utf16FromUtf8(std::string_view text);

// The current folder as the system names it ("/" when it has no name).
QByteArray currentFolder();
// An argument (the file system's bytes) as an absolute path, as the file list
// holds it. Only the system resolves "." and "..": the folder part goes
// through realpath and the last element is kept as given (a link stays a
// link), unless it is "." or "..". A path whose folder cannot be resolved
// stays as given, made absolute against `cwd`.
QByteArray rowPath(const QByteArray& given, const QByteArray& cwd);

// The options that encrypt, decrypt, encrypt-text and decrypt-text share.
struct CipherOptions {
  int algorithm = 0;        // -a, --algorithm NAME
  PasswordSource password;  // --password-file FILE, --password-stdin
  bool age = false;         // --format classic|age (encrypting commands only)
  int workFactor = 18;      // --work-factor N (age)
  bool quiet = false;       // --quiet: no weak-password warning (encrypting commands)
};
// -a, --algorithm NAME: the cipher by its name (findAlgorithm).
Option algorithmOption(const std::string& command, CipherOptions& opt);
// Adds --password-file FILE and --password-stdin to `options`.
void addPasswordOptions(std::vector<Option>& options, CipherOptions& opt);
// Adds an encrypting command's --format classic|age and --work-factor N to
// `options`; `hexArmor` where --hex then writes age's armor.
void addFormatOptions(std::vector<Option>& options, const std::string& command, CipherOptions& opt, bool hexArmor);
// Adds an encrypting command's --quiet.
void addQuietOption(std::vector<Option>& options, CipherOptions& opt);
// Unless --quiet: "halvane-cli: warning: weak password: could be guessed in
// X" on stderr for a password below kStrongEnoughScore. Nothing of the
// password itself is printed.
void warnIfWeak(const CipherOptions& opt, const std::string& password);
// The refusal of any other option beginning with "--password": a password is
// never taken from the command line (CommandLine::refuse).
std::optional<std::string> refusePasswordOption(const std::string& option);
// After the last option: --password-file and --password-stdin exclude each
// other. False after a usage error.
bool cipherOptionsAgree(const std::string& command, const CipherOptions& opt);

// The age keys of a command, as given: -r RECIPIENT, -R FILE, -i FILE.
struct KeyOptions {
  std::vector<std::string> recipients;
  std::vector<std::string> recipientFiles;
  std::vector<std::string> identityFiles;
  bool any() const { return !recipients.empty() || !recipientFiles.empty() || !identityFiles.empty(); }
};
// Adds an encrypting command's -r, --recipient and -R, --recipients-file.
void addRecipientOptions(std::vector<Option>& options, KeyOptions& keys);
// Adds a decrypting command's -i, --identity.
void addIdentityOption(std::vector<Option>& options, KeyOptions& keys);
// The recipients of -r and -R, appended. On a refusal "halvane-cli: COMMAND:
// WHAT: CAUSE" is printed and the exit status comes back (kExitFailed for a
// file that could not be read, kExitUsage otherwise).
std::optional<int> loadRecipients(const std::string& command, const KeyOptions& keys,
                                  std::vector<age::Recipient>& recipients);
// The identities of -i, appended. A file sealed with a passphrase takes
// `passphrase` when given, or asks for it from `source` (the terminal by default).
std::optional<int> loadIdentities(const std::string& command, const KeyOptions& keys, const PasswordSource& source,
                                  std::vector<age::Identity>& identities,
                                  std::optional<std::string_view> passphrase = std::nullopt);
// After the last option: recipients exclude a password (--password-file,
// --password-stdin). False after a usage error.
bool keyOptionsAgree(const std::string& command, const KeyOptions& keys, const CipherOptions& opt);

// A command's password and keys. With keys no password is asked: encrypting
// needs none, and decrypting takes one only from --password-file or
// --password-stdin (for identity files and files sealed with a passphrase),
// and `passwordGiven` says whether it did. The recipients of -r and -R and
// the identities of -i are loaded. The exit status when something failed
// (its reason printed).
struct PasswordAndKeys {
  Wiped password;
  bool passwordGiven = false;
  std::vector<age::Recipient> recipients;
  std::vector<age::Identity> identities;
};
std::optional<int> readPasswordAndKeys(const std::string& command, const CipherOptions& cipher, const KeyOptions& keys,
                                       PasswordAndKeys& out);

}  // namespace halvane::cli
