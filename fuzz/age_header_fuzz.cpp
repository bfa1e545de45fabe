// Arbitrary bytes as an age file, binary or armored, opened with a fixed
// passphrase (work factors above 10 are refused before scrypt, to keep each
// input fast) and with fixed identities (X25519, ssh-ed25519 and ssh-rsa): the
// reader must never crash, must give a cause exactly when it fails and no
// bytes then, and what it opens must seal and open again. The same bytes go
// through the strict base64 decoder, whose accepted texts must be exactly what
// the encoder writes for their bytes, and through the readers of identity and
// recipients files, whose keys must read back from their own texts.
//
// Seeds: files sealed with the passphrase below at low work factors, e.g.
//   HALVANE_AGE_PASSPHRASE='fuzz passphrase' halvane-age-op --work-factor 2 [--armor] encrypt IN OUT
// files for the identities below (tests/data/age/keys: age -R ssh_ed25519.pub ...),
// the test kit's x25519* files, and identity and recipients files.
#include "age/age_header.h"
#include "age/age_keys.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kPassphrase = "fuzz passphrase";
constexpr int kFuzzMaxWorkFactor = 10;

void require(bool condition) {
  if (!condition) __builtin_trap();
}

// The test kit's X25519 identity and the ssh-ed25519 and ssh-rsa test keys of
// tests/data/age/keys (public test data, no one's secret).
constexpr std::string_view kKitIdentity =
    "AGE-SECRET-KEY-1XMWWC06LY3EE5RYTXM9MFLAZ2U56JJJ36S0MYPDRWSVLUL66MV4QX3S7F6\n";
#include "age_fuzz_keys.inc"

const std::vector<halvane::age::Identity>& identities() {
  static const std::vector<halvane::age::Identity> ids = [] {
    std::vector<halvane::age::Identity> all;
    for (std::string_view text : {kKitIdentity, kEd25519Key, kRsaKey})
      require(halvane::age::parseIdentities(text, all).ok());
    return all;
  }();
  return ids;
}

// Keys read from a text must read back from their own texts.
void checkKeyFiles(std::string_view text) {
  namespace age = halvane::age;
  std::vector<age::Identity> ids;
  const age::Outcome read = age::parseIdentities(text, ids);  // no passphrase: a sealed file is not opened
  require(read.ok() == read.cause.empty());
  require(read.ok() != ids.empty());
  for (const age::Identity& id : ids) {
    age::Recipient again;
    require(age::parseRecipient(id.recipient.text, again).ok() && again.key == id.recipient.key);
  }
  std::vector<age::Recipient> recipients;
  const age::Outcome parsed = age::parseRecipients(text, recipients);
  require(parsed.ok() == parsed.cause.empty());
  require(parsed.ok() != recipients.empty());
  for (const age::Recipient& r : recipients) {
    age::Recipient again;
    require(age::parseRecipient(r.text, again).ok() && again.key == r.key && again.kind == r.kind);
  }
}

void checkBase64(std::string_view text) {
  for (bool padded : {false, true}) {
    std::string bytes;
    if (halvane::age::detail::decodeBase64(text, bytes, padded))
      require(halvane::age::detail::encodeBase64(bytes, padded) == text);
    else
      require(bytes.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace age = halvane::age;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (size <= 256) checkBase64(input);

  std::string plain = "not touched";
  const age::Outcome o = age::detail::decryptBytes(input, plain, kPassphrase, kFuzzMaxWorkFactor);
  require(o.ok() == o.cause.empty());
  require(o.ok() || plain.empty());
  require(o.status != age::Status::ReadError && o.status != age::Status::WriteError &&
          o.status != age::Status::Cancelled);
  if (o.ok()) {
    std::string sealed, back;
    require(age::encryptBytes(plain, sealed, kPassphrase, 1, size % 2 == 0).ok());
    require(age::detail::decryptBytes(sealed, back, kPassphrase, kFuzzMaxWorkFactor).ok() && back == plain);
  }

  // The same bytes for the identities (a passphrase file asks for its passphrase).
  const std::vector<age::Identity>& ids = identities();
  std::string opened = "not touched";
  const age::Outcome k = age::decryptBytes(input, opened, age::Unlock{ids, std::nullopt});
  require(k.ok() == k.cause.empty());
  require(k.ok() || opened.empty());
  require(k.status != age::Status::ReadError && k.status != age::Status::WriteError &&
          k.status != age::Status::Cancelled && k.status != age::Status::WrongPassphrase);
  if (k.ok()) {
    std::vector<age::Recipient> to;
    for (const age::Identity& id : ids) to.push_back(id.recipient);
    std::string sealed, back;
    require(age::encryptBytes(opened, sealed, to, size % 2 == 0).ok());
    for (const age::Identity& id : ids)
      require(age::decryptBytes(sealed, back, age::Unlock{std::span(&id, 1), std::nullopt}).ok() && back == opened);
  }
  if (size <= 64 * 1024) checkKeyFiles(input);
  return 0;
}
