// Known-answer tests for every cipher of the engine, run through the flat
// interface with raw Key bytes, ECB and no padding; the TEA family is checked
// against small reference implementations of its exact forms.
#include "engine/cipher_suite.h"
#include "support/cipher_test_util.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace halvane::test {
namespace {

// One published known-answer case. algo is an engine cipher id that also indexes kAlgoNames. key,
// plain and cipher are hex text, which each test turns into raw bytes with unhex.
struct Vector {
  int algo;
  const char* key;
  const char* plain;
  const char* cipher;
};

// Lets gtest name a failing parameter by algorithm, key and plaintext rather than dumping the
// struct's bytes.
std::ostream& operator<<(std::ostream& os, const Vector& v) {
  return os << kAlgoNames[v.algo] << " key " << v.key << " plain " << v.plain;
}

// Each row feeds both CipherVectors tests. The block-cipher rows hold whole blocks: 16 bytes for
// AES and Twofish, 8 for the 64-bit ciphers, and 24 bytes (three blocks) for the Triple DES row.
// The RC4 rows have lengths such as 9 and 5 bytes, because a key stream covers any length.
const Vector kVectors[] = {
    // AES, FIPS 197 appendix C
    {kAES, "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {kAES, "000102030405060708090a0b0c0d0e0f1011121314151617", "00112233445566778899aabbccddeeff",
     "dda97ca4864cdfe06eaf70a0ec0d7191"},
    {kAES, "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "00112233445566778899aabbccddeeff",
     "8ea2b7ca516745bfeafc49904b496089"},
    // Blowfish, Eric Young's ECB vectors
    {kBlowfish, "0000000000000000", "0000000000000000", "4ef997456198dd78"},
    {kBlowfish, "ffffffffffffffff", "ffffffffffffffff", "51866fd5b85ecb8a"},
    {kBlowfish, "3000000000000000", "1000000000000001", "7d856f9a613063f2"},
    {kBlowfish, "0123456789abcdef", "1111111111111111", "61f9c3802281b096"},
    {kBlowfish, "fedcba9876543210", "0123456789abcdef", "0aceab0fc6a0a28d"},
    // CAST-128, RFC 2144 B.1 (128, 80 and 40-bit keys)
    {kCAST, "0123456712345678234567893456789a", "0123456789abcdef", "238b4fe5847e44b2"},
    {kCAST, "01234567123456782345", "0123456789abcdef", "eb6a711a2c02271b"},
    {kCAST, "0123456712", "0123456789abcdef", "7ac816d16e9b302e"},
    // DES, FIPS 81 / NBS and the variable-plaintext known-answer test
    {kDES, "0123456789abcdef", "4e6f772069732074", "3fa40e8a984d4815"},
    {kDES, "133457799bbcdff1", "0123456789abcdef", "85e813540f0ab405"},
    {kDES, "0101010101010101", "95f8a5e5dd31d900", "8000000000000000"},
    // IDEA, Lai and Massey
    {kIDEA, "00010002000300040005000600070008", "0000000100020003", "11fbed2b01986de5"},
    // RC2, RFC 2268 (the vectors whose effective key bits are 8 x key length)
    {kRC2, "ffffffffffffffff", "ffffffffffffffff", "278b27e42e2f0d49"},
    {kRC2, "3000000000000000", "1000000000000001", "30649edf9be7d2c2"},
    {kRC2, "88bca90e90875a7f0f79c384627bafb2", "0000000000000000", "2269552ab0f85ca6"},
    // RC4: the classic vectors and RFC 6229 (offset 0)
    {kRC4, "4b6579", "506c61696e74657874", "bbf316e8d940af0ad3"},
    {kRC4, "57696b69", "7065646961", "1021bf0420"},
    {kRC4, "536563726574", "41747461636b206174206461776e", "45a01f645fc35b383552544b9bf5"},
    {kRC4, "0102030405", "00000000000000000000000000000000", "b2396305f03dc027ccc3524a0a1118a8"},
    {kRC4, "0102030405060708090a0b0c0d0e0f10", "00000000000000000000000000000000", "9ac7cc9a609d1ef7b2932899cde41b97"},
    // Triple DES, NIST SP 800-67 example (three keys)
    {kTripleDES, "0123456789abcdef23456789abcdef01456789abcdef0123", "54686520717566636b2062726f776e20666f78206a756d70",
     "a826fd8ce53b855fcce21c8112256fe668d5c05dd9b6b900"},
    // Twofish, the paper's vectors
    {kTwofish, "00000000000000000000000000000000", "00000000000000000000000000000000",
     "9f589f5cf6122c32b6bfec2f2ae8c35a"},
    {kTwofish, "0123456789abcdeffedcba98765432100011223344556677", "00000000000000000000000000000000",
     "cfd1d2e5a9be9cdf501f13b892bd2248"},
    {kTwofish, "0123456789abcdeffedcba987654321000112233445566778899aabbccddeeff", "00000000000000000000000000000000",
     "37527be0052334b89f0cfccae87cfa20"},
};

// A handle set up for raw-key ECB without padding.
void rawEcb(CipherHandle& c, int algo, const std::string& key) {
  c.algorithm(algo);
  c.mode(kECB);
  c.padding(kNone);
  // The key is raw bytes already converted by the caller, not hex text, and it is set after the
  // algorithm, mode and padding it goes with.
  c.key(key);
}

// Encrypts on a fresh handle, so no state is carried between calls. A non-zero status from block
// fails the test with the handle's lastText, but out is still returned, so the caller's own
// comparison also reports.
std::string ecbEncrypt(int algo, const std::string& key, const std::string& plain) {
  CipherHandle c;
  rawEcb(c, algo, key);
  std::string out;
  EXPECT_EQ(c.block(HALVANE_CIPHER_ENCRYPTBLOCK, plain, true, out), 0) << c.lastText();
  return out;
}

// Empty fixture; each kVectors row becomes one instance of both tests below.
class CipherVectors : public ::testing::TestWithParam<Vector> {};

TEST_P(CipherVectors, EncryptAndDecryptBlockForm) {
  const Vector& v = GetParam();
  // All three strings are decoded once, and the same handle serves the encryption and then the
  // decryption.
  const std::string key = unhex(v.key), plain = unhex(v.plain), cipher = unhex(v.cipher);
  CipherHandle c;
  rawEcb(c, v.algo, key);
  // Hex strings are compared rather than bytes, so a mismatch prints readably.
  EXPECT_EQ(toHex(c.encryptBlock(plain, true)), toHex(cipher));
  // Decrypting on the handle that just encrypted checks that one key setup serves both directions.
  EXPECT_EQ(toHex(c.decryptBlock(cipher, true)), toHex(plain));
}

// Runs the same rows through the message calls. Under ECB with no padding, these must give exactly
// the bytes of the block form.
TEST_P(CipherVectors, WholeMessageOperationGivesTheSameBytes) {
  const Vector& v = GetParam();
  CipherHandle c;
  rawEcb(c, v.algo, unhex(v.key));
  EXPECT_EQ(toHex(c.encryptMessage(unhex(v.plain))), toHex(unhex(v.cipher)));
  EXPECT_EQ(toHex(c.decryptMessage(unhex(v.cipher))), toHex(unhex(v.plain)));
}

// Instances are named Published/CipherVectors.<test>/<row index>.
INSTANTIATE_TEST_SUITE_P(Published, CipherVectors, ::testing::ValuesIn(kVectors));

// Covers every key length from 1 to 24 bytes, each a prefix of one 24-byte key.
TEST(CipherVectorsExtra, BlowfishVariableKeyLengths) {
  // Eric Young's set_key vectors: plaintext FEDCBA9876543210 under the first
  // n bytes of F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677.
  const std::string full = unhex("F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677");
  // expected[n - 1] is the ciphertext under the first n key bytes, so the array has one entry per
  // length.
  const char* expected[24] = {"F9AD597C49DB005E", "E91D21C1D961A6D6", "E9C2B70A1BC65CF3", "BE1E639408640F05",
                              "B39E44481BDB1E6E", "9457AA83B1928C0D", "8BB77032F960629D", "E87A244E2CC85E82",
                              "15750E7A4F4EC577", "122BA70B3AB64AE0", "3A833C9AFFC537F6", "9409DA87A90F6BF2",
                              "884F80625060B8B4", "1F85031C19E11968", "79D9373A714CA34F", "93142887EE3BE15C",
                              "03429E838CE2D14B", "A4299E27469FF67B", "AFD5AED1C1BC96A8", "10851C0E3858DA9F",
                              "E6F51ED79B9DB21F", "64A6E14AFD36B46F", "80C7D7D45A5479AD", "05044B62FA52D080"};
  // Each length gets its own handle through ecbEncrypt. The length is printed on failure, because
  // the hex alone does not show which prefix was used.
  for (size_t n = 1; n <= 24; ++n)
    EXPECT_EQ(toHex(ecbEncrypt(kBlowfish, full.substr(0, n), unhex("FEDCBA9876543210"))), expected[n - 1])
        << "key length " << n;
}

TEST(CipherVectorsExtra, RC4KeystreamAtOffset4096) {
  // RFC 6229, 40-bit key 0102030405, keystream bytes 4096..4111.
  CipherHandle c;
  // With the 5-byte key, the key stream is compared at positions well past its start.
  rawEcb(c, kRC4, unhex("0102030405"));
  // Encrypting 4112 zero bytes yields the key stream itself, because the stream is XORed onto
  // all-zero data. Bytes 4096 to 4111 are its last 16.
  std::string stream = c.encryptBlock(std::string(4112, '\0'), true);
  // ASSERT stops the test here. Otherwise substr(4096) on a shorter result would throw
  // out_of_range instead of reporting the size.
  ASSERT_EQ(stream.size(), 4112u);
  EXPECT_EQ(toHex(stream.substr(4096)), "FF25B58995996707E51FBDF08B34D875");
  // A second 16-byte window, at offset 1520, checks the stream between the start and the 4096
  // mark.
  EXPECT_EQ(toHex(stream.substr(1520, 16)), "3294F744D8F9790507E70F62E5BBCEEA");
}

// A 16-byte Triple DES key must act as the 24-byte key K1 K2 K1.
TEST(CipherVectorsExtra, TripleDesTwoKeyFormIsK1K2K1) {
  const std::string k1 = unhex("0123456789abcdef"), k2 = unhex("fedcba9876543210");
  // 64 bytes is eight 8-byte DES blocks, so several ECB blocks are compared, not just one.
  const std::string plain = randomBytes(64, 7);
  EXPECT_EQ(toHex(ecbEncrypt(kTripleDES, k1 + k2, plain)), toHex(ecbEncrypt(kTripleDES, k1 + k2 + k1, plain)));
  // and it is not the same as single DES (which K1 K1 K1 would give)
  EXPECT_NE(toHex(ecbEncrypt(kTripleDES, k1 + k2, plain)), toHex(ecbEncrypt(kDES, k1, plain)));
}

// Twofish keys of 17 to 23 bytes must encrypt as if zero-padded to 24 bytes, and keys of 25 to 31
// bytes as if padded to 32.
TEST(CipherVectorsExtra, TwofishShortKeysAreZeroPadded) {
  // A 32-byte key; each case uses a prefix of it.
  const std::string key = unhex(
      "0123456789abcdeffedcba98765432100011223344556677"
      "8899aabbccddeeff");
  // 48 bytes is three 16-byte Twofish blocks.
  const std::string plain = randomBytes(48, 3);
  for (size_t n : {17u, 20u, 23u, 25u, 31u}) {
    // For n = 20, padded is 24 and four zero bytes are appended. For n = 25, padded is 32 and
    // seven zero bytes are appended.
    size_t padded = n <= 24 ? 24 : 32;
    std::string k = key.substr(0, n);
    EXPECT_EQ(toHex(ecbEncrypt(kTwofish, k, plain)),
              toHex(ecbEncrypt(kTwofish, k + std::string(padded - n, '\0'), plain)))
        << "key length " << n;
  }
}

// ---------------------------------------------------------------- both libraries

// Each cipher that OpenSSL and Crypto++ both have gives the same bytes from
// either, for every key length the engine accepts, in ECB and in CBC carried
// over two steps, both ways; RC4 the same key stream. The cipher table picks
// one library per cipher, and falls back to Crypto++ without OpenSSL's.
TEST(CipherLibraries, OpenSslAndCryptoppAgree) {
  using engine::CipherBackend;
  // Keys are prefixes of these bytes, and the CBC chain value is taken from offset 100. substr(0,
  // bytes) would quietly yield a shorter key if a cipher's maximum went past 256 bytes.
  const std::string material = randomBytes(256, 11);
  // 1024 bytes divides evenly into 128 blocks of 8 bytes or 64 blocks of 16, so no partial block
  // is left over.
  const std::string plain = randomBytes(1024, 12);
  const auto* in = reinterpret_cast<const uint8_t*>(plain.data());
  size_t compared = 0;
  for (const engine::CipherInfo& c : engine::kCiphers) {
    // Tries every whole-byte key length up to the cipher's maximum. Lengths keyBitsAccepted
    // rejects are skipped and never counted.
    for (size_t bytes = 1; bytes <= c.keyMaxBits / 8; ++bytes) {
      if (!engine::keyBitsAccepted(c.id, static_cast<int64_t>(bytes) * 8)) continue;
      const std::string key = material.substr(0, bytes);
      // SCOPED_TRACE adds the cipher and key length to every failure reported inside this
      // iteration.
      SCOPED_TRACE(std::string(c.name) + " key bytes " + std::to_string(key.size()));
      if (c.id == engine::kRC4) {
        auto ossl = engine::makeRc4With(CipherBackend::OpenSsl, key);
        // When OpenSSL cannot make RC4, this length is skipped uncounted, so the total at the end
        // falls short of 436.
        if (!ossl) continue;
        auto cpp = engine::makeRc4With(CipherBackend::Cryptopp, key);
        std::string a(plain.size(), '\0'), b(plain.size(), '\0');
        // The stream is processed in two calls, split at byte 333. Each library must therefore
        // carry its stream position across calls to match a single pass.
        for (auto [from, to] : {std::pair<size_t, size_t>{0, 333}, {333, plain.size()}}) {
          ossl->process(in + from, reinterpret_cast<uint8_t*>(a.data()) + from, to - from);
          cpp->process(in + from, reinterpret_cast<uint8_t*>(b.data()) + from, to - from);
        }
        EXPECT_EQ(toHex(a), toHex(b));
        ++compared;
        continue;
      }
      for (bool decrypt : {false, true}) {
        auto ossl = engine::makeBlockCipherWith(CipherBackend::OpenSsl, c.id, key, decrypt);
        // break, not continue: if OpenSSL lacks this cipher, both directions at this key length
        // are skipped and none is counted.
        if (!ossl) break;
        auto cpp = engine::makeBlockCipherWith(CipherBackend::Cryptopp, c.id, key, decrypt);
        // Wherever OpenSSL builds the cipher, Crypto++ is required to build it as well. ASSERT
        // ends the test rather than dereferencing a null.
        ASSERT_TRUE(cpp);
        // process and cbc take a count of blocks, not bytes. blocks is 1024 / b, for example 128
        // when b is 8.
        const size_t b = ossl->blockBytes(), blocks = plain.size() / b;
        std::string ecbA(plain.size(), '\0'), ecbB = ecbA, cbcA = ecbA, cbcB = ecbA;
        // The ECB pass runs all blocks in one call.
        ossl->process(in, reinterpret_cast<uint8_t*>(ecbA.data()), blocks);
        cpp->process(in, reinterpret_cast<uint8_t*>(ecbB.data()), blocks);
        EXPECT_EQ(toHex(ecbA), toHex(ecbB)) << (decrypt ? "decrypting" : "encrypting");
        // The first b bytes from offset 100 serve as the starting chain. Each library gets its own
        // copy, because cbc receives the chain by pointer and the two are compared afterwards.
        std::string chainA = material.substr(100, b), chainB = chainA;
        // Blocks 0 to 2 go in the first call and the rest in the second, so the second call must
        // continue from the chain the first left behind.
        for (auto [from, to] : {std::pair<size_t, size_t>{0, 3}, {3, blocks}}) {
          ossl->cbc(in + from * b, reinterpret_cast<uint8_t*>(cbcA.data()) + from * b, to - from,
                    reinterpret_cast<uint8_t*>(chainA.data()));
          cpp->cbc(in + from * b, reinterpret_cast<uint8_t*>(cbcB.data()) + from * b, to - from,
                   reinterpret_cast<uint8_t*>(chainB.data()));
        }
        EXPECT_EQ(toHex(cbcA), toHex(cbcB)) << (decrypt ? "decrypting" : "encrypting");
        // The final chain values must match as well, so a further call would continue identically
        // in both libraries.
        EXPECT_EQ(toHex(chainA), toHex(chainB));
        // Counted once per direction. The 90 block-cipher key lengths give 2 × 90 = 180, and with
        // 256 RC4 lengths the total is 436.
        ++compared;
      }
    }
  }
  // AES (3 key lengths), Blowfish (56), CAST (12), DES (1), RC2 (16), Triple
  // DES (2) both ways and RC4 (256): 436 with OpenSSL's legacy provider.
  EXPECT_EQ(compared, 436u) << "OpenSSL's legacy provider is missing: the engine runs these ciphers on Crypto++";
}

// ---------------------------------------------------------------- TEA family

// Reference forms of the TEA family: 32-bit words in big-endian byte order,
// delta 0x9E3779B9.
namespace ref {

// Every reference form adds or subtracts this constant once per cycle, with wraparound modulo
// 2^32.
constexpr uint32_t kDelta = 0x9E3779B9u;

// Reads four bytes from position i as a big-endian word; for example, bytes 01 02 03 04 give
// 0x01020304. The unsigned char cast stops bytes of 0x80 or more from sign-extending into the
// upper bits. The caller must ensure i + 3 is inside s.
uint32_t load(const std::string& s, size_t i) {
  auto b = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i + k])); };
  return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}
