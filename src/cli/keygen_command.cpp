// halvane-cli keygen: a new age identity (an X25519 key) in the file format
// age-keygen writes, on standard output or in a new file of mode 0600; with
// -y, the public keys (recipients) of an identity file.
#include "age/age_keys.h"
#include "cli/cli.h"
#include "cli/password_input.h"

#include <openssl/crypto.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

namespace halvane::cli {

namespace {

// The command's name, which the help, the messages and loadIdentities show.
constexpr const char* kCommand = "keygen";

void printHelp(const CommandLine& line) {
  std::printf(
      "Usage: %s %s [-o FILE]\n"
      "       %s %s -y FILE\n\n"
      "Makes a new age identity, an X25519 key pair, and writes it as age-keygen\n"
      "does: a \"# created:\" line (in UTC), a \"# public key: age1...\" line and the\n"
      "secret key \"AGE-SECRET-KEY-1...\". Others encrypt to you with the public key\n"
      "(%s encrypt -r age1..., or age -r); you decrypt with the file (-i FILE).\n"
      "Without -o the identity goes to standard output. With -o FILE it is written\n"
      "to FILE, which must not exist yet (a file is never replaced), with mode 0600\n"
      "(readable by you alone). When the identity does not go to a terminal, the\n"
      "public key is also printed on standard error as \"Public key: age1...\".\n\n"
      "With -y FILE the public keys of the identity file FILE are printed, one a line:\n"
      "age1... for age identities, \"ssh-ed25519 ...\" or \"ssh-rsa ...\" for an OpenSSH\n"
      "private key. An identity file sealed with an age passphrase asks for it.\n\n"
      "%s\n"
      "The secret key is never written anywhere but standard output or FILE.\n\n"
      "Exit status: 0 when the identity or the public keys were written, 1 when a file\n"
      "could not be written or read, 2 when the command line is wrong, FILE exists\n"
      "already or is no identity file.\n",
      kProgram, kCommand, kProgram, kCommand, kProgram, optionsHelp(line).c_str());
}

// At most one of these fields may be set; runKeygen checks this after parsing.
struct Options {
  std::optional<std::string> output;
  std::optional<std::string> publicOf;
};

// A sealed identity file leads to a passphrase prompt through a default PasswordSource. One
// recipient line is printed for each identity loaded, and the exit status depends on the final
// flush.
int publicKeys(const std::string& file) {
  KeyOptions keys;
  keys.identityFiles = {file};
  std::vector<age::Identity> identities;
  if (std::optional<int> failed = loadIdentities(kCommand, keys, PasswordSource{}, identities)) return *failed;
  for (const age::Identity& id : identities) std::printf("%s\n", id.recipient.text.c_str());
  return std::fflush(stdout) == 0 ? kExitOk : kExitFailed;
}

}  // namespace

int runKeygen(std::span<char* const> args) {
  Options opt;
  CommandLine line;
  line.command = kCommand;
  line.help = printHelp;
  line.options = {
      {'o', "output", "FILE", "write the new identity to FILE, a new file (mode 0600)",
       [&opt](const std::string& value) -> std::optional<int> {
         opt.output = value;
         return std::nullopt;
       }},
      {'y', "public", "FILE", "print the public keys of the identity file FILE",
       [&opt](const std::string& value) -> std::optional<int> {
         opt.publicOf = value;
         return std::nullopt;
       }},
  };
  // A status means help was printed or an option was refused.
  if (const std::optional<int> done = parseCommandLine(args, line)) return *done;
  if (opt.output && opt.publicOf) return usageError(kCommand, "-o and -y exclude each other");
  // With -y no key is generated; only the public keys of the given file are printed.
  if (opt.publicOf) return publicKeys(*opt.publicOf);

  age::Identity identity;
  if (const age::Outcome o = age::generateIdentity(identity); !o.ok()) {
    std::fprintf(stderr, "%s: %s: %s\n", kProgram, kCommand, o.cause.c_str());
    return kExitFailed;
  }
  Wiped text;
  // The file text is stamped with the current time for its "# created:" line.
  text.text = age::identityFileText(identity, std::time(nullptr));
  bool toTerminal = false;
  if (opt.output) {
    if (const age::Outcome o = age::writeNewKeyFile(*opt.output, text.text); !o.ok()) {
      std::fprintf(stderr, "%s: %s: %s: %s\n", kProgram, kCommand, opt.output->c_str(), o.cause.c_str());
      // EEXIST becomes status 2, because naming an existing file is treated as a wrong command
      // line. Every other failure to write is status 1.
      return o.error == EEXIST ? kExitUsage : kExitFailed;
    }
  } else {
    // Only the standard-output path checks for a terminal. With -o, toTerminal stays false, so the
    // public key is always also printed on standard error.
    toTerminal = ::isatty(STDOUT_FILENO) == 1;
    std::fwrite(text.text.data(), 1, text.text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      std::fprintf(stderr, "%s: %s: cannot write the identity: %s\n", kProgram, kCommand, std::strerror(errno));
      return kExitFailed;
    }
  }
  if (!toTerminal) std::fprintf(stderr, "Public key: %s\n", identity.recipient.text.c_str());
  return kExitOk;
}

}  // namespace halvane::cli
