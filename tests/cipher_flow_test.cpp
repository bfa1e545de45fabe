// Whole-input and block-wise data flow of the cipher engine: modes, padding,
// hexadecimal text, files, progress, the IV prefix, agreement with OpenSSL
// (library and command line), every size at the edges of the engine's chunks
// and buffers, and inputs past 2^31 and 2^32 bytes.
#include "engine/engine_core.h"
#include "engine/hex.h"
#include "engine/hvcipher.h"
#include "support/cipher_test_util.h"
#include "support/pipe_drain.h"
#include "support/read_fault.h"
#include "support/sanitizers.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace halvane::test {
namespace {

namespace fs = std::filesystem;

// A fixed AES-256 key and IV, so the engine's output can be recomputed with OpenSSL.
const std::string kKey256 = unhex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::string kIv128 = unhex("000102030405060708090a0b0c0d0e0f");

// ---------------------------------------------------------------- lengths and determinism

TEST(CipherFlow, EmptyInputEncryptsToOnePaddingBlock) {
  // For each algorithm, an empty input with a password must give exactly one block of output, and
  // twice that many characters in hex, since each byte becomes two digits.
  for (int algo = 0; algo < kAlgoCount; ++algo) {
    SCOPED_TRACE(kAlgoNames[algo]);
    CipherHandle c;
    c.algorithm(algo);
    c.password("pw");
    EXPECT_EQ(c.encryptMessage("").size(), static_cast<size_t>(kBlockBytes[algo]));
    EXPECT_EQ(c.setInt(HALVANE_CIPHER_USEHEX, 1), 0);
    EXPECT_EQ(c.encryptMessage("").size(), static_cast<size_t>(2 * kBlockBytes[algo]));
  }
}

// A prior encryption leaves an output behind, and decrypting an empty input must clear it in every
// case. RC4 accepts the empty input with 0; every block cipher returns 112 with the given text.
TEST(CipherFlow, EmptyInputDecryptFailsExceptWithRc4) {
  for (int algo = 0; algo < kAlgoCount; ++algo) {
    SCOPED_TRACE(kAlgoNames[algo]);
    CipherHandle c;
    c.algorithm(algo);
    c.password("pw");
    c.encryptMessage("leaves an output behind");
    std::string out;
    int rc = c.runMessage(HALVANE_CIPHER_DECRYPT, "", out);
    if (algo == kRC4) {
      EXPECT_EQ(rc, 0);
    } else {
      EXPECT_EQ(rc, 112);
      EXPECT_EQ(c.lastText(), "Input cannot be empty.");
    }
    EXPECT_EQ(c.getBytes(HALVANE_CIPHER_OUTPUTMESSAGE), "");
  }
}

// Under AES-CBC, 16 bytes of input give 32 bytes of output. Decrypted by OpenSSL without padding
// removal, the second block is sixteen bytes of 0x10, a whole PKCS7 block.
TEST(CipherFlow, SixteenBytesUnderAesGiveTwoBlocksTheSecondAllPadding) {
  CipherHandle c;
  c.password("pw");
  const std::string plain = "0123456789ABCDEF";
  std::string cipher = c.encryptMessage(plain);
  ASSERT_EQ(cipher.size(), 32u);
  std::string raw =
      evpRun(EVP_aes_256_cbc(), false, c.getBytes(HALVANE_CIPHER_KEY), c.getBytes(HALVANE_CIPHER_IV), cipher);
  EXPECT_EQ(raw, plain + std::string(16, '\x10'));
}

// With a password, both key and IV are derived, so two handles, and two runs on one handle, must
// give identical bytes.
TEST(CipherFlow, SamePasswordGivesTheSameCipherTextForEveryAlgorithm) {
  const std::string plain = randomBytes(1000, 21);
  for (int algo = 0; algo < kAlgoCount; ++algo) {
    CipherHandle a, b;
    for (CipherHandle* c : {&a, &b}) {
      c->algorithm(algo);
      c->password("same password");
    }
    std::string first = a.encryptMessage(plain);
    EXPECT_EQ(toHex(first), toHex(b.encryptMessage(plain))) << kAlgoNames[algo];
    EXPECT_EQ(toHex(first), toHex(a.encryptMessage(plain))) << kAlgoNames[algo] << " again on one instance";
  }
}

// Every algorithm, mode and padding: encrypt, check the length, decrypt.
class RoundTrip : public ::testing::TestWithParam<int> {};

// Only CBC and ECB take a padding; the other modes run once, with the kPKCS7 value. RC4 runs only
// in the default combination. Lengths: without padding, multiples of 32 fit both 8- and 16-byte
// blocks, and CTS needs more than one block.
TEST_P(RoundTrip, AllModesAndPaddings) {
  const int algo = GetParam();
  const auto b = static_cast<size_t>(kBlockBytes[algo]);
  for (int mode = kCBC; mode <= kCTS; ++mode) {
    const bool padded = mode == kCBC || mode == kECB;
    for (int pad = kPKCS7; pad <= kISO10126; ++pad) {
      if (!padded && pad != kPKCS7) continue;
      if (algo == kRC4 && (mode != kCBC || pad != kPKCS7)) continue;
      std::vector<size_t> lengths;
      if (algo == kRC4)
        lengths = {1, 16, 17, 1000};
      else if (padded && pad == kNone)
        lengths = {32, 64};
      else if (mode == kCTS)
        lengths = {17, 33, 100};
      else
        lengths = {1, 15, 16, 17, 100};
      for (size_t n : lengths) {
        SCOPED_TRACE("mode " + std::to_string(mode) + " padding " + std::to_string(pad) + " length " +
                     std::to_string(n));
        // The seed depends on length and mode, so each combination gets different data.
        std::string plain = randomBytes(n, static_cast<uint32_t>(n + 100 * mode));
        // The last byte is set to 'z' so that zero padding, which strips trailing zeros, still
        // restores the text exactly.
        plain.back() = 'z';  // zero padding cannot restore trailing zero bytes
        CipherHandle c;
        c.algorithm(algo);
        c.mode(mode);
        c.padding(pad);
        c.password("round trip");
        std::string cipher = c.encryptMessage(plain);
        size_t expected = n;
        // A padded block mode always adds 1..b bytes. Example with b = 16: n = 15 gives 16, and n
        // = 16 gives 32.
        if (algo != kRC4 && padded && pad != kNone) expected = (n / b + 1) * b;
        EXPECT_EQ(cipher.size(), expected);
        // ISO 10126 fills with random bytes, so only the other paddings must repeat byte for byte.
        if (pad != kISO10126) {
          CipherHandle again;
          again.algorithm(algo);
          again.mode(mode);
          again.padding(pad);
          again.password("round trip");
          EXPECT_EQ(toHex(again.encryptMessage(plain)), toHex(cipher));
        }
        EXPECT_EQ(toHex(c.decryptMessage(cipher)), toHex(plain));
      }
    }
  }
}

// Test names come from kAlgoNames.
INSTANTIATE_TEST_SUITE_P(Algorithms, RoundTrip, ::testing::Range(0, kAlgoCount),
                         [](const auto& p) { return std::string(kAlgoNames[p.param]); });

// ---------------------------------------------------------------- padding

TEST(CipherPadding, BytesAddedOnEncryption) {
  struct Case {
    int pad;
    size_t n;
    std::string tail;
  };
  // Expected bytes added behind the plain text, seen by decrypting the ECB output with OpenSSL,
  // which removes nothing. Example: PKCS7 with 5 bytes adds eleven bytes of 0x0B, and with 16
  // bytes adds a whole block of 0x10.
  const Case table[] = {
      {kPKCS7, 5, std::string(11, '\x0B')},
      {kPKCS7, 16, std::string(16, '\x10')},
      {kZeros, 5, std::string(11, '\0')},
      {kZeros, 16, std::string(16, '\0')},
      {kANSIX923, 5, std::string(10, '\0') + '\x0B'},
      {kANSIX923, 16, std::string(15, '\0') + '\x10'},
      {kNone, 16, ""},
      {kNone, 32, ""},
  };
  for (const Case& tc : table) {
    SCOPED_TRACE("padding " + std::to_string(tc.pad) + " length " + std::to_string(tc.n));
    const std::string plain = std::string(tc.n, 'p');
    CipherHandle c;
    c.mode(kECB);
    c.padding(tc.pad);
    c.key(kKey256);
    std::string raw = evpRun(EVP_aes_256_ecb(), false, kKey256, "", c.encryptMessage(plain));
    EXPECT_EQ(toHex(raw), toHex(plain + tc.tail));
  }
  // ISO 10126: random filler, then the count
  for (size_t n : {5u, 16u}) {
    CipherHandle c;
    c.mode(kECB);
    c.padding(kISO10126);
    c.key(kKey256);
    std::string raw = evpRun(EVP_aes_256_ecb(), false, kKey256, "", c.encryptMessage(std::string(n, 'p')));
    // 16 - n % 16 gives 11 for n = 5 and 16 for n = 16. Only the count byte and the data are
    // checked, since the filler is random.
    const size_t added = 16 - n % 16;
    ASSERT_EQ(raw.size(), n + added);
    EXPECT_EQ(static_cast<size_t>(static_cast<unsigned char>(raw.back())), added);
    EXPECT_EQ(raw.substr(0, n), std::string(n, 'p'));
  }
}

TEST(CipherPadding, LastBlockCheckOnDecryption) {
  // Last plain blocks ending in the given bytes (the rest filler), encrypted
  // without padding and then decrypted with a counting padding.
  struct Case {
    int algo;
    int pad;
    const char* tail;  // hex of the block's last bytes
    int removed;       // -1: 2004
  };
  const Case table[] = {
      // a count of 0 or above the block length, for every counting padding
      {kAES, kPKCS7, "00", -1},
      {kAES, kPKCS7, "11", -1},
      {kAES, kPKCS7, "FF", -1},
      {kAES, kANSIX923, "00", -1},
      {kAES, kANSIX923, "11", -1},
      {kAES, kISO10126, "00", -1},
      {kAES, kISO10126, "11", -1},
      {kAES, kISO10126, "80", -1},
      {kBlowfish, kPKCS7, "09", -1},
      {kBlowfish, kISO10126, "09", -1},
      // PKCS7: every pad byte equals the count
      {kAES, kPKCS7, "01", 1},
      {kAES, kPKCS7, "0505050505", 5},
      {kAES, kPKCS7, "0405050505", -1},  // the farthest pad byte is wrong
      {kAES, kPKCS7, "0505050605", -1},  // the nearest one is
      {kAES, kPKCS7, "0000000005", -1},  // an X9.23 pad is no PKCS7 pad
      {kAES, kPKCS7, "10101010101010101010101010101010", 16},
      {kAES, kPKCS7, "11101010101010101010101010101010", -1},
      {kBlowfish, kPKCS7, "0808080808080808", 8},
      {kBlowfish, kPKCS7, "0807080808080808", -1},
      // ANSI X9.23: zero bytes, then the count
      {kAES, kANSIX923, "01", 1},
      {kAES, kANSIX923, "0000000005", 5},
      {kAES, kANSIX923, "0000010005", -1},  // a non-zero filler
      {kAES, kANSIX923, "0505050505", -1},
      {kAES, kANSIX923, "00000000000000000000000000000010", 16},
      {kAES, kANSIX923, "01000000000000000000000000000010", -1},
      {kBlowfish, kANSIX923, "0000000000000008", 8},
      // ISO 10126: any filler, then the count
      {kAES, kISO10126, "01", 1},
      {kAES, kISO10126, "A1B2C3D405", 5},
      {kAES, kISO10126, "0505050505", 5},
      {kAES, kISO10126, "9F8E7D6C5B4A39281706F5E4D3C2B110", 16},
      {kBlowfish, kISO10126, "FFFFFFFFFFFFFF08", 8},
  };
  // Each case is two blocks: a random one, then filler 'x' ending in the given bytes. It is
  // encrypted without padding and decrypted with the padding under test. Example: AES with tail
  // 0505050505 gives 16 + 11 + 5 bytes; PKCS7 removes 5 and leaves 27.
  for (const Case& tc : table) {
    SCOPED_TRACE(std::string(kAlgoNames[tc.algo]) + " padding " + std::to_string(tc.pad) + " tail " + tc.tail);
    const auto b = static_cast<size_t>(kBlockBytes[tc.algo]);
    const std::string tail = unhex(tc.tail);
    std::string plain = randomBytes(b, 5) + std::string(b - tail.size(), 'x') + tail;
    CipherHandle c;
    c.algorithm(tc.algo);
    c.mode(kECB);
    c.password("padding table");
    c.padding(kNone);
    const std::string cipher = c.encryptMessage(plain);
    c.padding(tc.pad);
    std::string out;
    int rc = c.runMessage(HALVANE_CIPHER_DECRYPT, cipher, out);
    // A refused pad gives 2004 with an empty last text.
    if (tc.removed < 0) {
      EXPECT_EQ(rc, 2004);
      EXPECT_EQ(c.lastText(), "");
    } else {
      ASSERT_EQ(rc, 0);
      EXPECT_EQ(toHex(out), toHex(plain.substr(0, plain.size() - static_cast<size_t>(tc.removed))));
    }
  }
}

// Zero padding strips every trailing zero of the last block, the data's own four included. "data"
// plus 4 zeros is 8 bytes, padded to 16, and decrypts to "data".
TEST(CipherPadding, ZerosRemovesEveryTrailingZeroOfTheLastBlock) {
  const std::string plain = std::string("data") + std::string(4, '\0');  // ends with zero bytes of its own
  CipherHandle c;
  c.mode(kECB);
  c.key(kKey256);
  c.padding(kZeros);
  std::string cipher = c.encryptMessage(plain);
  EXPECT_EQ(cipher.size(), 16u);
  EXPECT_EQ(c.decryptMessage(cipher), "data");
  // none removes nothing
  c.padding(kNone);
  // Without padding removal, all 16 decrypted bytes come back: the 8 plain bytes and the 8 zeros
  // added.
  EXPECT_EQ(c.decryptMessage(cipher), plain + std::string(8, '\0'));
}

// Without padding, a 5-byte input is refused at encryption with 2003 and an empty last text.
TEST(CipherPadding, NoneWithAPartBlockFails) {
  CipherHandle c;
  c.padding(kNone);
  c.password("pw");
  std::string out;
  EXPECT_EQ(c.runMessage(HALVANE_CIPHER_ENCRYPT, "12345", out), 2003);
  EXPECT_EQ(c.lastText(), "");
}

// ---------------------------------------------------------------- modes against OpenSSL

TEST(CipherModes, AesModesMatchOpenSsl) {
  // OFB and CFB add no padding, so their output is as long as the input. ECB takes no IV on the
  // OpenSSL side.
  struct {
    int mode;
    const EVP_CIPHER* cipher;
    bool pad;
  } cases[] = {{kCBC, EVP_aes_256_cbc(), true},
               {kECB, EVP_aes_256_ecb(), true},
               {kOFB, EVP_aes_256_ofb(), false},
               {kCFB, EVP_aes_256_cfb128(), false}};
  for (const auto& tc : cases) {
    for (size_t n : {1u, 15u, 16u, 17u, 33u, 1001u}) {
      SCOPED_TRACE("mode " + std::to_string(tc.mode) + " length " + std::to_string(n));
      const std::string plain = randomBytes(n, static_cast<uint32_t>(n));
      CipherHandle c;
      c.mode(tc.mode);
      c.key(kKey256);
      c.iv(kIv128);
      std::string cipher = c.encryptMessage(plain);
      EXPECT_EQ(toHex(cipher), toHex(evpRun(tc.cipher, true, kKey256, tc.mode == kECB ? "" : kIv128, plain, tc.pad)));
      EXPECT_EQ(toHex(c.decryptMessage(cipher)), toHex(plain));
    }
  }
}

// CBC-CS3: CBC up to the last whole block X, then the zero-padded final part
// P chained after X gives Y; the output ends with Y and the first |P| bytes of X.
std::string cbcCs3(const std::string& key, const std::string& iv, const std::string& plain) {
  const size_t b = 16;
  // r is the length of the final part, 1..b. Example: 20 bytes give r = 20 - 16 * (19 / 16) = 4,
  // and 32 bytes give r = 16, so an exact multiple keeps a whole final part.
  const size_t r = plain.size() - b * ((plain.size() - 1) / b);  // 1..b
  const size_t whole = plain.size() - r;                         // includes the last whole block
  std::string chain = iv, out;
  for (size_t i = 0; i < whole; i += b) {
    std::string blk = plain.substr(i, b);
    for (size_t k = 0; k < b; ++k) blk[k] = static_cast<char>(blk[k] ^ chain[k]);
    chain = evpRun(EVP_aes_256_ecb(), true, key, "", blk);
    out += chain;
  }
  const std::string x = chain;
  std::string last = plain.substr(whole) + std::string(b - r, '\0');
  for (size_t k = 0; k < b; ++k) last[k] = static_cast<char>(last[k] ^ x[k]);
  const std::string y = evpRun(EVP_aes_256_ecb(), true, key, "", last);
  // X is dropped from the CBC output because only its first r bytes appear, and only at the end.
  // Example with 20 bytes: out shrinks from X to empty, and the result is Y followed by 4 bytes of
  // X, 20 bytes in all.
  out.resize(out.size() - b);
  return out + y + x.substr(0, r);
}

TEST(CipherModes, CtsIsCbcCs3) {
  // Lengths 17..48 take every final-part length from 1 to 16, twice.
  for (size_t n = 17; n <= 48; ++n) {
    SCOPED_TRACE("length " + std::to_string(n));
    const std::string plain = randomBytes(n, static_cast<uint32_t>(n));
    CipherHandle c;
    c.mode(kCTS);
    c.key(kKey256);
    c.iv(kIv128);
    std::string cipher = c.encryptMessage(plain);
    EXPECT_EQ(toHex(cipher), toHex(cbcCs3(kKey256, kIv128, plain)));
    EXPECT_EQ(toHex(c.decryptMessage(cipher)), toHex(plain));
  }
}

// One block or less is refused in both directions with 2007 and an empty last text.
TEST(CipherModes, CtsNeedsMoreThanOneBlock) {
  for (size_t n : {1u, 15u, 16u}) {
    for (int method : {HALVANE_CIPHER_ENCRYPT, HALVANE_CIPHER_DECRYPT}) {
      CipherHandle c;
      c.mode(kCTS);
      c.password("pw");
      std::string out;
      EXPECT_EQ(c.runMessage(method, std::string(n, 'a'), out), 2007) << n;
      EXPECT_EQ(c.lastText(), "");
    }
  }
}

// ---------------------------------------------------------------- hexadecimal text

TEST(CipherHex, OutputIsUpperCaseHexOfTheBytes) {
  // Hex output must contain only upper-case digits and equal the byte output's hex. Decryption
  // then accepts the lower-case form as well as the original.
  const std::string plain = randomBytes(777, 4);
  CipherHandle bytes, hex;
  for (CipherHandle* c : {&bytes, &hex}) c->password("pw");
  EXPECT_EQ(hex.setInt(HALVANE_CIPHER_USEHEX, 1), 0);
  std::string text = hex.encryptMessage(plain);
  EXPECT_EQ(text.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_EQ(text, toHex(bytes.encryptMessage(plain)));

  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char ch) { return static_cast<char>(std::tolower(ch)); });
  EXPECT_EQ(hex.decryptMessage(lower), plain);
  EXPECT_EQ(hex.decryptMessage(text), plain);
}