// Bytes past the last multiple of four are dropped.
std::vector<uint32_t> words(const std::string& s) {
  std::vector<uint32_t> v(s.size() / 4);
  for (size_t i = 0; i < v.size(); ++i) v[i] = load(s, 4 * i);
  return v;
}
// Inverse of words: each word is written back high byte first.
std::string bytes(const std::vector<uint32_t>& v) {
  std::string s(v.size() * 4, '\0');
  for (size_t i = 0; i < v.size(); ++i)
    for (size_t k = 0; k < 4; ++k) s[4 * i + k] = static_cast<char>(v[i] >> (24 - 8 * k));
  return s;
}

// Corrected Block TEA over one block of n >= 2 words, 6 + 52/n cycles.
std::string xxtea(const std::string& key, const std::string& block, bool encrypt) {
  std::vector<uint32_t> v = words(block);
  const std::vector<uint32_t> k = words(key);
  const auto n = static_cast<uint32_t>(v.size());
  // Cycle count by block size: n = 2 gives 6 + 26 = 32, n = 3 gives 6 + 17 = 23, and n = 4 gives 6
  // + 13 = 19.
  uint32_t rounds = 6 + 52 / n;
  // z holds the word before the one being changed and y the word after it, cyclically. The key
  // word used depends on p and on e, which comes from the current sum.
  uint32_t y = 0, z = 0, sum = 0, e = 0, p = 0;
  auto mx = [&] { return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z)); };
  if (encrypt) {
    // Starting z at the last word lets the first word's update see its cyclic predecessor.
    z = v[n - 1];
    do {
      sum += kDelta;
      e = (sum >> 2) & 3;
      for (p = 0; p < n - 1; ++p) {
        y = v[p + 1];
        // The updated word becomes z for the next position.
        z = v[p] += mx();
      }
      y = v[0];
      // The last word wraps around and takes v[0] as its successor.
      z = v[n - 1] += mx();
    } while (--rounds);
  } else {
    // Decryption starts from the sum that encryption ended with, namely rounds times delta modulo
    // 2^32.
    sum = rounds * kDelta;
    y = v[0];
    do {
      e = (sum >> 2) & 3;
      // Walks the words backwards, undoing each update in the reverse of the encryption order.
      for (p = n - 1; p > 0; --p) {
        z = v[p - 1];
        y = v[p] -= mx();
      }
      z = v[n - 1];
      y = v[0] -= mx();
      // sum drops after each cycle, mirroring encryption, which raised it before.
      sum -= kDelta;
    } while (--rounds);
  }
  return bytes(v);
}

