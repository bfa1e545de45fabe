// Bech32 (BIP 173), the text form of age's X25519 keys: "age1..." for
// recipients, "AGE-SECRET-KEY-1..." for identities. As age uses it, without
// BIP 173's limit of 90 characters. An encoding only; not a public interface.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace halvane::age::detail {

// The text for `hrp` (all lower or all upper case, ASCII 33..126) and `data`
// (bytes, as groups of five bits), in the case of `hrp`.
std::string encodeBech32(std::string_view hrp, std::string_view data);

struct Bech32 {
  std::string hrp;   // as written (its case kept)
  std::string data;  // the bytes
};

// The parts of a Bech32 text, or nothing when it is not one: mixed case, no
// separator, an empty human-readable part, characters outside the alphabet,
// a checksum that fails, or bits left over that do not make a whole byte of zeros.
std::optional<Bech32> decodeBech32(std::string_view text);

}  // namespace halvane::age::detail
