// Hexadecimal text: one table of digit pairs and digit values; the encoder
// sixteen bytes at a time with SSSE3, the decoder's runs of digits 32 or 64
// characters at a time with SSSE3 or AVX2, where the processor has them.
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

// Decoding a run of digits: the longest prefix of `in` made of whole vectors
// of digits only is decoded to `out`; returns the characters taken (even). A
// vector with anything else in it is left to the pairwise loop, which refuses
// or passes over that character as it always does.
using DigitRuns = size_t (*)(const uint8_t* in, size_t n, uint8_t* out);

// Digit values of a vector of characters, and in `bad` 0xFF where a
// character is not a digit. Looked up by nibble: the high nibble's classes
// (3: '0'-'9', 4 and 6: letters) and the low nibble's (0-9 for a digit, 1-6
// for a letter) meet only for a digit; its value is the low nibble, plus 9
// for a letter.
__attribute__((target("ssse3"))) inline __m128i digitValues(__m128i c, __m128i& bad) {
  const __m128i nibble = _mm_set1_epi8(0x0F);
  const __m128i hi = _mm_and_si128(_mm_srli_epi16(c, 4), nibble);
  const __m128i lo = _mm_and_si128(c, nibble);
  const __m128i hiClass = _mm_setr_epi8(0, 0, 0, 1, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m128i loClass = _mm_setr_epi8(1, 3, 3, 3, 3, 3, 3, 1, 1, 1, 0, 0, 0, 0, 0, 0);
  const __m128i letterAdd = _mm_setr_epi8(0, 0, 0, 0, 9, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m128i cls = _mm_and_si128(_mm_shuffle_epi8(hiClass, hi), _mm_shuffle_epi8(loClass, lo));
  bad = _mm_cmpeq_epi8(cls, _mm_setzero_si128());
  return _mm_add_epi8(lo, _mm_shuffle_epi8(letterAdd, hi));
}

__attribute__((target("ssse3"))) size_t digitRunsSsse3(const uint8_t* in, size_t n, uint8_t* out) {
  const __m128i weights = _mm_set1_epi16(0x0110);  // high digit * 16 + low digit
  size_t i = 0;
  for (; i + 32 <= n; i += 32) {
    __m128i bad0, bad1;
    const __m128i v0 = digitValues(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)), bad0);
    const __m128i v1 = digitValues(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 16)), bad1);
    if (_mm_movemask_epi8(_mm_or_si128(bad0, bad1)) != 0) break;
    const __m128i bytes = _mm_packus_epi16(_mm_maddubs_epi16(v0, weights), _mm_maddubs_epi16(v1, weights));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i / 2), bytes);
  }
  return i;
}

// The same lookups in both 128-bit halves.
__attribute__((target("avx2"))) inline __m256i digitValues(__m256i c, __m256i& bad) {
  const __m256i nibble = _mm256_set1_epi8(0x0F);
  const __m256i hi = _mm256_and_si256(_mm256_srli_epi16(c, 4), nibble);
  const __m256i lo = _mm256_and_si256(c, nibble);
  const __m256i hiClass = _mm256_setr_epi8(0, 0, 0, 1, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                           0, 0, 0, 1, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i loClass = _mm256_setr_epi8(1, 3, 3, 3, 3, 3, 3, 1, 1, 1, 0, 0, 0, 0, 0, 0,  //
                                           1, 3, 3, 3, 3, 3, 3, 1, 1, 1, 0, 0, 0, 0, 0, 0);
  const __m256i letterAdd = _mm256_setr_epi8(0, 0, 0, 0, 9, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                             0, 0, 0, 0, 9, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i cls = _mm256_and_si256(_mm256_shuffle_epi8(hiClass, hi), _mm256_shuffle_epi8(loClass, lo));
  bad = _mm256_cmpeq_epi8(cls, _mm256_setzero_si256());
  return _mm256_add_epi8(lo, _mm256_shuffle_epi8(letterAdd, hi));
}

__attribute__((target("avx2"))) size_t digitRunsAvx2(const uint8_t* in, size_t n, uint8_t* out) {
  const __m256i weights = _mm256_set1_epi16(0x0110);
  size_t i = 0;
  for (; i + 64 <= n; i += 64) {
    __m256i bad0, bad1;
    const __m256i v0 = digitValues(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i)), bad0);
    const __m256i v1 = digitValues(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i + 32)), bad1);
    if (_mm256_movemask_epi8(_mm256_or_si256(bad0, bad1)) != 0) break;
    // The pack works within each 128-bit half: put the quarters back in order.
    const __m256i packed = _mm256_packus_epi16(_mm256_maddubs_epi16(v0, weights), _mm256_maddubs_epi16(v1, weights));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i / 2), _mm256_permute4x64_epi64(packed, 0xD8));
  }
  // A last run shorter than 64 characters still goes 32 at a time.
  return i + digitRunsSsse3(in + i, n - i, out + i / 2);
}
#endif

DigitRuns digitRuns(HexDecoder::Kind kind) {
#ifdef HALVANE_HEX_SSSE3
  switch (kind) {
    case HexDecoder::Kind::Avx2:
      return digitRunsAvx2;
    case HexDecoder::Kind::Ssse3:
      return digitRunsSsse3;
    case HexDecoder::Kind::Scalar:
      break;
  }
#else
  (void)kind;
#endif
  return nullptr;
}

HexDecoder::Kind fastestKind() {
  static const HexDecoder::Kind kind = HexDecoder::available(HexDecoder::Kind::Avx2)    ? HexDecoder::Kind::Avx2
                                       : HexDecoder::available(HexDecoder::Kind::Ssse3) ? HexDecoder::Kind::Ssse3
                                                                                        : HexDecoder::Kind::Scalar;
  return kind;
}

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

bool HexDecoder::available(Kind kind) {
  switch (kind) {
    case Kind::Scalar:
      return true;
#ifdef HALVANE_HEX_SSSE3
    case Kind::Ssse3:
      return __builtin_cpu_supports("ssse3");
    case Kind::Avx2:
      return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("ssse3");
#endif
    default:
      return false;
  }
}

size_t HexDecoder::feed(const uint8_t* in, size_t n, uint8_t* out) { return feedUsing(fastestKind(), in, n, out); }

size_t HexDecoder::feedUsing(Kind kind, const uint8_t* in, size_t n, uint8_t* out) {
  const DigitRuns runs = digitRuns(kind);
  const uint8_t* const start = out;
  size_t i = 0;
  for (;;) {
    // Whole pairs of digits, the bulk of any text: whole vectors first, then
    // a pair at a time up to the first character that is not a digit.
    if (half_ < 0) {
      if (runs) {
        const size_t taken = runs(in + i, n - i, out);
        i += taken;
        out += taken / 2;
      }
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