TEST(CipherHex, DecoderCarriesADigitAcrossAnySplit) {
  const std::string text = "\r\n0a1B 2c\t3D\r\n4e 5F\n";
  const std::string bytes = unhex("0A1B2C3D4E5F");
  const auto* in = reinterpret_cast<const uint8_t*>(text.data());
  // Every pair of split points i <= j, empty pieces included, feeds the text in three calls. The
  // blanks (CR, LF, space, tab) and mixed case must still give the same six bytes with no digit
  // left over.
  for (size_t i = 0; i <= text.size(); ++i) {
    for (size_t j = i; j <= text.size(); ++j) {
      SCOPED_TRACE("split at " + std::to_string(i) + " and " + std::to_string(j));
      engine::HexDecoder d;
      // Decoded bytes never outnumber the text's characters, so the text's length is enough room.
      std::string out(text.size(), '\0');
      auto* o = reinterpret_cast<uint8_t*>(out.data());
      size_t n = d.feed(in, i, o);
      n += d.feed(in + i, j - i, o + n);
      n += d.feed(in + j, text.size() - j, o + n);
      out.resize(n);
      EXPECT_EQ(toHex(out), toHex(bytes));
      EXPECT_TRUE(d.even());
    }
  }
  // "AB C" gives one byte and holds the C; "\nD" completes 0xCD. A vertical tab is not a blank
  // here, so the last feed is refused with kInvalid.
  engine::HexDecoder odd;
  uint8_t out[4];
  EXPECT_EQ(odd.feed(reinterpret_cast<const uint8_t*>("AB C"), 4, out), 1u);
  EXPECT_FALSE(odd.even());
  EXPECT_EQ(odd.feed(reinterpret_cast<const uint8_t*>("\nD"), 2, out), 1u);
  EXPECT_EQ(out[0], 0xCD);
  EXPECT_TRUE(odd.even());
  EXPECT_EQ(odd.feed(reinterpret_cast<const uint8_t*>("EF\vAB"), 5, out), engine::HexDecoder::kInvalid);
}