// XTEA; `published` selects the published update, otherwise the engine's
// other form: word += (sum + key word) ^ ((other >> 5) + other) ^ (other << 4).
std::string xtea(const std::string& key, const std::string& block, bool encrypt, uint32_t cycles, bool published) {
  const std::vector<uint32_t> k = words(key);
  uint32_t v0 = load(block, 0), v1 = load(block, 4);
  // o is the other half of the block and kw the chosen key word. The two forms combine the same
  // terms in a different order, so they give different words.
  auto f = [&](uint32_t o, uint32_t sum, uint32_t kw) -> uint32_t {
    if (published) return (((o << 4) ^ (o >> 5)) + o) ^ (sum + kw);
    return (sum + kw) ^ ((o >> 5) + o) ^ (o << 4);
  };
  if (encrypt) {
    uint32_t sum = 0;
    for (uint32_t i = 0; i < cycles; ++i) {
      // The first half takes its key word from the low bits of sum before delta is added. The
      // second half takes it from bits 11 and 12 after.
      v0 += f(v1, sum, k[sum & 3]);
      sum += kDelta;
      v1 += f(v0, sum, k[(sum >> 11) & 3]);
    }
  } else {
    // The wrapped end value of the sum; for example, 32 cycles give 0xC6EF3720.
    uint32_t sum = kDelta * cycles;
    for (uint32_t i = 0; i < cycles; ++i) {
      // Undoes the second half first, with the same sum and key word it was encrypted with.
      v1 -= f(v0, sum, k[(sum >> 11) & 3]);
      sum -= kDelta;
      v0 -= f(v1, sum, k[sum & 3]);
    }
  }
  return bytes({v0, v1});
}

