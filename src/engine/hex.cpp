// Hexadecimal text: one table of digit pairs and digit values, and sixteen
// bytes at a time with SSSE3 where the processor has it.
#include "engine/hex.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define HALVANE_HEX_SSSE3 1
#endif

#include <cstring>
#include <initializer_list>

namespace halvane::engine {

namespace {
// Class of each character in hexadecimal text: a digit's value (0 to 15), or
// one of these two, both above 15 so that one test separates them from digits.
constexpr uint8_t kHexSkip = 0x40;  // blank, tab, CR, LF
constexpr uint8_t kHexBad = 0x80;

struct HexTable {
  uint16_t pair[256];
  uint8_t value[256];
  constexpr HexTable() : pair(), value() {
    const char* digits = "0123456789ABCDEF";
    for (int i = 0; i < 256; ++i) {
      // stored in memory order: high nibble first
      pair[i] = static_cast<uint16_t>(static_cast<unsigned char>(digits[i >> 4]) |
                                      (static_cast<unsigned char>(digits[i & 15]) << 8));
      value[i] = kHexBad;
    }
    for (int i = 0; i < 10; ++i) value['0' + i] = static_cast<uint8_t>(i);
    for (int i = 0; i < 6; ++i) {
      value['A' + i] = static_cast<uint8_t>(10 + i);
      value['a' + i] = static_cast<uint8_t>(10 + i);
    }
    for (unsigned char c : {' ', '\t', '\r', '\n'}) value[c] = kHexSkip;
  }
};
constexpr HexTable kHex;

void hexEncodeScalar(const uint8_t* in, size_t n, char* out) {
  for (size_t i = 0; i < n; ++i) std::memcpy(out + 2 * i, &kHex.pair[in[i]], 2);
}

#ifdef HALVANE_HEX_SSSE3
// Sixteen bytes at a time: split into nibbles, interleave high and low, and
// look the digits up with a byte shuffle.
__attribute__((target("ssse3"))) void hexEncodeSsse3(const uint8_t* in, size_t n, char* out) {
  const __m128i digits = _mm_setr_epi8('0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F');
  const __m128i mask = _mm_set1_epi8(0x0F);
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    __m128i hi = _mm_and_si128(_mm_srli_epi16(x, 4), mask);
    __m128i lo = _mm_and_si128(x, mask);
    __m128i first = _mm_shuffle_epi8(digits, _mm_unpacklo_epi8(hi, lo));
    __m128i second = _mm_shuffle_epi8(digits, _mm_unpackhi_epi8(hi, lo));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i), first);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * i + 16), second);
  }
  hexEncodeScalar(in + i, n - i, out + 2 * i);
}
#endif

}  // namespace

void hexEncode(const uint8_t* in, size_t n, char* out) {
#ifdef HALVANE_HEX_SSSE3
  static const bool ssse3 = __builtin_cpu_supports("ssse3");
  if (ssse3) {
    hexEncodeSsse3(in, n, out);
    return;
  }
#endif
  hexEncodeScalar(in, n, out);
}

std::string hexEncode(std::string_view bytes) {
  std::string out(bytes.size() * 2, '\0');
  hexEncode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out.data());
  return out;
}

size_t HexDecoder::feed(const uint8_t* in, size_t n, uint8_t* out) {
  const uint8_t* const start = out;
  size_t i = 0;
  for (;;) {
    // Whole pairs of digits, the bulk of any text.
    if (half_ < 0) {
      for (; i + 1 < n; i += 2) {
        const uint8_t hi = kHex.value[in[i]];
        const uint8_t lo = kHex.value[in[i + 1]];
        if ((hi | lo) > 15) break;
        *out++ = static_cast<uint8_t>((hi << 4) | lo);
      }
    }
    if (i >= n) break;
    // One character at a time: a pair split by a skipped character or a
    // piece boundary, the skipped characters themselves, or a bad one.
    const uint8_t v = kHex.value[in[i++]];
    if (v <= 15) {
      if (half_ < 0) {
        half_ = v;
      } else {
        *out++ = static_cast<uint8_t>((half_ << 4) | v);
        half_ = -1;
      }
    } else if (v != kHexSkip) {
      return kInvalid;
    }
  }
  return static_cast<size_t>(out - start);
}

size_t hexDecodeChunk(const uint8_t* in, size_t n, uint8_t* out) {
  const void* zero = std::memchr(in, 0, n);
  if (zero) n = static_cast<size_t>(static_cast<const uint8_t*>(zero) - in);
  size_t pairs = n / 2;
  for (size_t i = 0; i < pairs; ++i) {
    const uint8_t hi = kHex.value[in[2 * i]];
    const uint8_t lo = kHex.value[in[2 * i + 1]];
    out[i] = (hi | lo) > 15 ? 0xFF : static_cast<uint8_t>((hi << 4) | lo);
  }
  if (n & 1) {
    out[pairs] = 0xFF;
    return pairs + 1;
  }
  return pairs;
}

}  // namespace halvane::engine
