// Hexadecimal text of the engines: the fast upper-case encoder, the strict
// decoder fed piece by piece, and the lenient pairwise form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace halvane::engine {

// Upper-case hexadecimal text, two characters a byte.
void hexEncode(const uint8_t* in, size_t n, char* out);
std::string hexEncode(std::string_view bytes);

// Hexadecimal text to bytes, fed piece by piece; a digit pair may be split
// between two pieces. Digits of either letter case give the bytes; blanks,
// tabs, CR and LF are passed over wherever they stand (wrapped or line-ended
// text); any other character, a zero byte included, makes the text invalid.
class HexDecoder {
 public:
  static constexpr size_t kInvalid = static_cast<size_t>(-1);
  // How runs of digits are decoded: 32 or 64 characters at a time with vector
  // instructions, or a pair at a time. Every kind gives the same result.
  enum class Kind { Scalar, Ssse3, Avx2 };
  // True when this processor runs `kind`.
  static bool available(Kind kind);

  // Decodes `n` characters into `out`, which has room for n / 2 + 1 bytes.
  // Returns the number of bytes written, or kInvalid at the first character
  // that is neither a digit nor passed over (the text as a whole is then bad).
  // Uses the fastest kind this processor runs.
  size_t feed(const uint8_t* in, size_t n, uint8_t* out);
  // The same with the given kind (an available one), for tests and measurements.
  size_t feedUsing(Kind kind, const uint8_t* in, size_t n, uint8_t* out);
  size_t feedScalar(const uint8_t* in, size_t n, uint8_t* out) { return feedUsing(Kind::Scalar, in, n, out); }
  // True when the digits fed so far pair up (no digit waits for its partner).
  bool even() const { return half_ < 0; }

 private:
  int half_ = -1;  // the high digit of a pair still open, or -1
};

// The lenient pairwise form, for values that cannot fail on reading (the hash
// engine's HashValue): read up to the first zero byte, in pairs; a pair that is
// not two hex digits gives 0xFF, and so does a lone last character. Appends to
// out; returns the number of bytes appended.
size_t hexDecodeChunk(const uint8_t* in, size_t n, uint8_t* out);

}  // namespace halvane::engine