// The vector decoders against the pairwise one: the same bytes, the same
// refusals, the same digit left open, for every kind this processor runs.
class HexDecoderKinds : public ::testing::TestWithParam<engine::HexDecoder::Kind> {
 protected:
  void SetUp() override {
    // A kind the processor lacks is skipped, not failed.
    if (!engine::HexDecoder::available(GetParam())) GTEST_SKIP() << "not on this processor";
  }
  // `text` fed in pieces split at `splits` (ascending), to the kind under
  // test and to the pairwise decoder; both outcomes must be alike.
  static void same(std::string_view text, const std::vector<size_t>& splits = {}) {
    engine::HexDecoder fast, scalar;
    std::string a(text.size() + 2, '\0'), b = a;
    size_t na = 0, nb = 0, from = 0;
    const auto* in = reinterpret_cast<const uint8_t*>(text.data());
    std::vector<size_t> ends = splits;
    ends.push_back(text.size());
    for (size_t to : ends) {
      // Each piece goes to the vector kind under test and to feedScalar, and their results must
      // match piece by piece.
      const size_t ra = fast.feedUsing(GetParam(), in + from, to - from, reinterpret_cast<uint8_t*>(a.data()) + na);
      const size_t rb = scalar.feedScalar(in + from, to - from, reinterpret_cast<uint8_t*>(b.data()) + nb);
      ASSERT_EQ(ra, rb) << "piece " << from << ".." << to;
      // After a refusal, which both must agree on, the test stops; bytes written before it are not
      // compared.
      if (rb == engine::HexDecoder::kInvalid) return;
      na += ra;
      nb += rb;
      from = to;
    }
    EXPECT_EQ(toHex(a.substr(0, na)), toHex(b.substr(0, nb)));
    EXPECT_EQ(fast.even(), scalar.even());
  }
};

TEST_P(HexDecoderKinds, Cases) {
  // 200 upper-case digits. The cases sit at 31..33 and 63..65 digits, and the single splits at 1,
  // 31, 33 and 64 cut pieces at and beside those lengths.
  const std::string digits = toHex(randomBytes(100, 21));  // 200 digits
  std::string lower = digits;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
  const std::string allDigits = "0123456789abcdefABCDEF0123456789abcdefABCDEF0123456789abcdefABCDEF";
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"31 digits", digits.substr(0, 31)},
      {"32 digits", digits.substr(0, 32)},
      {"33 digits", digits.substr(0, 33)},
      {"63 digits", digits.substr(0, 63)},
      {"64 digits", digits.substr(0, 64)},
      {"65 digits", digits.substr(0, 65)},
      {"200 digits", digits},
      {"lower case", lower},
      {"every digit form", allDigits + allDigits},
      {"lines of 64", digits.substr(0, 64) + "\r\n" + digits.substr(64, 64) + "\n" + digits.substr(128)},
      {"lines of 76", digits.substr(0, 76) + "\n" + digits.substr(76, 76) + "\n" + digits.substr(152)},
      {"odd run then blank", digits.substr(0, 65) + " " + digits.substr(65)},
      {"blanks everywhere", " " + digits.substr(0, 40) + "\t\t" + digits.substr(40, 1) + " " + digits.substr(41)},
      {"letter after F", digits.substr(0, 40) + "G" + digits.substr(40)},
      {"letter before a", digits.substr(0, 100) + "`" + digits.substr(100)},
      {"slash and colon", digits.substr(0, 50) + "/" + digits.substr(50, 50) + ":" + digits.substr(100)},
      {"zero byte", digits.substr(0, 70) + std::string(1, '\0') + digits.substr(70)},
      {"high byte", digits.substr(0, 33) + "\xC6" + digits.substr(33)},
      {"vertical tab", digits.substr(0, 64) + "\v" + digits.substr(64)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    same(c.text);
    for (size_t split : {size_t{1}, size_t{31}, size_t{33}, size_t{64}})
      if (split < c.text.size()) same(c.text, {split});
  }
}

// Every byte that is not a digit, at every position of a text that spans two
// of the widest vectors and a tail.
TEST_P(HexDecoderKinds, EveryOtherByteAtEveryPosition) {
  // 140 digits. Each of the 256 byte values that is not a hex digit replaces each position in
  // turn. The test stops at the first failure so one fault does not print thousands of messages.
  const std::string digits = toHex(randomBytes(70, 22));
  for (int byte = 0; byte < 256; ++byte) {
    if (std::isxdigit(byte)) continue;
    SCOPED_TRACE("byte " + std::to_string(byte));
    for (size_t at = 0; at < digits.size(); ++at) {
      std::string text = digits;
      text[at] = static_cast<char>(byte);
      same(text);
      if (testing::Test::HasFailure()) return;
    }
  }
}

// Random texts: mostly digits with blanks, line ends and now and then a bad
// byte, fed in random pieces.
TEST_P(HexDecoderKinds, RandomTexts) {
  // A fixed seed keeps the rounds reproducible. Each character is a digit 96% of the time and a
  // blank or line end 3% of the time; the rest are any byte, which may still be a digit.
  std::mt19937 rng(23);
  const std::string pool = "0123456789abcdefABCDEF";
  for (int round = 0; round < 2000; ++round) {
    std::string text(rng() % 400, '0');
    for (char& ch : text) {
      const unsigned pick = rng() % 1000;
      ch = pick < 960 ? pool[rng() % pool.size()] : pick < 990 ? " \t\r\n"[rng() % 4] : static_cast<char>(rng() % 256);
    }
    std::vector<size_t> splits;
    // Up to three ascending splits, each 1..size/2 beyond the last, ending when one would reach
    // the end of the text.
    for (size_t at = 0; text.size() > 1 && splits.size() < 3;) {
      at += 1 + rng() % (text.size() / 2);
      if (at >= text.size()) break;
      splits.push_back(at);
    }
    SCOPED_TRACE("round " + std::to_string(round));
    same(text, splits);
    if (testing::Test::HasFailure()) return;
  }
}

// Both vector kinds are listed; SetUp skips the one the processor lacks.
INSTANTIATE_TEST_SUITE_P(All, HexDecoderKinds,
                         ::testing::Values(engine::HexDecoder::Kind::Ssse3, engine::HexDecoder::Kind::Avx2),
                         [](const auto& info) {
                           return info.param == engine::HexDecoder::Kind::Avx2 ? "Avx2" : "Ssse3";
                         });

// Hexadecimal cipher text of more than one 262144-character chunk, altered in
// the ways pasted or saved text is; decrypted as a message and as a file.
class CipherHexInput : public ::testing::Test {
 protected:
  // Characters of text in one input chunk.
  static constexpr size_t kChunk = 262144;
  void SetUp() override {
    ASSERT_TRUE(dir_.ok());
    // 140000 bytes are 8750 whole AES blocks, so PKCS7 adds a full block, giving 140016 bytes and
    // 280032 hex characters, more than one chunk.
    plain_ = randomBytes(140000, 12);
    CipherHandle enc;
    enc.password("hex input");
    ASSERT_EQ(enc.setInt(HALVANE_CIPHER_USEHEX, 1), 0);
    hex_ = enc.encryptMessage(plain_);
    ASSERT_EQ(hex_.size(), 2u * 140016u);
  }
  std::string plain_, hex_;
  TempDir dir_;
};