// TEA whose key words are built from sign-extended key bytes.
std::string tea(const std::string& key, const std::string& block, bool encrypt, uint32_t cycles) {
  uint32_t k[4];
  for (size_t w = 0; w < 4; ++w) {
    auto s = [&](size_t i) {
      // The signed char, int32_t, uint32_t chain sign-extends, so a byte of 0x9a becomes
      // 0xFFFFFF9A.
      return static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(key[4 * w + i])));
    };
    // The shifted bytes are combined with XOR. For bytes below 0x80 this gives the plain
    // big-endian word, but a high byte's set upper bits flip the bytes above it: key bytes 34 56
    // 78 9a give 0xCBA9879A, not 0x3456789A.
    k[w] = ((((s(0) << 8) ^ s(1)) << 8 ^ s(2)) << 8) ^ s(3);
  }
  uint32_t v0 = load(block, 0), v1 = load(block, 4);
  if (encrypt) {
    uint32_t sum = 0;
    for (uint32_t i = 0; i < cycles; ++i) {
      // TEA adds delta before the cycle's updates, unlike XTEA, which adds it between the two
      // halves.
      sum += kDelta;
      v0 += ((v1 << 4) + k[0]) ^ (v1 + sum) ^ ((v1 >> 5) + k[1]);
      v1 += ((v0 << 4) + k[2]) ^ (v0 + sum) ^ ((v0 >> 5) + k[3]);
    }
  } else {
    uint32_t sum = kDelta * cycles;
    for (uint32_t i = 0; i < cycles; ++i) {
      v1 -= ((v0 << 4) + k[2]) ^ (v0 + sum) ^ ((v0 >> 5) + k[3]);
      v0 -= ((v1 << 4) + k[0]) ^ (v1 + sum) ^ ((v1 >> 5) + k[1]);
      // The reverse of encryption: sum drops only after both halves are undone.
      sum -= kDelta;
    }
  }
  return bytes({v0, v1});
}

}  // namespace ref

