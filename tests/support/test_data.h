// Test data: pseudo-random bytes (repeatable ones, and fast ones for
// megabytes), bytes in hexadecimal and back, and the seed of a randomised
// test, which a run takes afresh (or from HALVANE_TEST_SEED, to repeat a run)
// and names in every failure message.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

namespace halvane::test {

// The same bytes for the same seed on every machine (std::mt19937, one byte
// a draw): inputs whose digests or cipher texts a test states.
inline std::string randomBytes(size_t size, uint32_t seed = 1) {
  std::mt19937 gen(seed);
  std::string out(size, '\0');
  for (char& c : out) c = static_cast<char>(gen() & 0xFF);
  return out;
}

// Upper-case hexadecimal, two digits a byte, as the engines write it.
inline std::string toHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

// The bytes of hexadecimal digits in either case; anything else between
// them (blanks between groups) is passed over.
inline std::string unhex(std::string_view hex) {
  std::string out;
  int hi = -1;
  for (char c : hex) {
    int v;
    if (c >= '0' && c <= '9')
      v = c - '0';
    else if (c >= 'a' && c <= 'f')
      v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      v = c - 'A' + 10;
    else
      continue;
    if (hi < 0) {
      hi = v;
    } else {
      out.push_back(static_cast<char>((hi << 4) | v));
      hi = -1;
    }
  }
  return out;
}

// splitmix64: a whole 64-bit word a step, enough for megabytes of test data.
class FastRandom {
 public:
  explicit FastRandom(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A number from 0 to `bound` - 1 (bound > 0).
  uint64_t below(uint64_t bound) { return next() % bound; }
  void fill(char* data, size_t size) {
    for (; size >= 8; data += 8, size -= 8) {
      uint64_t word = next();
      std::memcpy(data, &word, 8);
    }
    if (size > 0) {
      uint64_t word = next();
      std::memcpy(data, &word, size);
    }
  }

 private:
  uint64_t state_;
};

inline std::string fastRandomBytes(size_t size, uint64_t seed) {
  std::string out(size, '\0');
  FastRandom(seed).fill(out.data(), size);
  return out;
}

// The seed of this run of a randomised test: HALVANE_TEST_SEED when set,
// otherwise a new one.
inline uint64_t testSeed() {
  if (const char* given = std::getenv("HALVANE_TEST_SEED"); given && *given) return std::strtoull(given, nullptr, 10);
  std::random_device device;
  return (uint64_t{device()} << 32) | device();
}

// For SCOPED_TRACE: how to run the same cases again.
inline std::string seedNote(uint64_t seed) {
  return "seed " + std::to_string(seed) + " (HALVANE_TEST_SEED=" + std::to_string(seed) + " repeats this run)";
}

}  // namespace halvane::test