TEST_F(CipherHexInput, DecodingRules) {
  // `s` is taken by value, so each case gets its own altered copy.
  auto insert = [](std::string s, size_t at, std::string_view what) { return s.insert(at, what); };
  auto wrap = [](const std::string& s, size_t columns, std::string_view end) {
    std::string out;
    for (size_t i = 0; i < s.size(); i += columns) (out += s.substr(i, columns)) += end;
    return out;
  };
  const std::string& h = hex_;
  std::string lower = h;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char ch) { return static_cast<char>(std::tolower(ch)); });
  // Blanks lead the text, and one of space, tab, CR, LF follows every digit in turn.
  std::string spaced = "\r\n \t";
  for (size_t i = 0; i < h.size(); ++i) (spaced += h[i]) += " \t\r\n"[i % 4];
  struct Case {
    const char* name;
    std::string text;
    int code;
  };
  // Only space, tab, CR and LF may sit between digits. A zero byte, letters past F, a 0x prefix,
  // VT, FF, no-break spaces and an odd digit count all give 2003, wherever they stand relative to
  // the chunk edge. One inserted character at offset 1 shifts every pair by one, so the chunk
  // boundary at 262144 cuts a pair in two.
  const Case table[] = {
      {"as written", h, 0},
      {"lower case", lower, 0},
      {"line end after the text", h + "\r\n", 0},
      {"whitespace everywhere", spaced, 0},
      {"CRLF-wrapped at 64 columns", wrap(h, 64, "\r\n"), 0},
      {"LF-wrapped at 76 columns", wrap(h, 76, "\n"), 0},
      {"whitespace straddling the chunk boundary", insert(h, kChunk - 4, " \t\r\n  \r\n"), 0},
      {"pair split across two chunks by a blank", insert(h, kChunk - 1, " "), 0},
      {"every pair straddles a chunk boundary", insert(h, 1, "\n"), 0},
      {"a whole chunk of blanks inside", insert(h, kChunk, std::string(kChunk, ' ')), 0},
      {"leading zero byte", std::string(1, '\0') + h, 2003},
      {"zero byte inside", insert(h, 1000, std::string(1, '\0')), 2003},
      {"zero byte at the end", h + std::string(1, '\0'), 2003},
      {"zero byte after the first chunk", insert(h, kChunk + 2, std::string(1, '\0')), 2003},
      {"letter G", insert(h, 500, "G"), 2003},
      {"0x prefix", "0x" + h, 2003},
      {"vertical tab", insert(h, 64, "\v"), 2003},
      {"form feed", insert(h, 64, "\f"), 2003},
      {"no-break space (Latin-1)", insert(h, 64, "\xA0"), 2003},
      {"no-break space (UTF-8)", insert(h, 64, "\xC2\xA0"), 2003},
      {"odd digit count", h + "A", 2003},
      {"last digit missing", h.substr(0, h.size() - 1), 2003},
      {"odd digit then a line end", h + "A\r\n", 2003},
      {"only blanks and line ends", " \r\n\t\n", 2003},
      {"empty", "", 112},
  };
  for (const Case& tc : table) {
    // Each text is decrypted once as a message and once from a file; overwrite is set because
    // "out" is reused.
    for (bool viaFile : {false, true}) {
      SCOPED_TRACE(std::string(tc.name) + (viaFile ? " (file)" : " (message)"));
      CipherHandle c;
      c.password("hex input");
      ASSERT_EQ(c.setInt(HALVANE_CIPHER_USEHEX, 1), 0);
      std::string out;
      int rc;
      if (viaFile) {
        writeFile(dir_.path("in.hex"), tc.text);
        EXPECT_EQ(c.setBytes(HALVANE_CIPHER_INPUTFILE, dir_.path("in.hex")), 0);
        EXPECT_EQ(c.setBytes(HALVANE_CIPHER_OUTPUTFILE, dir_.path("out")), 0);
        EXPECT_EQ(c.setInt(HALVANE_CIPHER_OVERWRITE, 1), 0);
        rc = c.decrypt();
        if (rc == 0) out = readFile(dir_.path("out"));
      } else {
        rc = c.runMessage(HALVANE_CIPHER_DECRYPT, tc.text, out);
      }
      EXPECT_EQ(rc, tc.code);
      if (rc == 0) {
        EXPECT_TRUE(out == plain_);
      } else if (tc.code != 112) {
        EXPECT_EQ(c.lastText(), "");
      }
    }
  }
}

// ---------------------------------------------------------------- wrong algorithm or password

TEST(CipherFlow, BlowfishCipherTextDecryptedAsAesFails2003) {
  // 20 bytes under Blowfish give three 8-byte blocks. Those 24 bytes are one and a half AES
  // blocks, and decrypting them as AES must give 2003 with an empty last text.
  CipherHandle bf;
  bf.algorithm(kBlowfish);
  bf.password("pw");
  std::string cipher = bf.encryptMessage(std::string(20, 'x'));
  ASSERT_EQ(cipher.size(), 24u);
  CipherHandle aes;
  aes.password("pw");
  std::string out;
  EXPECT_EQ(aes.runMessage(HALVANE_CIPHER_DECRYPT, cipher, out), 2003);
  EXPECT_EQ(aes.lastText(), "");
}

// 22 plain bytes give two AES blocks of cipher text.
TEST(CipherFlow, WrongPassword) {
  CipherHandle enc;
  enc.password("correct horse");
  const std::string plain = "Halvane test plaintext";
  const std::string cipher = enc.encryptMessage(plain);
  ASSERT_EQ(cipher.size(), 32u);
  // Wrong passwords chosen for the end of the block they decrypt the last
  // cipher block to (checked first without padding). Of these only a last
  // byte of 1 makes a valid PKCS7 pad; before the full check all but the
  // first passed.
  struct Case {
    const char* password;
    const char* lastBytes;  // hex of the last two decrypted bytes
    int code;
  } table[] = {
      {"wrong367", "2301", 0},                                // count 1: passes, unreadable
      {"wrong199", "BC00", 2004},                             // count 0
      {"wrong15", "0002", 2004},                              // count 2 behind a zero byte (an X9.23 pad)
      {"w4", "2106", 2004},                                   // count 6 with other bytes before it
      {"wrong78", "0D05", 2004},  {"wrong39", "FA10", 2004},  // count 16
      {"wrong", "C1CC", 2004},                                // count 204
  };
  for (const Case& tc : table) {
    SCOPED_TRACE(tc.password);
    CipherHandle dec;
    dec.password(tc.password);
    dec.padding(kNone);
    // Decrypting first without padding shows the raw last bytes. The assertion makes sure each
    // password still produces the bytes its case was chosen for before the padding check is
    // judged.
    const std::string raw = dec.decryptMessage(cipher);
    ASSERT_EQ(toHex(raw.substr(30)), tc.lastBytes);
    dec.padding(kPKCS7);
    std::string out;
    EXPECT_EQ(dec.runMessage(HALVANE_CIPHER_DECRYPT, cipher, out), tc.code);
    if (tc.code == 0) {
      // A count of 1 removes one byte, leaving 31 bytes that do not contain the original text.
      EXPECT_EQ(out, raw.substr(0, 31));
      EXPECT_EQ(out.find(plain), std::string::npos);
    } else {
      EXPECT_EQ(dec.lastText(), "");
      // what was decrypted before the last block, nothing of the failed step
      EXPECT_EQ(toHex(dec.getBytes(HALVANE_CIPHER_OUTPUTMESSAGE)), toHex(raw.substr(0, 16)));
    }
  }
}

TEST(CipherFlow, NoCipherTextAfterDecoding) {
  // Hex text holding nothing but blanks and line ends: no encryption in a
  // padded block mode is that short, the other modes give an empty output.
  struct Case {
    int algo;
    int mode;
    int pad;
    int code;
  } table[] = {
      {kAES, kCBC, kPKCS7, 2003},    {kAES, kECB, kPKCS7, 2003},    {kAES, kCBC, kZeros, 2003},
      {kAES, kCBC, kANSIX923, 2003}, {kAES, kECB, kISO10126, 2003}, {kBlowfish, kCBC, kPKCS7, 2003},
      {kAES, kCBC, kNone, 0},        {kAES, kOFB, kPKCS7, 0},       {kAES, kCFB, kPKCS7, 0},
      {kAES, kCTS, kPKCS7, 2007},    {kRC4, kCBC, kPKCS7, 0},
  };
  for (const auto& tc : table) {
    SCOPED_TRACE(std::string(kAlgoNames[tc.algo]) + " mode " + std::to_string(tc.mode) + " padding " +
                 std::to_string(tc.pad));
    CipherHandle c;
    c.algorithm(tc.algo);
    c.mode(tc.mode);
    c.padding(tc.pad);
    c.password("pw");
    ASSERT_EQ(c.setInt(HALVANE_CIPHER_USEHEX, 1), 0);
    std::string out;
    EXPECT_EQ(c.runMessage(HALVANE_CIPHER_DECRYPT, "\r\n  \t\n", out), tc.code);
    if (tc.code != 0) {
      EXPECT_EQ(c.lastText(), "");
    }
    // In every case the earlier output is cleared, even when the call fails.
    EXPECT_EQ(c.getBytes(HALVANE_CIPHER_OUTPUTMESSAGE), "");
  }
  // Without hex: an input that is only the IV prefix holds no cipher text either.
  CipherHandle iv;
  iv.password("pw");
  iv.write("IncludeIV=1");
  // An empty plain text with IncludeIV gives 16 prefix bytes plus one 16-byte padding block.
  const std::string prefixed = iv.encryptMessage("");
  ASSERT_EQ(prefixed.size(), 32u);
  std::string out;
  // Exactly the prefix gives 2003, while an input shorter than the prefix gives 112 in the IV
  // prefix test below.
  EXPECT_EQ(iv.runMessage(HALVANE_CIPHER_DECRYPT, prefixed.substr(0, 16), out), 2003);
  // The block-wise form keeps its empty last call.
  CipherHandle blocks;
  blocks.password("pw");
  std::string piece = "not emptied";
  // The block-wise call takes an empty final piece with 0 and clears the output string it was
  // given.
  EXPECT_EQ(blocks.block(HALVANE_CIPHER_DECRYPTBLOCK, "", true, piece), 0);
  EXPECT_EQ(piece, "");
}

// ---------------------------------------------------------------- files