// Pins the reference forms to published values before they serve as the oracle for the engine
// below.
TEST(TeaReference, MatchesPublishedVectors) {
  const std::string zero(16, '\0');
  const std::string k1 = unhex("0123456712345678234567893456789a");
  const std::string k2 = unhex("000102030405060708090a0b0c0d0e0f");
  // Corrected Block TEA, zero key and data, n = 2
  EXPECT_EQ(toHex(ref::xxtea(zero, std::string(8, '\0'), true)), "053704AB575D8C80");
  // XTEA, 32 cycles
  EXPECT_EQ(toHex(ref::xtea(zero, unhex("0000000000000000"), true, 32, true)), "DEE9D4D8F7131ED9");
  EXPECT_EQ(toHex(ref::xtea(zero, unhex("0102030405060708"), true, 32, true)), "065C1B8975C6A816");
  EXPECT_EQ(toHex(ref::xtea(k1, unhex("0000000000000000"), true, 32, true)), "1FF9A0261AC64264");
  EXPECT_EQ(toHex(ref::xtea(k1, unhex("0102030405060708"), true, 32, true)), "8C67155B2EF91EAD");
  EXPECT_EQ(toHex(ref::xtea(k2, unhex("4142434445464748"), true, 32, true)), "497DF3D072612CB5");
  // TEA, 32 cycles (key bytes below 0x80, where sign extension changes nothing)
  EXPECT_EQ(toHex(ref::tea(zero, unhex("0000000000000000"), true, 32)), "41EA3A0A94BAA940");
  EXPECT_EQ(toHex(ref::tea(zero, unhex("0102030405060708"), true, 32)), "6A2F9CF3FCCF3C55");
}

