// Arbitrary bytes as an age file, binary or armored, opened with a fixed
// passphrase (work factors above 10 are refused before scrypt, to keep each
// input fast): the reader must never crash, must give a cause exactly when it
// fails and no bytes then, and what it opens must seal and open again. The
// same bytes go through the strict base64 decoder, whose accepted texts must
// be exactly what the encoder writes for their bytes.
//
// Seeds: files sealed with the passphrase below at low work factors, e.g.
//   HALVANE_AGE_PASSPHRASE='fuzz passphrase' halvane-age-op --work-factor 2 [--armor] encrypt IN OUT
#include "age/age_header.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kPassphrase = "fuzz passphrase";
constexpr int kFuzzMaxWorkFactor = 10;

void require(bool condition) {
  if (!condition) __builtin_trap();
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
  return 0;
}