class CipherFiles : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.ok()); }
  std::string path(std::string_view name) const { return dir_.path(name); }
  // Input and output file names as byte strings.
  static void files(CipherHandle& c, const std::string& in, const std::string& out) {
    EXPECT_EQ(c.setBytes(HALVANE_CIPHER_INPUTFILE, in), 0);
    EXPECT_EQ(c.setBytes(HALVANE_CIPHER_OUTPUTFILE, out), 0);
  }
  TempDir dir_;
};

// 700001 bytes span three 262144-byte chunks. One handle encrypts and then decrypts its own file,
// with and without hex, and the encrypted file must equal a message handle's output.
TEST_F(CipherFiles, MultiChunkFileEqualsTheMessageOperationWithAndWithoutHex) {
  const std::string plain = randomBytes(700001, 8);
  writeFile(path("plain"), plain);
  for (int hex : {0, 1}) {
    SCOPED_TRACE(hex ? "hex" : "bytes");
    CipherHandle c;
    c.password("file password");
    EXPECT_EQ(c.setInt(HALVANE_CIPHER_USEHEX, hex), 0);
    files(c, path("plain"), path("enc"));
    EXPECT_EQ(c.setInt(HALVANE_CIPHER_OVERWRITE, 1), 0);
    ASSERT_EQ(c.encrypt(), 0) << c.lastText();
    std::string viaMessage;
    CipherHandle m;
    m.password("file password");
    EXPECT_EQ(m.setInt(HALVANE_CIPHER_USEHEX, hex), 0);
    viaMessage = m.encryptMessage(plain);
    EXPECT_EQ(readFile(path("enc")), viaMessage);
    files(c, path("enc"), path("dec"));
    ASSERT_EQ(c.decrypt(), 0) << c.lastText();
    EXPECT_EQ(readFile(path("dec")) == plain, true);
  }
}

TEST_F(CipherFiles, EveryCipherDecryptsItsOwnFilesWithAndWithoutHex) {
  for (int algo = 0; algo < kAlgoCount; ++algo) {
    const auto b = static_cast<size_t>(std::max(kBlockBytes[algo], 1));
    // The set drops duplicate sizes, so with a block of 1, b - 1 and b fall together with 0 and 1.
    for (size_t n : std::set<size_t>{0, 1, b - 1, b, 300001}) {
      const std::string plain = randomBytes(n, static_cast<uint32_t>(n + 7 * algo));
      writeFile(path("plain"), plain);
      for (int hex : {0, 1}) {
        SCOPED_TRACE(std::string(kAlgoNames[algo]) + " length " + std::to_string(n) + (hex ? " hex" : ""));
        CipherHandle c;
        c.algorithm(algo);
        c.password("own files");
        EXPECT_EQ(c.setInt(HALVANE_CIPHER_USEHEX, hex), 0);
        EXPECT_EQ(c.setInt(HALVANE_CIPHER_OVERWRITE, 1), 0);
        files(c, path("plain"), path("enc"));
        ASSERT_EQ(c.encrypt(), 0) << c.lastText();
        files(c, path("enc"), path("dec"));
        ASSERT_EQ(c.decrypt(), 0) << c.lastText();
        EXPECT_TRUE(readFile(path("dec")) == plain);
      }
    }
  }
}

// An existing output with Overwrite off gives 111 and leaves the file as it was. With Overwrite
// on, the 9-byte input gives one 16-byte AES block.
TEST_F(CipherFiles, ExistingOutputAndOverwrite) {
  writeFile(path("in"), "plaintext");
  writeFile(path("out"), "keep me");
  CipherHandle c;
  c.password("pw");
  files(c, path("in"), path("out"));
  EXPECT_EQ(c.encrypt(), 111);
  EXPECT_EQ(c.lastText(), "OutputFile already exists and Overwrite is False.");
  EXPECT_EQ(readFile(path("out")), "keep me");
  EXPECT_EQ(c.setInt(HALVANE_CIPHER_OVERWRITE, 2), 0);  // any non-zero value is true
  EXPECT_EQ(c.encrypt(), 0);
  EXPECT_EQ(readFile(path("out")).size(), 16u);
}

// A missing input gives 4 and creates no output file.
TEST_F(CipherFiles, MissingInputCreatesNoOutput) {
  CipherHandle c;
  c.password("pw");
  files(c, path("missing"), path("out"));
  EXPECT_EQ(c.encrypt(), 4);
  EXPECT_EQ(c.lastText(), "Can't open the file for read (doesn't exist?)");
  EXPECT_FALSE(fs::exists(path("out")));
}

// A 17-byte AES key is refused with 108 only after the output file exists, so an empty file is
// left behind.
TEST_F(CipherFiles, FailingKeyCheckLeavesAnEmptyOutputFile) {
  writeFile(path("in"), "plaintext");
  CipherHandle c;
  c.key(std::string(17, 'k'));
  files(c, path("in"), path("out"));
  EXPECT_EQ(c.encrypt(), 108);
  ASSERT_TRUE(fs::exists(path("out")));
  EXPECT_EQ(fs::file_size(path("out")), 0u);
}

// Naming the same path for input and output gives 3, even with Overwrite on, and the input keeps
// its content.
TEST_F(CipherFiles, SameInputAndOutputFails3AndKeepsTheInput) {
  writeFile(path("same"), "precious content");
  CipherHandle c;
  c.password("pw");
  EXPECT_EQ(c.setInt(HALVANE_CIPHER_OVERWRITE, 1), 0);
  files(c, path("same"), path("same"));
  EXPECT_EQ(c.encrypt(), 3);
  EXPECT_EQ(c.lastText(), "Can't create the file for write (illegal name ?)");
  EXPECT_EQ(readFile(path("same")), "precious content");
}

TEST_F(CipherFiles, PathLengthLimit) {
  writeFile(path("in"), "plaintext");
  // Pads the directory path with 'n' characters up to `length` in total.
  auto longPath = [&](size_t length) {
    std::string p = path("");
    p += std::string(length - p.size(), 'n');
    return p;
  };
  CipherHandle c;
  c.password("pw");
  // 1023 characters pass the length check and fail only because the file is absent. 1024 gives 16,
  // whether the long name is the input or the output.
  files(c, longPath(1023), path("out"));
  EXPECT_EQ(c.encrypt(), 4);  // short enough; it just does not exist
  files(c, longPath(1024), path("out"));
  EXPECT_EQ(c.encrypt(), 16);
  EXPECT_EQ(c.lastText(), "The given filename doesn't exist");
  files(c, path("in"), longPath(1024));
  EXPECT_EQ(c.encrypt(), 16);
  EXPECT_EQ(c.lastText(), "The given filename doesn't exist");
}

// A file operation keeps the previous output message. With the file names cleared, the call runs
// on messages again, and even a failing empty input (112) empties the output message.
TEST_F(CipherFiles, OutputMessageIsKeptByFileOperationsAndEmptiedByMessageOperations) {
  writeFile(path("in"), "file data");
  CipherHandle c;
  c.password("pw");
  const std::string first = c.encryptMessage("message data");
  files(c, path("in"), path("out"));
  EXPECT_EQ(c.encrypt(), 0);
  EXPECT_EQ(c.getBytes(HALVANE_CIPHER_OUTPUTMESSAGE), first);
  files(c, "", "");
  std::string out;
  EXPECT_EQ(c.runMessage(HALVANE_CIPHER_DECRYPT, "", out), 112);
  EXPECT_EQ(c.getBytes(HALVANE_CIPHER_OUTPUTMESSAGE), "");
}

// ---------------------------------------------------------------- IV prefix

TEST(CipherIncludeIv, DerivedIvIsWrittenFirstAndSkippedOnDecryption) {
  // With a password and IncludeIV, the output is the derived IV (bytes 32..47 of the MD5 chain)
  // followed by what a handle without IncludeIV writes.
  const std::string plain = "text behind an IV prefix";
  CipherHandle plainOut, withIv;
  plainOut.password("pw");
  withIv.password("pw");
  withIv.write("IncludeIV=1");
  EXPECT_EQ(withIv.read("IncludeIV"), "1");
  const std::string body = plainOut.encryptMessage(plain);
  const std::string prefixed = withIv.encryptMessage(plain);
  const std::string iv = bytesToKey(EVP_md5(), "pw", 10, 48).substr(32);
  EXPECT_EQ(toHex(prefixed), toHex(iv + body));
  EXPECT_EQ(withIv.decryptMessage(prefixed), plain);
  // with a password the derived IV wins over whatever the prefix holds
  std::string garbled = prefixed;
  garbled[0] = static_cast<char>(garbled[0] ^ 0x55);
  EXPECT_EQ(withIv.decryptMessage(garbled), plain);
  // an input no longer than the prefix is empty
  std::string out;
  // An input no longer than the prefix counts as empty and gives 112.
  EXPECT_EQ(withIv.runMessage(HALVANE_CIPHER_DECRYPT, prefixed.substr(0, 10), out), 112);
}

// Without a password, the random IV goes out as the prefix and the decrypting handle takes its IV
// from there. "yes" is accepted as true, and 18 plain bytes give 16 + 32 bytes.
TEST(CipherIncludeIv, RandomIvTravelsWithTheCipherTextWithoutPassword) {
  const std::string plain = "keyed, no password";
  CipherHandle enc, dec;
  for (CipherHandle* c : {&enc, &dec}) {
    c->key(kKey256);
    c->write("IncludeIV=yes");
  }
  const std::string prefixed = enc.encryptMessage(plain);
  ASSERT_EQ(prefixed.size(), 16u + 32u);
  EXPECT_EQ(toHex(prefixed.substr(0, 16)), toHex(enc.getBytes(HALVANE_CIPHER_IV)));
  EXPECT_EQ(dec.decryptMessage(prefixed), plain);
}

// ---------------------------------------------------------------- progress