// One engine configuration. Variant 0, 1 and 2 pick XXTEA, XTEA and TEA in teaReference, and the
// same numbers are written to the engine's TeaAlgorithm.
struct TeaCase {
  const char* name;
  int variant;    // TeaAlgorithm
  int xteaForm;   // XTEAAlgorithm
  // When 0, TeaRounds is not written and the reference assumes 64 cycles.
  int rounds;     // TeaRounds, 0 = default
  // When 0, BlockSize is not written and 8-byte blocks are used.
  int blockBits;  // BlockSize, 0 = default
};

std::ostream& operator<<(std::ostream& os, const TeaCase& c) { return os << c.name; }

// xxtea_rounds_ignored expects the engine to disregard TeaRounds, since ref::xxtea takes no cycle
// count. xtea_published_5 writes XTEAAlgorithm=7, which the reference treats as the published
// form, because any non-zero value selects it.
const TeaCase kTeaCases[] = {
    {"xxtea_64", 0, 0, 0, 0},
    {"xxtea_96", 0, 0, 0, 96},
    {"xxtea_128", 0, 0, 0, 128},
    {"xxtea_rounds_ignored", 0, 0, 7, 0},
    {"xtea_form0_default", 1, 0, 0, 0},
    {"xtea_form0_32", 1, 0, 32, 0},
    {"xtea_published_default", 1, 1, 0, 0},
    {"xtea_published_5", 1, 7, 5, 0},
    {"tea_default", 2, 0, 0, 0},
    {"tea_32", 2, 0, 32, 0},
};

