// halvane-cli: the age keys of encrypt, decrypt and the text commands
// (-r RECIPIENT, -R FILE, -i FILE) as entries of their option tables, and
// their reading, with every refusal in plain words on standard error.
#include "age/age_keys.h"
#include "cli/cli.h"
#include "cli/password_input.h"

#include <cstdio>
#include <string>

namespace halvane::cli {

namespace {

// Appends the option's value to `list`.
TakeOption collect(std::vector<std::string>& list) {
  // Each repetition of the option appends one value, so the values keep their command-line order.
  return [&list](const std::string& value) -> std::optional<int> {
    list.push_back(value);
    return std::nullopt;
  };
}

// A ReadError from age becomes exit status 1. Any other refusal, such as malformed recipient text,
// becomes status 2, matching the usage errors.
int refused(const std::string& command, const std::string& what, const age::Outcome& o) {
  std::fprintf(stderr, "%s: %s: %s: %s\n", kProgram, command.c_str(), what.c_str(), o.cause.c_str());
  return o.status == age::Status::ReadError ? kExitFailed : kExitUsage;
}

}  // namespace

// -r values and -R files go into separate lists. loadRecipients reads all the -r values first,
// then the files.
void addRecipientOptions(std::vector<Option>& options, KeyOptions& keys) {
  options.push_back({'r', "recipient", "RECIPIENT",
                     "encrypt to a public key (age1..., or \"ssh-ed25519 ...\"\n"
                     "or \"ssh-rsa ...\" in quotes) in the age format;\n"
                     "no password is asked; repeat for several",
                     collect(keys.recipients)});
  options.push_back({'R', "recipients-file", "FILE",
                     "encrypt to every recipient in FILE, one a line\n"
                     "(\"#\" comments; ~/.ssh/id_*.pub and authorized_keys\n"
                     "files too); repeat for several",
                     collect(keys.recipientFiles)});
}

void addIdentityOption(std::vector<Option>& options, KeyOptions& keys) {
  options.push_back({'i', "identity", "FILE",
                     "decrypt age files with the identities in FILE (an\n"
                     "age-keygen file, an OpenSSH private key without a\n"
                     "passphrase, or such a file sealed with an age\n"
                     "passphrase, which is then asked for); no password is\n"
                     "asked otherwise; repeat for several",
                     collect(keys.identityFiles)});
}

// Reading stops at the first refusal. Recipients parsed before it stay in `recipients`, but the
// caller gets a status back.
std::optional<int> loadRecipients(const std::string& command, const KeyOptions& keys,
                                  std::vector<age::Recipient>& recipients) {
  for (const std::string& text : keys.recipients) {
    age::Recipient r;
    if (const age::Outcome o = age::parseRecipient(text, r); !o.ok())
      return refused(command, "recipient '" + text + "'", o);
    recipients.push_back(std::move(r));
  }
  for (const std::string& file : keys.recipientFiles)
    if (const age::Outcome o = age::readRecipientsFile(file, recipients); !o.ok()) return refused(command, file, o);
  return std::nullopt;
}

// Each file is first tried with `passphrase`, which may be empty. Only if it reports
// PassphraseNeeded is a passphrase asked for from `source`, and the file is read once more with
// what was typed.
std::optional<int> loadIdentities(const std::string& command, const KeyOptions& keys, const PasswordSource& source,
                                  std::vector<age::Identity>& identities, std::optional<std::string_view> passphrase) {
  for (const std::string& file : keys.identityFiles) {
    age::Outcome o = age::readIdentityFile(file, identities, passphrase);
    if (o.status == age::Status::PassphraseNeeded) {
      std::fprintf(stderr, "%s: %s: the identity file %s is sealed with a passphrase\n", kProgram, command.c_str(),
                   file.c_str());
      Wiped typed;
      if (std::optional<int> failed = exitForPassword(readPassword(command, source, typed.text))) return failed;
      o = age::readIdentityFile(file, identities, typed.text);
    }
    if (!o.ok()) return refused(command, file, o);
  }
  return std::nullopt;
}

// The password is read when no key option is given, or when --password-file or --password-stdin
// names a source. For example, "-i key.txt" alone asks nothing, while "-i key.txt --password-file
// p" reads p.
std::optional<int> readPasswordAndKeys(const std::string& command, const CipherOptions& cipher, const KeyOptions& keys,
                                       PasswordAndKeys& out) {
  out.passwordGiven = cipher.password.file || cipher.password.fromStdin;
  if (!keys.any() || out.passwordGiven)
    if (std::optional<int> failed = exitForPassword(readPassword(command, cipher.password, out.password.text)))
      return failed;
  if (std::optional<int> refused = loadRecipients(command, keys, out.recipients)) return refused;
  // Only a password that came from a file or standard input is offered as the identities'
  // passphrase. Prompts for sealed identity files use a default PasswordSource.
  return loadIdentities(command, keys, PasswordSource{}, out.identities,
                        out.passwordGiven ? std::optional<std::string_view>(out.password.text) : std::nullopt);
}

// Only recipients conflict with a password source; identities may go with one. On a conflict, the
// usage error is printed here and false is returned, so the caller must choose its own exit
// status.
bool keyOptionsAgree(const std::string& command, const KeyOptions& keys, const CipherOptions& opt) {
  const bool recipients = !keys.recipients.empty() || !keys.recipientFiles.empty();
  if (!recipients || (!opt.password.file && !opt.password.fromStdin)) return true;
  usageError(command, "recipients (-r, -R) and a password (--password-file, --password-stdin) exclude each other");
  return false;
}

}  // namespace halvane::cli