struct ProgressEvent {
  // Event id as passed to the sink.
  int id;
  int paramCount;
  // Bytes processed so far, or -1 when the first parameter was null.
  int64_t bytes;
  // Percent done, carried in the second parameter's pointer value itself.
  int percent;
};

struct Recorder {
  int answer = 0;  // what the sink answers to the byte form
  std::vector<ProgressEvent> events;
};

// Records each event. The first parameter points to a 64-bit count; the second is the percent cast
// to a pointer. The configured answer goes only to ids below HALVANE_UTF16, and every other id
// gets 0.
int recordingSink(void* user, int id, int paramCount, void** params, int* /*lengths*/) {
  auto* r = static_cast<Recorder*>(user);
  r->events.push_back({id, paramCount, params[0] ? *static_cast<const int64_t*>(params[0]) : -1,
                       static_cast<int>(reinterpret_cast<intptr_t>(params[1]))});
  return id < HALVANE_UTF16 ? r->answer : 0;
}

class CipherProgress : public CipherFiles {
 protected:
  // Encrypts `size` bytes of 'q' from a file through a recording handle and returns the events it
  // saw.
  std::vector<ProgressEvent> run(size_t size, int answer) {
    writeFile(path("in"), std::string(size, 'q'));
    Recorder rec;
    rec.answer = answer;
    CipherHandle c(&recordingSink, &rec);
    c.password("pw");
    EXPECT_EQ(c.setInt(HALVANE_CIPHER_OVERWRITE, 1), 0);
    files(c, path("in"), path("out"));
    EXPECT_EQ(c.encrypt(), 0);
    return rec.events;
  }
};

// An empty file gives no event. 262145 bytes give two events, the first at 262144 * 100 / 262145 =
// 99.9996, which truncates to 99.
TEST_F(CipherProgress, OneEventPerChunk) {
  EXPECT_TRUE(run(0, 0).empty());

  auto one = run(262144, 0);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].id, 2);
  EXPECT_EQ(one[0].paramCount, 2);
  EXPECT_EQ(one[0].bytes, 262144);
  EXPECT_EQ(one[0].percent, 100);

  auto two = run(262145, 0);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0].bytes, 262144);
  EXPECT_EQ(two[0].percent, 99);
  EXPECT_EQ(two[1].bytes, 262145);
  EXPECT_EQ(two[1].percent, 100);
}

// Answering HALVANE_WANT_UTF16 brings a 10002 event with the same numbers after each id-2 event.
// Answering 1 brings none.
TEST_F(CipherProgress, Utf16FormOnlyWhenTheSinkAsksForIt) {
  auto events = run(262145, HALVANE_WANT_UTF16);
  ASSERT_EQ(events.size(), 4u);
  const int ids[] = {2, 10002, 2, 10002};
  const int64_t bytes[] = {262144, 262144, 262145, 262145};
  const int percents[] = {99, 99, 100, 100};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(events[i].id, ids[i]) << i;
    EXPECT_EQ(events[i].bytes, bytes[i]) << i;
    EXPECT_EQ(events[i].percent, percents[i]) << i;
  }
  for (const auto& e : run(262145, 1)) EXPECT_EQ(e.id, 2);
}

// The counts are text characters read: 2 * 262160 = 524320 in all, so three events at 262144,
// 524288 and 524320. The first is 26214400 / 524320 = 49.99, which truncates to 49.
TEST_F(CipherProgress, HexInputCountsTextCharacters) {
  const std::string plain = randomBytes(262144, 51);
  CipherHandle enc;
  enc.password("pw");
  EXPECT_EQ(enc.setInt(HALVANE_CIPHER_USEHEX, 1), 0);
  writeFile(path("hex"), enc.encryptMessage(plain));  // 2 * (262144 + 16) characters
  Recorder rec;
  CipherHandle c(&recordingSink, &rec);
  c.password("pw");
  EXPECT_EQ(c.setInt(HALVANE_CIPHER_USEHEX, 1), 0);
  files(c, path("hex"), path("plain"));
  ASSERT_EQ(c.decrypt(), 0) << c.lastText();
  EXPECT_TRUE(readFile(path("plain")) == plain);
  ASSERT_EQ(rec.events.size(), 3u);
  EXPECT_EQ(rec.events[0].bytes, 262144);
  EXPECT_EQ(rec.events[0].percent, 49);
  EXPECT_EQ(rec.events[2].bytes, 2 * (262144 + 16));
  EXPECT_EQ(rec.events[2].percent, 100);
}

// The file system reports the size as 0 although the file has content, so the one event reports
// bytes read and a percent of -1.
TEST_F(CipherProgress, UnknownTotalSizeGivesMinusOnePercent) {
  // A file whose size the file system reports as 0 but which has content.
  if (!fs::exists("/proc/self/cmdline")) GTEST_SKIP() << "no /proc";
  Recorder rec;
  CipherHandle c(&recordingSink, &rec);
  c.password("pw");
  files(c, "/proc/self/cmdline", path("out"));
  ASSERT_EQ(c.encrypt(), 0) << c.lastText();
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_GT(rec.events[0].bytes, 0);
  EXPECT_EQ(rec.events[0].percent, -1);
}

// A spy between the component and the engine: records each event id the
// component's callback saw and what it answered.
struct SinkSpy {
  // The component's own sink and user pointer, called through so its behaviour is unchanged.
  HalvaneEngineEventSink inner = nullptr;
  void* innerUser = nullptr;
  std::vector<std::pair<int, int>> calls;
};
// Global because the engine's create call gets its user pointer from the spy. Each creation resets
// it, so it holds the calls of the latest handle.
SinkSpy g_spy;

int spySink(void* user, int id, int paramCount, void** params, int* lengths) {
  auto* s = static_cast<SinkSpy*>(user);
  int answer = s->inner(s->innerUser, id, paramCount, params, lengths);
  s->calls.emplace_back(id, answer);
  return answer;
}

// Stands in for the module's create entry: it records the component's sink, then creates the
// cipher engine with the spy in its place.
void* spyCreate(HalvaneEngineEventSink sink, void* user, void* reserved) {
  g_spy = SinkSpy{sink, user, {}};
  return HalvaneEngine_Cipher_Create(&spySink, &g_spy, reserved);
}

const EngineEntryPoints& spyEntries() {
  // A copy of the cipher module's entry points with only Create replaced, built once.
  static EngineEntryPoints entries = [] {
    EngineEntryPoints e = ThvCipher::Module();
    e.Create = &spyCreate;
    return e;
  }();
  return entries;
}

// With OnProgress set, the component answers -10000 to id 2, then receives a 10002 event per
// chunk, answering 0. The handler is called once per chunk with the component itself as sender and
// with 99 and 100 percent.
TEST_F(CipherProgress, ComponentOnProgress) {
  writeFile(path("in"), std::string(262145, 'q'));
  ThvCipher c(spyEntries());
  std::vector<std::pair<int64_t, int>> seen;
  c.OnProgress = [&](ThvCore* sender, int64_t bytes, int percent) {
    EXPECT_EQ(sender, &c);
    seen.emplace_back(bytes, percent);
  };
  c.SetKeyPassword(u"pw");
  c.SetInputFile(u16(path("in")));
  c.SetOutputFile(u16(path("out")));
  c.Encrypt();
  EXPECT_EQ(seen, (std::vector<std::pair<int64_t, int>>{{262144, 99}, {262145, 100}}));
  EXPECT_EQ(g_spy.calls, (std::vector<std::pair<int, int>>{{2, -10000}, {10002, 0}, {2, -10000}, {10002, 0}}));
}

// Without a handler the component answers 0 and only id-2 events occur.
TEST_F(CipherProgress, ComponentWithoutHandlerNeverAsksForUtf16) {
  writeFile(path("in"), std::string(262145, 'q'));
  ThvCipher c(spyEntries());
  c.SetKeyPassword(u"pw");
  c.SetInputFile(u16(path("in")));
  c.SetOutputFile(u16(path("out")));
  c.Encrypt();
  EXPECT_EQ(g_spy.calls, (std::vector<std::pair<int, int>>{{2, 0}, {2, 0}}));
}

// ---------------------------------------------------------------- block-wise calls

struct StreamCase {
  const char* name;
  int algo;
  int mode;
};

// Lets gtest print a case by its name.
std::ostream& operator<<(std::ostream& os, const StreamCase& s) { return os << s.name; }

const StreamCase kStreamCases[] = {
    {"aes_cbc", kAES, kCBC},
    {"aes_ecb", kAES, kECB},
    {"aes_ofb", kAES, kOFB},
    {"aes_cfb", kAES, kCFB},
    {"aes_cts", kAES, kCTS},
    {"blowfish_cbc", kBlowfish, kCBC},
    {"blowfish_cts", kBlowfish, kCTS},
    {"cast_ofb", kCAST, kOFB},
    {"rc4", kRC4, kCBC},
    {"tea_cbc", kTEA, kCBC},
    {"tripledes_cfb", kTripleDES, kCFB},
    {"twofish_cts", kTwofish, kCTS},
};

class BlockWise : public ::testing::TestWithParam<StreamCase> {
 protected:
  // Fixed seeds give every handle of one case the same key and IV. RC4 gets a 40-byte key and no
  // IV; the others get their default key length and a one-block IV.
  void setUp(CipherHandle& c) const {
    const StreamCase& s = GetParam();
    c.algorithm(s.algo);
    c.mode(s.mode);
    c.key(randomBytes(static_cast<size_t>(s.algo == kRC4 ? 40 : kDefaultKeyBytes[s.algo]), 77));
    if (s.algo != kRC4) c.iv(randomBytes(static_cast<size_t>(kBlockBytes[s.algo]), 78));
  }
  // Runs `data` through one handle in chunks of `split` bytes.
  std::string inChunks(int id, const std::string& data, size_t split, bool lastWithData) const {
    CipherHandle c;
    setUp(c);
    std::string out, piece;
    for (size_t i = 0; i < data.size(); i += split) {
      // With `lastWithData`, the final data piece carries the last flag and the loop ends there.
      // Otherwise a separate empty call with the flag follows.
      bool last = lastWithData && i + split >= data.size();
      EXPECT_EQ(c.block(id, std::string_view(data).substr(i, split), last, piece), 0) << c.lastText();
      out += piece;
      if (last) return out;
    }
    EXPECT_EQ(c.block(id, "", true, piece), 0) << c.lastText();
    return out + piece;
  }
};