std::string teaReference(const TeaCase& tc, const std::string& key, const std::string& block, bool encrypt) {
  // A rounds value of 0 means the engine's default, which this test expects to be 64 cycles.
  const uint32_t cycles = tc.rounds > 0 ? static_cast<uint32_t>(tc.rounds) : 64u;
  switch (tc.variant) {
    case 0:
      return ref::xxtea(key, block, encrypt);
    case 1:
      return ref::xtea(key, block, encrypt, cycles, tc.xteaForm != 0);
    default:
      return ref::tea(key, block, encrypt, cycles);
  }
}

class TeaFamily : public ::testing::TestWithParam<TeaCase> {};

TEST_P(TeaFamily, EngineMatchesReferenceBlockByBlock) {
  const TeaCase& tc = GetParam();
  // For example, a blockBits of 96 gives 12-byte blocks, which XXTEA runs over three words for 23
  // cycles.
  const size_t blockBytes = tc.blockBits ? static_cast<size_t>(tc.blockBits / 8) : 8;
  // keys with bytes above 0x7F, where the TEA key words differ from XTEA's
  const std::string keys[] = {unhex("0123456712345678234567893456789a"), unhex("fedcba9876543210f0e1d2c3b4a59687"),
                              randomBytes(16, 11)};
  // Three blocks, so that ECB block-by-block handling is checked rather than a single block.
  const std::string plain = randomBytes(blockBytes * 3, 5);
  for (const std::string& key : keys) {
    CipherHandle c;
    c.algorithm(kTEA);  // writing TeaAlgorithm while TEA is selected switches at once
    c.write("TeaAlgorithm=" + std::to_string(tc.variant));
    c.write("XTEAAlgorithm=" + std::to_string(tc.xteaForm));
    if (tc.rounds) c.write("TeaRounds=" + std::to_string(tc.rounds));
    if (tc.blockBits) c.write("BlockSize=" + std::to_string(tc.blockBits));
    c.mode(kECB);
    c.padding(kNone);
    c.key(key);
    std::string expected;
    // The expected output is built one block at a time, since ECB encrypts each block alone.
    for (size_t i = 0; i < plain.size(); i += blockBytes)
      expected += teaReference(tc, key, plain.substr(i, blockBytes), true);
    std::string cipher = c.encryptBlock(plain, true);
    EXPECT_EQ(toHex(cipher), toHex(expected)) << "key " << toHex(key);
    // Decryption must restore the plaintext under the same configuration.
    EXPECT_EQ(toHex(c.decryptBlock(cipher, true)), toHex(plain));
  }
}

