// Encrypts or decrypts one file in the age format with a passphrase, for the
// benchmark and the tests; and runs a command on a pseudo-terminal, answering
// its passphrase prompts (the age tool reads its passphrase from a terminal).
//
//   halvane-age-op [OPTIONS] encrypt IN OUT
//   halvane-age-op [OPTIONS] decrypt IN OUT
//   halvane-age-op [OPTIONS] answer COMMAND [ARGUMENT...]
//
// IN and OUT may be "-" for standard input and output. The passphrase comes
// from --passphrase-file FILE (its text without one final line feed) or else
// from the environment variable HALVANE_AGE_PASSPHRASE. Options: --armor,
// --work-factor N (encrypt). Exit status 0 on success, 1 on failure (the
// cause on standard error, OUT removed), 2 on a usage error.
#include "age/age_format.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: halvane-age-op [--passphrase-file FILE] [--armor] [--work-factor N] "
               "encrypt|decrypt IN OUT\n"
               "       halvane-age-op [--passphrase-file FILE] answer COMMAND [ARGUMENT...]\n"
               "The passphrase: FILE, else the environment variable HALVANE_AGE_PASSPHRASE.\n");
  return 2;
}

bool readPassphrase(const char* file, std::string& passphrase) {
  if (!file) {
    const char* env = std::getenv("HALVANE_AGE_PASSPHRASE");
    if (!env) return false;
    passphrase = env;
    return true;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  passphrase.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (passphrase.ends_with('\n')) passphrase.pop_back();
  return true;
}

// Runs the command on a new terminal and types the passphrase after every
// prompt that asks for one ("...passphrase...:"); its exit status.
int answer(const std::string& passphrase, char** command) {
  int terminal = -1;
  pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child < 0) {
    std::perror("halvane-age-op: forkpty");
    return 1;
  }
  if (child == 0) {
    execvp(command[0], command);
    std::perror(command[0]);
    _exit(127);
  }
  std::string seen;
  std::string typed = passphrase + "\n";
  char buffer[4096];
  for (;;) {
    ssize_t n = read(terminal, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // EIO once the command has closed the terminal
    seen.append(buffer, static_cast<std::size_t>(n));
    std::size_t asked = seen.find("passphrase");
    if (asked != std::string::npos && seen.find(':', asked) != std::string::npos) {
      if (write(terminal, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) break;
      seen.clear();
    }
  }
  close(terminal);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv) {
  const char* passphraseFile = nullptr;
  bool armor = false;
  int workFactor = halvane::age::kDefaultWorkFactor;
  int i = 1;
  for (; i < argc && std::string_view(argv[i]).starts_with("--"); ++i) {
    std::string_view option = argv[i];
    if (option == "--armor") {
      armor = true;
    } else if (option == "--passphrase-file" && i + 1 < argc) {
      passphraseFile = argv[++i];
    } else if (option == "--work-factor" && i + 1 < argc) {
      workFactor = std::atoi(argv[++i]);
    } else {
      return usage();
    }
  }
  if (i >= argc) return usage();
  std::string_view op = argv[i++];
  std::string passphrase;
  if (!readPassphrase(passphraseFile, passphrase)) {
    std::fprintf(stderr, "halvane-age-op: no passphrase (--passphrase-file or HALVANE_AGE_PASSPHRASE)\n");
    return 2;
  }
  if (op == "answer" && i < argc) return answer(passphrase, argv + i);
  if ((op != "encrypt" && op != "decrypt") || argc - i != 2) return usage();

  std::string_view inName = argv[i], outName = argv[i + 1];
  int in = inName == "-" ? STDIN_FILENO : open(argv[i], O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    std::fprintf(stderr, "halvane-age-op: %s: %s\n", argv[i], std::strerror(errno));
    return 1;
  }
  int out = outName == "-" ? STDOUT_FILENO : open(argv[i + 1], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (out < 0) {
    std::fprintf(stderr, "halvane-age-op: %s: %s\n", argv[i + 1], std::strerror(errno));
    return 1;
  }
  halvane::age::Outcome result = op == "encrypt" ? halvane::age::encryptFile(in, out, passphrase, workFactor, armor)
                                                 : halvane::age::decryptFile(in, out, passphrase);
  if (out != STDOUT_FILENO && close(out) != 0 && result.ok())
    result = {halvane::age::Status::WriteError, std::strerror(errno), errno};
  if (!result.ok()) {
    std::fprintf(stderr, "halvane-age-op: %s\n", result.cause.c_str());
    if (outName != "-") unlink(argv[i + 1]);
    return 1;
  }
  return 0;
}
