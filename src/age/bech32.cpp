// Bech32 after BIP 173: a BCH checksum of six characters over the
// human-readable part and the data in groups of five bits.
#include "age/bech32.h"

#include <openssl/crypto.h>

#include <cstdint>
#include <vector>

namespace halvane::age::detail {

namespace {

constexpr std::string_view kCharset = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";
constexpr std::size_t kChecksumLength = 6;

// Five-bit groups, reserved at their full size before they are filled (no
// copy is left behind by a reallocation) and wiped when they go: the data of
// an identity is a private key.
struct Groups : std::vector<uint8_t> {
  explicit Groups(std::size_t size) { reserve(size); }
  ~Groups() { OPENSSL_cleanse(data(), capacity()); }
  Groups(const Groups&) = delete;
  Groups& operator=(const Groups&) = delete;
};

uint32_t polymod(const std::vector<uint8_t>& values) {
  constexpr uint32_t kGenerator[] = {0x3b6a57b2, 0x26508e6d, 0x1ea119fa, 0x3d4233dd, 0x2a1462b3};
  uint32_t chk = 1;
  for (uint8_t v : values) {
    uint32_t top = chk >> 25;
    chk = ((chk & 0x1ffffff) << 5) ^ v;
    for (int i = 0; i < 5; ++i)
      if ((top >> i) & 1) chk ^= kGenerator[i];
  }
  return chk;
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The human-readable part (in lower case) expanded for the checksum.
void expandHrp(std::string_view hrp, Groups& out) {
  for (char c : hrp) out.push_back(static_cast<uint8_t>(lower(c)) >> 5);
  out.push_back(0);
  for (char c : hrp) out.push_back(static_cast<uint8_t>(lower(c)) & 31);
}

}  // namespace

std::string encodeBech32(std::string_view hrp, std::string_view data) {
  Groups groups(data.size() * 8 / 5 + 1 + kChecksumLength);
  uint32_t acc = 0;
  int bits = 0;
  for (char c : data) {
    acc = (acc << 8) | static_cast<uint8_t>(c);
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      groups.push_back(static_cast<uint8_t>((acc >> bits) & 31));
    }
  }
  if (bits > 0) groups.push_back(static_cast<uint8_t>((acc << (5 - bits)) & 31));

  Groups values(hrp.size() * 2 + 1 + groups.size() + kChecksumLength);
  expandHrp(hrp, values);
  values.insert(values.end(), groups.begin(), groups.end());
  values.insert(values.end(), kChecksumLength, 0);
  uint32_t mod = polymod(values) ^ 1;
  for (std::size_t i = 0; i < kChecksumLength; ++i)
    groups.push_back(static_cast<uint8_t>((mod >> (5 * (kChecksumLength - 1 - i))) & 31));

  bool upperCase = !hrp.empty() && hrp.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string_view::npos;
  std::string text(hrp);
  text.reserve(hrp.size() + 1 + groups.size());  // no copy left behind by a reallocation
  text.push_back('1');
  for (uint8_t g : groups) text.push_back(upperCase ? upper(kCharset[g]) : kCharset[g]);
  acc = 0;
  return text;
}

std::optional<Bech32> decodeBech32(std::string_view text) {
  bool hasLower = false, hasUpper = false;
  for (char c : text) {
    hasLower |= c >= 'a' && c <= 'z';
    hasUpper |= c >= 'A' && c <= 'Z';
  }
  if (hasLower && hasUpper) return std::nullopt;
  std::size_t separator = text.rfind('1');
  if (separator == std::string_view::npos || separator < 1 || separator + 1 + kChecksumLength > text.size())
    return std::nullopt;
  std::string_view hrp = text.substr(0, separator);
  for (char c : hrp)
    if (static_cast<unsigned char>(c) < 33 || static_cast<unsigned char>(c) > 126) return std::nullopt;

  Groups values(hrp.size() * 2 + 1 + text.size());
  expandHrp(hrp, values);
  std::size_t dataStart = values.size();
  for (char c : text.substr(separator + 1)) {
    std::size_t v = kCharset.find(lower(c));
    if (v == std::string_view::npos) return std::nullopt;
    values.push_back(static_cast<uint8_t>(v));
  }
  if (polymod(values) != 1) return std::nullopt;

  // Groups of five bits into bytes; what is left must be fewer than five bits, all zero.
  Bech32 out{std::string(hrp), {}};
  out.data.reserve((values.size() - dataStart) * 5 / 8);  // no copy left behind by a reallocation
  uint32_t acc = 0;
  int bits = 0;
  for (std::size_t i = dataStart; i < values.size() - kChecksumLength; ++i) {
    acc = ((acc << 5) | values[i]) & 0xfff;
    bits += 5;
    if (bits >= 8) {
      bits -= 8;
      out.data.push_back(static_cast<char>((acc >> bits) & 0xff));
    }
  }
  const bool whole = bits < 5 && ((acc << (8 - bits)) & 0xff) == 0;
  acc = 0;
  if (!whole) {
    OPENSSL_cleanse(out.data.data(), out.data.size());
    return std::nullopt;
  }
  return out;
}

}  // namespace halvane::age::detail