// Test names come from TeaCase::name, which therefore uses only letters, digits and underscores,
// as gtest requires.
INSTANTIATE_TEST_SUITE_P(Forms, TeaFamily, ::testing::ValuesIn(kTeaCases),
                         [](const auto& p) { return std::string(p.param.name); });

// All cases run 32 rounds with XTEAAlgorithm=1. The TEA cases use an all-zero key, where sign
// extension changes nothing.
TEST(TeaFamilyEngine, PublishedVectorsWhereTheFormsCoincide) {
  struct Case {
    int variant;
    const char* key;
    const char* plain;
    const char* cipher;
  } cases[] = {
      {0, "00000000000000000000000000000000", "0000000000000000", "053704AB575D8C80"},
      {1, "00000000000000000000000000000000", "0000000000000000", "DEE9D4D8F7131ED9"},
      {1, "0123456712345678234567893456789a", "0102030405060708", "8C67155B2EF91EAD"},
      {1, "000102030405060708090a0b0c0d0e0f", "4142434445464748", "497DF3D072612CB5"},
      {2, "00000000000000000000000000000000", "0000000000000000", "41EA3A0A94BAA940"},
      {2, "00000000000000000000000000000000", "0102030405060708", "6A2F9CF3FCCF3C55"},
  };
  for (const auto& k : cases) {
    CipherHandle c;
    // selecting the variant before TEA itself is selected
    c.write("TeaAlgorithm=" + std::to_string(k.variant));
    c.write("XTEAAlgorithm=1");
    c.write("TeaRounds=32");
    c.algorithm(kTEA);
    c.mode(kECB);
    c.padding(kNone);
    c.key(unhex(k.key));
    EXPECT_EQ(toHex(c.encryptBlock(unhex(k.plain), true)), k.cipher) << "variant " << k.variant;
  }
}

TEST(TeaFamilyEngine, TeaKeyBytesAreSignExtended) {
  // With a key byte of 0x80 or more TEA differs from the published form.
  const std::string key = unhex("0123456712345678234567893456789a");
  CipherHandle c;
  c.algorithm(kTEA);
  c.write("TeaAlgorithm=2");
  c.write("TeaRounds=32");
  c.mode(kECB);
  c.padding(kNone);
  c.key(key);
  std::string out = c.encryptBlock(std::string(8, '\0'), true);
  EXPECT_EQ(toHex(out), toHex(ref::tea(key, std::string(8, '\0'), true, 32)));
  // Key bytes such as 0x9a are sign-extended, so the engine's output must differ from the
  // published TEA value for this key.
  EXPECT_NE(toHex(out), "34E943B0900F5DCB");  // the published TEA value for this key
}

}  // namespace
}  // namespace halvane::test