// 10007 is prime, so no split except the whole length divides it and the final piece is always a
// partial one.
TEST_P(BlockWise, OddSplitsGiveTheBytesOfOneCall) {
  const std::string plain = randomBytes(10007, 79);
  CipherHandle one;
  setUp(one);
  const std::string whole = one.encryptBlock(plain, true);
  ASSERT_FALSE(whole.empty());
  // the same instance again: the state went back to idle
  EXPECT_EQ(toHex(one.encryptBlock(plain, true)), toHex(whole));
  // and the whole-input operation agrees
  CipherHandle msg;
  setUp(msg);
  EXPECT_EQ(toHex(msg.encryptMessage(plain)), toHex(whole));

  // Splits of 1, 7 and 13 bytes cut blocks anywhere; 16 matches the AES block; 4099 crosses
  // blocks; 10007 sends everything in one call.
  for (size_t split : {1u, 7u, 13u, 16u, 4099u, 10007u}) {
    for (bool lastWithData : {false, true}) {
      SCOPED_TRACE("split " + std::to_string(split) + (lastWithData ? ", last flag on the data" : ""));
      EXPECT_EQ(toHex(inChunks(HALVANE_CIPHER_ENCRYPTBLOCK, plain, split, lastWithData)), toHex(whole));
      EXPECT_EQ(toHex(inChunks(HALVANE_CIPHER_DECRYPTBLOCK, whole, split, lastWithData)), toHex(plain));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ciphers, BlockWise, ::testing::ValuesIn(kStreamCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(BlockWiseIv, PrefixSplitAcrossCallsIsCollectedFirst) {
  const std::string plain = randomBytes(100, 61);
  std::string prefixed;
  {
    CipherHandle enc;
    enc.key(kKey256);
    enc.write("IncludeIV=1");
    prefixed = enc.encryptBlock(plain, true);
    // 100 bytes pad to 112, behind a 16-byte IV.
    ASSERT_EQ(prefixed.size(), 16u + 112u);
  }
  for (size_t split : {1u, 5u, 16u, 17u}) {
    CipherHandle dec;
    dec.key(kKey256);
    dec.write("IncludeIV=1");
    std::string out;
    for (size_t i = 0; i < prefixed.size(); i += split) {
      std::string piece = dec.decryptBlock(std::string_view(prefixed).substr(i, split), false);
      // Pieces that end within the first 16 bytes only collect the IV, so they must return
      // nothing.
      if (i + split <= 16) {
        EXPECT_EQ(piece, "") << "nothing comes out while the IV is collected";
      }
      out += piece;
    }
    out += dec.decryptBlock("", true);
    EXPECT_EQ(toHex(out), toHex(plain)) << "split " << split;
  }
}

// ---------------------------------------------------------------- OpenSSL command line

bool haveOpenSslTool() { return std::system("openssl version >/dev/null 2>&1") == 0; }

// OpenSSL decrypts the engine's file with the raw key and IV read from the handle, removing PKCS7
// padding by default.
TEST_F(CipherFiles, OpenSslDecryptsTheEngineFile) {
  if (!haveOpenSslTool()) GTEST_SKIP() << "no openssl program";
  const std::string plain = randomBytes(300001, 31);
  writeFile(path("plain"), plain);
  CipherHandle c;
  c.password("interop password");
  files(c, path("plain"), path("engine.enc"));
  ASSERT_EQ(c.encrypt(), 0) << c.lastText();
  const std::string cmd = "openssl enc -d -aes-256-cbc -K " + toHex(c.getBytes(HALVANE_CIPHER_KEY)) + " -iv " +
                          toHex(c.getBytes(HALVANE_CIPHER_IV)) + " -in '" + path("engine.enc") + "' -out '" +
                          path("openssl.dec") + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  EXPECT_TRUE(readFile(path("openssl.dec")) == plain);
}

// OpenSSL encrypts with the key and IV of the MD5 chain for the password, so the engine, given
// only the password, must derive the same ones. 524288 bytes are exactly two chunks.
TEST_F(CipherFiles, EngineDecryptsTheOpenSslFile) {
  if (!haveOpenSslTool()) GTEST_SKIP() << "no openssl program";
  const std::string plain = randomBytes(262144 * 2, 32);
  writeFile(path("plain"), plain);
  const std::string material = bytesToKey(EVP_md5(), "other password", 10, 48);
  const std::string cmd = "openssl enc -aes-256-cbc -K " + toHex(material.substr(0, 32)) + " -iv " +
                          toHex(material.substr(32)) + " -in '" + path("plain") + "' -out '" + path("openssl.enc") +
                          "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  CipherHandle c;
  c.password("other password");
  files(c, path("openssl.enc"), path("engine.dec"));
  ASSERT_EQ(c.decrypt(), 0) << c.lastText();
  EXPECT_TRUE(readFile(path("engine.dec")) == plain);
}

// ---------------------------------------------------------------- I/O failures

TEST_F(CipherFiles, ReadFailureInTheMiddleOfTheInputFails5) {
  // Reads fail at offset 0, at one chunk and at two chunks. Only the 600000-byte case is also
  // decrypted, since full.enc is the encryption of exactly those bytes.
  struct {
    size_t size;
    int64_t failAt;
  } cases[] = {{1000, 0}, {600000, 262144}, {600000, 524288}};
  const std::string plain = randomBytes(600000, 41);
  writeFile(path("plain"), plain);
  {
    CipherHandle c;
    c.password("pw");
    files(c, path("plain"), path("full.enc"));
    ASSERT_EQ(c.encrypt(), 0);
  }
  for (const auto& tc : cases) {
    writeFile(path("in"), plain.substr(0, tc.size));
    for (int method : {HALVANE_CIPHER_ENCRYPT, HALVANE_CIPHER_DECRYPT}) {
      if (method == HALVANE_CIPHER_DECRYPT && tc.size != 600000) continue;
      SCOPED_TRACE("size " + std::to_string(tc.size) + " failing at " + std::to_string(tc.failAt) +
                   (method == HALVANE_CIPHER_ENCRYPT ? " encrypting" : " decrypting"));
      const std::string input = method == HALVANE_CIPHER_ENCRYPT ? path("in") : path("full.enc");
      CipherHandle c;
      c.password("pw");
      EXPECT_EQ(c.setInt(HALVANE_CIPHER_OVERWRITE, 1), 0);
      files(c, input, path("out"));
      ReadFaultGuard guard;
      ASSERT_TRUE(armReadFault(input, tc.failAt));
      // The fault must surface as 5 with the text below. A positive injection count shows the read
      // fault actually fired.
      EXPECT_EQ(c.doMethod(method), 5);
      EXPECT_EQ(c.lastText(), "Can't read from file");
      EXPECT_GT(readFaultsInjected(), 0);
    }
  }
}

// Writes to /dev/full fail. The input comes from a message, and both a short one and one past two
// chunks give -1 with an empty last text.
TEST(CipherWriteFailure, FullDiskFailsWithMinusOne) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (size_t n : {10u, 600000u}) {
    SCOPED_TRACE("length " + std::to_string(n));
    CipherHandle c;
    c.password("pw");
    EXPECT_EQ(c.setInt(HALVANE_CIPHER_OVERWRITE, 1), 0);
    EXPECT_EQ(c.setBytes(HALVANE_CIPHER_OUTPUTFILE, "/dev/full"), 0);
    EXPECT_EQ(c.setBytes(HALVANE_CIPHER_INPUTMESSAGE, std::string(n, 'd')), 0);
    EXPECT_EQ(c.encrypt(), -1);
    EXPECT_EQ(c.lastText(), "");
  }
}

// ---------------------------------------------------------------- size sweeps

constexpr size_t kChunk = halvane::engine::kChunkSize;  // 256 KiB

// The engine reads files and messages in chunks of 256 KiB; it keeps a small
// file in a buffer of its own size (at least 1 KiB), reads ahead and writes
// behind past one chunk through a ring of four, and writes hex in pieces of
// 128 KiB of bytes; 256 KiB of hex text hold 128 KiB of cipher text. Each of
// these edges and a byte either side, in the plain text and (a block of 8 or
// 16 bytes either side) in the cipher text.
std::vector<size_t> classicSweepSizes() {
  // Adding -17, -9, -1, 0 and +1 to each edge puts the cipher text of a 16- or 8-byte block cipher
  // on and beside the edge too. Example for AES: 1007 bytes give 1008 and 1023 give 1024. The set
  // sorts the sizes and drops repeats.
  std::set<size_t> sizes = {0, 1};
  for (size_t edge : {size_t{1024}, kChunk / 2, kChunk, 2 * kChunk, 4 * kChunk, 5 * kChunk})
    for (int d : {-17, -9, -1, 0, 1}) sizes.insert(edge + d);
  return {sizes.begin(), sizes.end()};
}

// What the progress events of a whole input of `total` bytes must be: one a
// chunk, with the bytes read so far and their share in whole percent.
void expectProgress(const std::vector<ProgressEvent>& events, int64_t total) {
  const auto chunk = static_cast<int64_t>(kChunk);
  // One event per started chunk. A total of 0 gives no events, so the division below is never
  // reached with a zero total.
  ASSERT_EQ(static_cast<int64_t>(events.size()), (total + chunk - 1) / chunk) << "events for " << total << " bytes";
  for (size_t i = 0; i < events.size(); ++i) {
    const int64_t bytes = std::min(static_cast<int64_t>(i + 1) * chunk, total);
    EXPECT_EQ(events[i].bytes, bytes) << "event " << i;
    EXPECT_EQ(events[i].percent, static_cast<int>(bytes * 100 / total)) << "event " << i;
  }
}

// Every size of the sweep with AES, Blowfish and RC4, hex on and off: the file
// equals the message operation's output and has the length of the format;
// both decrypt to the plain text with one progress event a chunk; hex
// decrypts in lower case too, and with one digit more never succeeds.
TEST_F(CipherFiles, EveryChunkAndBufferEdge) {
  // Long enough for the largest sweep size, 5 * kChunk + 1.
  const std::string all = randomBytes(5 * kChunk + 16, 61);
  for (int algo : {kAES, kBlowfish, kRC4}) {
    const auto block = static_cast<size_t>(kBlockBytes[algo]);
    for (int hex : {0, 1}) {
      for (size_t n : classicSweepSizes()) {
        SCOPED_TRACE(std::string(kAlgoNames[algo]) + (hex ? " hex" : "") + " length " + std::to_string(n));
        const std::string_view plain = std::string_view(all).substr(0, n);
        writeFile(path("plain"), plain);
        Recorder rec;
        // `c` works on files and records progress, while `m` works on messages, with the same
        // settings.
        CipherHandle c(&recordingSink, &rec), m;  // files, messages
        for (CipherHandle* h : {&c, &m}) {
          h->algorithm(algo);
          h->password("sweep");
          EXPECT_EQ(h->setInt(HALVANE_CIPHER_USEHEX, hex), 0);
        }
        EXPECT_EQ(c.setInt(HALVANE_CIPHER_OVERWRITE, 1), 0);
        files(c, path("plain"), path("enc"));
        ASSERT_EQ(c.encrypt(), 0) << c.lastText();
        expectProgress(rec.events, static_cast<int64_t>(n));
        const std::string enc = readFile(path("enc"));
        // A block size of 0 is taken as a stream: the output is as long as the input. Otherwise
        // padding adds 1..block bytes.
        const size_t cipherBytes = block == 0 ? n : (n / block + 1) * block;
        EXPECT_EQ(enc.size(), hex ? 2 * cipherBytes : cipherBytes);
        if (hex) {
          EXPECT_EQ(enc.find_first_not_of("0123456789ABCDEF"), std::string::npos);
        }
        EXPECT_TRUE(m.encryptMessage(plain) == enc);

        rec.events.clear();
        files(c, path("enc"), path("dec"));
        ASSERT_EQ(c.decrypt(), 0) << c.lastText();
        // On decryption progress counts the encrypted file's bytes, which are hex characters when
        // hex is on.
        expectProgress(rec.events, static_cast<int64_t>(enc.size()));
        EXPECT_TRUE(readFile(path("dec")) == plain);
        EXPECT_TRUE(m.decryptMessage(enc) == plain);
        if (!hex) continue;
        std::string lower = enc;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](char ch) { return char(std::tolower(ch)); });
        writeFile(path("lower"), lower);
        files(c, path("lower"), path("dec"));
        ASSERT_EQ(c.decrypt(), 0) << c.lastText();
        EXPECT_TRUE(readFile(path("dec")) == plain);
        // One digit too many must make decryption fail.
        writeFile(path("odd"), enc + "A");
        files(c, path("odd"), path("dec"));
        EXPECT_NE(c.decrypt(), 0) << "a hex text of an odd number of digits";
      }
    }
  }
}

// ---------------------------------------------------------------- past 2^31 and 2^32 bytes

// AES-256 of a zero block, decrypted: what CBC decryption makes of a zero
// block after a zero block.
std::string aesDecryptedZeroBlock(std::string_view key) {
  // Under CBC, a zero cipher block that follows a zero block decrypts to D(0) XOR 0 = D(0), which
  // this computes.
  return evpRun(EVP_aes_256_ecb(), false, key, "", std::string(16, '\0'));
}

// A file of more than 4 GiB decrypted (zeros, so the plain text is known
// block by block; no padding, so every block is data): the counts of bytes,
// the output's length and every block of it, the progress past 2^31 and 2^32.
TEST(CipherLarge, DecryptionPast4GiB) {
  if (kSanitized) GTEST_SKIP() << kSlowUnderSanitizers;
  // 2^32 + 32 bytes, a whole number of blocks, so no padding is needed.
  const int64_t size = (int64_t{1} << 32) + 32;
  MemoryFile input(size, "");
  if (!input.problem().empty()) GTEST_SKIP() << input.problem();
  const std::string zero = aesDecryptedZeroBlock(kKey256);
  std::string first = zero;
  // The first block chains to the IV instead of a zero block, so it is D(0) XOR IV.
  for (size_t i = 0; i < 16; ++i) first[i] = static_cast<char>(first[i] ^ kIv128[i]);
  std::string pattern;  // the zero block over and over, and one more to start anywhere in a block
  while (pattern.size() < (1u << 20) + 16) pattern += zero;
  // Only the offset of the first mismatch is stored. It stays -1 while every byte matches.
  std::atomic<int64_t> firstWrong{-1};
  PipeDrain output([&](std::string_view piece, int64_t offset) {
    for (size_t i = 0; i < piece.size();) {
      const int64_t at = offset + static_cast<int64_t>(i);
      // Before offset 16 the expected bytes are the rest of the first block. After that they are a
      // window of up to 1 MiB cut from the repeated pattern, starting at at % 16.
      const std::string_view want = at < 16 ? std::string_view(first).substr(static_cast<size_t>(at))
                                            : std::string_view(pattern).substr(static_cast<size_t>(at % 16), 1u << 20);
      const size_t n = std::min(want.size(), piece.size() - i);
      if (piece.substr(i, n) != want.substr(0, n) && firstWrong.load() < 0) firstWrong = at;
      i += n;
    }
  });
  ASSERT_TRUE(output.ok());
  Recorder rec;
  CipherHandle c(&recordingSink, &rec);
  c.key(kKey256);
  c.iv(kIv128);
  // No padding, so the output is exactly as long as the input.
  c.padding(kNone);
  EXPECT_EQ(c.setInt(HALVANE_CIPHER_OVERWRITE, 1), 0);
  EXPECT_EQ(c.setBytes(HALVANE_CIPHER_INPUTFILE, input.path()), 0);
  EXPECT_EQ(c.setBytes(HALVANE_CIPHER_OUTPUTFILE, output.writePath()), 0);
  EXPECT_EQ(c.decrypt(), 0) << c.lastText();
  EXPECT_EQ(output.finish(), size);
  EXPECT_EQ(firstWrong.load(), -1) << "the first wrong byte";
  // (2^32 + 32 + 2^18 - 1) / 2^18 = 16385 events, with counts past 2^31 and 2^32.
  expectProgress(rec.events, size);
}

// More than 2 GiB encrypted as hex (more than 4 GiB of text), read ahead on
// a helper thread: the text's length, its first and last blocks.
TEST(CipherLarge, HexEncryptionPast2GiB) {
  if (kSanitized) GTEST_SKIP() << kSlowUnderSanitizers;
  // 2^31 + 5 bytes, so the last block holds 5 bytes of data.
  const int64_t size = (int64_t{1} << 31) + 5;
  MemoryFile input(size, "");
  if (!input.problem().empty()) GTEST_SKIP() << input.problem();
  std::string head, tail;  // the first 64 and the last 64 digits
  PipeDrain output([&](std::string_view piece, int64_t offset) {
    // Keeps the first 64 digits: two cipher blocks.
    if (offset < 64) head.append(piece.substr(0, static_cast<size_t>(64 - offset)));
    // Keeps a sliding window of the last 64 digits.
    tail.append(piece.substr(piece.size() > 64 ? piece.size() - 64 : 0));
    if (tail.size() > 64) tail.erase(0, tail.size() - 64);
  });
  ASSERT_TRUE(output.ok());
  Recorder rec;
  CipherHandle c(&recordingSink, &rec);
  c.key(kKey256);
  c.iv(kIv128);
  EXPECT_EQ(c.setInt(HALVANE_CIPHER_USEHEX, 1), 0);
  EXPECT_EQ(c.setInt(HALVANE_CIPHER_OVERWRITE, 1), 0);
  EXPECT_EQ(c.setBytes(HALVANE_CIPHER_INPUTFILE, input.path()), 0);
  EXPECT_EQ(c.setBytes(HALVANE_CIPHER_OUTPUTFILE, output.writePath()), 0);
  EXPECT_EQ(c.encrypt(), 0) << c.lastText();
  // (2^27 + 1) * 16 = 2^31 + 16 cipher bytes, so 2^32 + 32 hex characters.
  const int64_t cipherBytes = (size / 16 + 1) * 16;
  EXPECT_EQ(output.finish(), 2 * cipherBytes);
  expectProgress(rec.events, size);
  // The first block is the encryption of zeros under the IV; the last one, after
  // the block before it, holds the last 5 zero bytes and 11 bytes of padding.
  ASSERT_EQ(head.size(), 64u);
  ASSERT_EQ(tail.size(), 64u);
  // The first 32 digits are the first block, and decrypting it under the IV must give 16 zero
  // bytes.
  EXPECT_EQ(evpRun(EVP_aes_256_cbc(), false, kKey256, kIv128, unhex(head.substr(0, 32))), std::string(16, '\0'));
  const std::string last = unhex(tail);
  // The last block decrypts with the block before it as IV, giving the last 5 zeros and eleven
  // bytes of 0x0B.
  EXPECT_EQ(evpRun(EVP_aes_256_cbc(), false, kKey256, last.substr(0, 16), last.substr(16)),
            std::string(5, '\0') + std::string(11, '\x0b'));
}

}  // namespace
}  // namespace halvane::test
