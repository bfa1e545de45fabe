// The cipher suite's sizes and checks, and the password derivation byte for
// byte against OpenSSL's EVP_BytesToKey and PKCS5_PBKDF2_HMAC.
#include "support/cipher_test_util.h"

// Checks the handle's password-to-key derivation against references built in the tests themselves:
// OpenSSL's EVP_BytesToKey, PBKDF2 through the `pbkdf2` helper, and an MD2 chain written out by
// hand. It also checks which derivation names, key sizes and key lengths are accepted. Each test
// makes a fresh CipherHandle, configures it, runs one encryption, then reads back the key and IV
// and compares them as hex. The derivation cases share `deriveWith`, which sets a password,
// encrypts a fixed text and returns the key and IV read back afterwards. The macro before the
// Crypto++ MD2 header opens that library's Weak namespace, where MD2 lives.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/md2.h>

#include <string>

namespace halvane::test {
namespace {

// Key and IV (byte form) after an encryption with `password`.
struct Derived {
  // Raw bytes; the tests compare them through toHex so a mismatch prints readable digits.
  std::string key, iv;
};

// Sets the password, runs one encryption of a fixed text, then reads the key and IV back. A failed
// encryption is reported with the handle's last text, but the key and IV are still read and
// returned.
Derived deriveWith(CipherHandle& c, std::string_view password) {
  c.password(password);
  std::string out;
  EXPECT_EQ(c.runMessage(HALVANE_CIPHER_ENCRYPT, "some plaintext", out), 0) << c.lastText();
  return {c.getBytes(HALVANE_CIPHER_KEY), c.getBytes(HALVANE_CIPHER_IV)};
}

// With no salt and 10 iterations, the `bytesToKey` helper must give exactly the key followed by
// the IV that EVP_BytesToKey gives. For AES-256-CBC with MD5 that is 32 + 16 = 48 bytes, three
// 16-byte MD5 rounds.
TEST(KeyDerivation, ReferenceEqualsEvpBytesToKey) {
  struct {
    const EVP_CIPHER* cipher;
    const EVP_MD* md;
  } cases[] = {{EVP_aes_256_cbc(), EVP_md5()},
               {EVP_aes_256_cbc(), EVP_sha1()},
               {EVP_des_ede3_cbc(), EVP_md5()},
               {EVP_aes_128_cbc(), EVP_sha1()}};
  const std::string pw = "correct horse battery staple";
  for (const auto& tc : cases) {
    unsigned char key[EVP_MAX_KEY_LENGTH], iv[EVP_MAX_IV_LENGTH];
    int keyLen = EVP_BytesToKey(tc.cipher, tc.md, nullptr, reinterpret_cast<const unsigned char*>(pw.data()),
                                static_cast<int>(pw.size()), 10, key, iv);
    // EVP_BytesToKey returns only the key length, so the IV length is asked of the cipher
    // separately.
    int ivLen = EVP_CIPHER_get_iv_length(tc.cipher);
    std::string expected = std::string(reinterpret_cast<char*>(key), static_cast<size_t>(keyLen)) +
                           std::string(reinterpret_cast<char*>(iv), static_cast<size_t>(ivLen));
    // The helper is asked for key plus IV length at once; its first keyLen bytes must be the key
    // and the rest the IV.
    EXPECT_EQ(toHex(bytesToKey(tc.md, pw, 10, expected.size())), toHex(expected));
  }
}

// For each algorithm but RC4, the MD5 chain is cut into the default key length, then one block for
// the IV. Example: Blowfish's default 448 bits give 56 key bytes, then 8 IV bytes from bytes
// 56..63.
TEST(KeyDerivation, Md5ChainForEveryAlgorithmWithDefaultSizes) {
  const std::string pw = "Halvane password 1";
  for (int algo = 0; algo < kAlgoCount; ++algo) {
    if (algo == kRC4) continue;  // below
    SCOPED_TRACE(kAlgoNames[algo]);
    CipherHandle c;
    c.algorithm(algo);
    const auto kb = static_cast<size_t>(kDefaultKeyBytes[algo]), bb = static_cast<size_t>(kBlockBytes[algo]);
    const std::string material = bytesToKey(EVP_md5(), pw, 10, kb + bb);
    Derived d = deriveWith(c, pw);
    EXPECT_EQ(toHex(d.key), toHex(material.substr(0, kb)));
    EXPECT_EQ(toHex(d.iv), toHex(material.substr(kb, bb)));
  }
}

// RC4 must take the first 256 bytes of the MD5 chain even when a cipher with a different default
// key length was selected first on the same handle.
TEST(KeyDerivation, Rc4KeyIsTheFirst256BytesWhateverCipherCameBefore) {
  const std::string pw = "Halvane password 1";
  const std::string expected = toHex(bytesToKey(EVP_md5(), pw, 10, 256));
  for (int before : {kAES, kBlowfish, kTwofish}) {
    CipherHandle c;
    c.algorithm(before);
    c.algorithm(kRC4);
    EXPECT_EQ(toHex(deriveWith(c, pw).key), expected) << "after " << kAlgoNames[before];
  }
}

// With SHA1 selected, AES takes bytes 0..31 of the chain as key and 32..47 as IV.
TEST(KeyDerivation, Sha1ChainGives48BytesForAes) {
  const std::string pw = "pass";
  CipherHandle c;
  c.write("KeyPasswordAlgorithm=SHA1");
  const std::string material = bytesToKey(EVP_sha1(), pw, 10, 48);  // 20 + 20 + 8 bytes
  Derived d = deriveWith(c, pw);
  EXPECT_EQ(toHex(d.key), toHex(material.substr(0, 32)));
  EXPECT_EQ(toHex(d.iv), toHex(material.substr(32, 16)));
}

TEST(KeyDerivation, Md2Chain) {
  const std::string pw = "pass";
  auto md2 = [](const std::string& in) {
    CryptoPP::Weak::MD2 h;
    std::string out(CryptoPP::Weak::MD2::DIGESTSIZE, '\0');
    h.CalculateDigest(reinterpret_cast<CryptoPP::byte*>(out.data()), reinterpret_cast<const CryptoPP::byte*>(in.data()),
                      in.size());
    return out;
  };
  // Each round hashes the previous round's output followed by the password, ten times over; the
  // first round starts from an empty `prev`. With 16-byte MD2 digests, three rounds reach the 48
  // bytes that AES needs.
  std::string material, prev;
  while (material.size() < 48) {
    std::string d = prev + pw;
    for (int i = 0; i < 10; ++i) d = md2(d);
    material += d;
    prev = d;
  }
  CipherHandle c;
  // The name is written in lower case while the acceptance table uses "Md2", so matching ignores
  // case.
  c.write("KeyPasswordAlgorithm=md2");
  Derived d = deriveWith(c, pw);
  EXPECT_EQ(toHex(d.key), toHex(material.substr(0, 32)));
  EXPECT_EQ(toHex(d.iv), toHex(material.substr(32, 16)));
}

// Each HMAC spelling must select PBKDF2 with that digest. Spellings may use a hyphen, an
// underscore or no separator, in any case. The Blowfish and CAST cases check that the output
// length follows the selected cipher's key and block sizes.
TEST(KeyDerivation, Pbkdf2ForHmacNames) {
  struct {
    const char* name;
    const EVP_MD* md;
    int algo;
  } cases[] = {
      {"hmac-sha256", EVP_sha256(), kAES},
      {"HMACSHA1", EVP_sha1(), kAES},
      {"hmac_md5", EVP_md5(), kAES},
      {"HMAC-SHA512", EVP_sha512(), kAES},
      {"hmacsha384", EVP_sha384(), kAES},
      {"Hmac-Sha224", EVP_sha224(), kAES},
      {"hmac-ripemd160", EVP_ripemd160(), kAES},
      {"HMAC_SHA1", EVP_sha1(), kBlowfish},  // 64 bytes, 4 blocks
      {"hmac-md5", EVP_md5(), kCAST},
  };
  const std::string pw = "Halvane password 2";
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    CipherHandle c;
    c.algorithm(tc.algo);
    c.write(std::string("KeyPasswordAlgorithm=") + tc.name);
    const auto kb = static_cast<size_t>(kDefaultKeyBytes[tc.algo]), bb = static_cast<size_t>(kBlockBytes[tc.algo]);
    // Key bytes come first and the IV follows, as in the EVP_BytesToKey cases.
    const std::string material = pbkdf2(tc.md, pw, kb + bb);
    Derived d = deriveWith(c, pw);
    EXPECT_EQ(toHex(d.key), toHex(material.substr(0, kb)));
    EXPECT_EQ(toHex(d.iv), toHex(material.substr(kb, bb)));
  }
}

// Accepted forms are a bare MD5, SHA1 or MD2 name in any case, or "hmac" followed, with an
// optional "-" or "_", by a digest name. Refused are "SHA-1", digests without the hmac prefix, a
// bare "hmac", a hyphen inside the digest name, and the prefix anywhere but at the start. The
// write itself is not checked; the refusal shows up when the operation runs, as code 101 with the
// given text.
TEST(KeyDerivation, DerivationNameAcceptance) {
  struct {
    const char* name;
    bool accepted;
  } cases[] = {
      {"MD5", true},           {"md5", true},           {"SHA1", true},          {"Md2", true},
      {"SHA-1", false},        {"sha256", false},       {"md4", false},          {"", false},
      {"hmac-sha256", true},   {"HMAC_SHA512", true},   {"hmacripemd160", true}, {"hmac", false},
      {"hmac-sha-256", false}, {"xhmac-sha256", false}, {"sha1-hmac", false},
  };
  for (const auto& tc : cases) {
    CipherHandle c;
    c.write(std::string("KeyPasswordAlgorithm=") + tc.name);
    c.password("pw");
    std::string out;
    int rc = c.runMessage(HALVANE_CIPHER_ENCRYPT, "abc", out);
    if (tc.accepted) {
      EXPECT_EQ(rc, 0) << tc.name;
    } else {
      EXPECT_EQ(rc, 101) << tc.name;
      EXPECT_EQ(c.lastText(), "Invalid KeyPasswordAlgorithm.") << tc.name;
    }
  }
}

// A nonsense derivation name does not stop an encryption that uses a written 32-byte key, because
// no derivation takes place.
TEST(KeyDerivation, NameIsCheckedOnlyWhenAPasswordIsUsed) {
  CipherHandle c;
  c.write("KeyPasswordAlgorithm=nonsense");
  c.key(std::string(32, 'k'));
  std::string out;
  EXPECT_EQ(c.runMessage(HALVANE_CIPHER_ENCRYPT, "abc", out), 0) << c.lastText();
}

// After KeySize=100, Blowfish takes 12 key bytes (100 / 8 with the remainder dropped) and the IV
// from the next 8 bytes of the MD5 chain. The same setting under AES is refused with 2005, the
// code the size table below expects for sizes an algorithm does not take.
TEST(KeyDerivation, BlowfishKeySize100GivesA12ByteKey) {
  CipherHandle c;
  c.algorithm(kBlowfish);
  EXPECT_EQ(c.read("KeySize"), "448");
  c.write("KeySize=100");
  const std::string material = bytesToKey(EVP_md5(), "pw", 10, 12 + 8);
  Derived d = deriveWith(c, "pw");
  EXPECT_EQ(toHex(d.key), toHex(material.substr(0, 12)));
  EXPECT_EQ(toHex(d.iv), toHex(material.substr(12, 8)));
  c.algorithm(kAES);
  EXPECT_EQ(c.config("KeySize=100"), 2005);
}

// The 5-byte password "ab\0cd" must derive the same key as "ab": only the bytes before the first
// zero byte take part.
TEST(KeyDerivation, PasswordBytesStopAtTheFirstZeroByte) {
  CipherHandle a, b;
  Derived da = deriveWith(a, std::string_view("ab\0cd", 5));
  Derived db = deriveWith(b, "ab");
  EXPECT_EQ(toHex(da.key), toHex(db.key));
  EXPECT_EQ(toHex(da.key), toHex(bytesToKey(EVP_md5(), "ab", 10, 32)));
}

// A UTF-16 password is turned into bytes before derivation. With no CodePage setting it gives the
// UTF-8 form, like CodePage=65001, and CodePage=1252 gives the single-byte form spelled out above.
TEST(KeyDerivation, NonAsciiPasswordFollowsTheCodePage) {
  const std::u16string pw = u"p\u00E4ssw\u00F6rd\u20AC";
  const std::string utf8 = "p\xC3\xA4ssw\xC3\xB6rd\xE2\x82\xAC";
  const std::string cp1252 = "p\xE4ssw\xF6rd\x80";
  // A null `codePage` leaves the setting untouched; otherwise the given "CodePage=..." line is
  // written first.
  auto keyFor = [&](const char* codePage, const std::u16string& password) {
    CipherHandle c;
    if (codePage) c.write(codePage);
    EXPECT_EQ(c.setText(HALVANE_CIPHER_KEYPASSWORD, password), 0);
    std::string out;
    EXPECT_EQ(c.runMessage(HALVANE_CIPHER_ENCRYPT, "x", out), 0);
    return toHex(c.getBytes(HALVANE_CIPHER_KEY));
  };
  const std::string k0 = keyFor(nullptr, pw);
  EXPECT_EQ(k0, toHex(bytesToKey(EVP_md5(), utf8, 10, 32)));
  EXPECT_EQ(keyFor("CodePage=65001", pw), k0);
  EXPECT_EQ(keyFor("CodePage=1252", pw), toHex(bytesToKey(EVP_md5(), cp1252, 10, 32)));
  // plain ASCII is the same in every one of them
  EXPECT_EQ(keyFor("CodePage=1252", u"ascii"), keyFor(nullptr, u"ascii"));
}

// A key and IV written before the password are replaced by the derived 32-byte key and the derived
// IV, which is bytes 32..47 of the MD5 chain.
TEST(KeyDerivation, DerivedKeyAndIvReplaceWrittenOnes) {
  CipherHandle c;
  c.key(std::string(16, 'k'));
  c.iv(std::string(8, 'i'));
  Derived d = deriveWith(c, "pw");
  EXPECT_EQ(toHex(d.key), toHex(bytesToKey(EVP_md5(), "pw", 10, 32)));
  EXPECT_EQ(toHex(d.iv), toHex(bytesToKey(EVP_md5(), "pw", 10, 48).substr(32)));
}

// ---------------------------------------------------------------- sizes and checks

TEST(CipherSuite, DefaultKeyAndBlockSizes) {
  // Expected default KeySize in bits for each algorithm index. One handle is reused across every
  // selection, so each selection must reset the size. RC4 is not asked for a BlockSize.
  const char* keyBits[kAlgoCount] = {"256", "448", "128", "64", "128", "128", "2048", "128", "192", "256"};
  CipherHandle c;
  for (int algo = 0; algo < kAlgoCount; ++algo) {
    c.algorithm(algo);
    EXPECT_EQ(c.read("KeySize"), keyBits[algo]) << kAlgoNames[algo];
    if (algo != kRC4) {
      EXPECT_EQ(c.read("BlockSize"), std::to_string(kBlockBytes[algo] * 8)) << kAlgoNames[algo];
    }
  }
}

// KeySize is checked when written. A refused size returns 2005, leaves the last text empty and
// keeps the previous value. Examples: Blowfish takes 8..448 bits, CAST 40 and 88 but not 32 or 44,
// and Twofish 136 but not 130 or 264.
TEST(CipherSuite, KeySizeSettingIsCheckedAtOnce) {
  struct {
    int algo;
    int bits;
    bool accepted;
  } cases[] = {
      {kAES, 128, true},       {kAES, 192, true},      {kAES, 100, false},     {kAES, 64, false},
      {kBlowfish, 8, true},    {kBlowfish, 100, true}, {kBlowfish, 448, true}, {kBlowfish, 456, false},
      {kCAST, 40, true},       {kCAST, 88, true},      {kCAST, 32, false},     {kCAST, 44, false},
      {kDES, 64, true},        {kDES, 56, false},      {kIDEA, 128, true},     {kIDEA, 64, false},
      {kRC2, 8, true},         {kRC2, 136, false},     {kRC4, 8, true},        {kRC4, 2048, true},
      {kRC4, 2056, false},     {kTEA, 128, true},      {kTEA, 64, false},      {kTripleDES, 128, true},
      {kTripleDES, 64, false}, {kTwofish, 136, true},  {kTwofish, 264, false}, {kTwofish, 130, false},
  };
  for (const auto& tc : cases) {
    CipherHandle c;
    c.algorithm(tc.algo);
    const std::string before = c.read("KeySize");
    int rc = c.config("KeySize=" + std::to_string(tc.bits));
    SCOPED_TRACE(std::string(kAlgoNames[tc.algo]) + " " + std::to_string(tc.bits));
    if (tc.accepted) {
      EXPECT_EQ(rc, 0);
      EXPECT_EQ(c.read("KeySize"), std::to_string(tc.bits));
    } else {
      EXPECT_EQ(rc, 2005);
      EXPECT_EQ(c.lastText(), "");
      EXPECT_EQ(c.read("KeySize"), before);
    }
  }
}

// Written key lengths are checked only when the operation runs, and a wrong one gives 108 and the
// text below. ECB is used so that no IV takes part. Twofish, for instance, takes any length from
// 16 to 32 bytes, while AES takes only 16, 24 or 32.
TEST(CipherSuite, AcceptedKeyLengths) {
  struct {
    int algo;
    size_t bytes;
    bool accepted;
  } cases[] = {
      {kAES, 16, true},       {kAES, 24, true},        {kAES, 32, true},       {kAES, 17, false},
      {kAES, 15, false},      {kBlowfish, 1, true},    {kBlowfish, 56, true},  {kBlowfish, 57, false},
      {kCAST, 5, true},       {kCAST, 11, true},       {kCAST, 16, true},      {kCAST, 4, false},
      {kCAST, 17, false},     {kDES, 8, true},         {kDES, 7, false},       {kDES, 16, false},
      {kIDEA, 16, true},      {kIDEA, 8, false},       {kRC2, 1, true},        {kRC2, 16, true},
      {kRC2, 17, false},      {kRC4, 1, true},         {kRC4, 256, true},      {kRC4, 257, false},
      {kTEA, 16, true},       {kTEA, 8, false},        {kTripleDES, 16, true}, {kTripleDES, 24, true},
      {kTripleDES, 8, false}, {kTripleDES, 32, false}, {kTwofish, 16, true},   {kTwofish, 17, true},
      {kTwofish, 32, true},   {kTwofish, 15, false},   {kTwofish, 33, false},
  };
  for (const auto& tc : cases) {
    CipherHandle c;
    c.algorithm(tc.algo);
    c.mode(kECB);
    c.key(randomBytes(tc.bytes, 9));
    std::string out;
    int rc = c.runMessage(HALVANE_CIPHER_ENCRYPT, "0123456789abcdef", out);
    SCOPED_TRACE(std::string(kAlgoNames[tc.algo]) + " key of " + std::to_string(tc.bytes) + " bytes");
    if (tc.accepted) {
      EXPECT_EQ(rc, 0) << c.lastText();
    } else {
      EXPECT_EQ(rc, 108);
      EXPECT_EQ(c.lastText(), "Specified key is not a valid size for this algorithm.");
    }
  }
}

// Without a password the handle makes its own 16-byte IV, which can be read after encryption. The
// output must equal OpenSSL AES-256-CBC with padding under that key and IV, and a second handle
// given the same key and IV must decrypt it.
TEST(CipherSuite, RandomIvWithoutPasswordCanBeReadBack) {
  const std::string key(32, 'K');
  CipherHandle c;
  c.key(key);
  const std::string plain = "sixteen byte msg and more";
  std::string cipher = c.encryptMessage(plain);
  const std::string iv = c.getBytes(HALVANE_CIPHER_IV);
  ASSERT_EQ(iv.size(), 16u);
  EXPECT_EQ(toHex(cipher), toHex(evpRun(EVP_aes_256_cbc(), true, key, iv, plain, true)));

  CipherHandle d;
  d.key(key);
  d.iv(iv);
  EXPECT_EQ(d.decryptMessage(cipher), plain);
}

// In ECB an 8-byte IV, which is the wrong size for AES, is ignored by both directions, and the
// output equals OpenSSL's AES-256-ECB.
TEST(CipherSuite, EcbNeedsNoIvAndIgnoresAWrongSizedOne) {
  const std::string key(32, 'K'), plain = "0123456789abcdef";
  CipherHandle c;
  c.key(key);
  c.mode(kECB);
  c.iv(std::string(8, 'v'));
  std::string cipher = c.encryptMessage(plain);
  EXPECT_EQ(toHex(cipher), toHex(evpRun(EVP_aes_256_ecb(), true, key, "", plain, true)));
  EXPECT_EQ(c.decryptMessage(cipher), plain);
}

// Algorithm 10 is refused with 101, yet the property reads back as 10. Encryption still runs with
// Blowfish: a 5-byte input gives one 8-byte block, byte for byte equal to a handle that only ever
// had Blowfish.
TEST(CipherSuite, UnsupportedAlgorithmKeepsThePreviousCipher) {
  CipherHandle c;
  c.algorithm(kBlowfish);
  EXPECT_EQ(c.setInt(HALVANE_CIPHER_ALGORITHM, 10), 101);
  EXPECT_EQ(c.lastText(), "Unsupported algorithm");
  EXPECT_EQ(c.getInt(HALVANE_CIPHER_ALGORITHM), 10);
  c.password("pw");
  std::string viaTen = c.encryptMessage("12345");
  EXPECT_EQ(viaTen.size(), 8u);

  CipherHandle b;
  b.algorithm(kBlowfish);
  b.password("pw");
  EXPECT_EQ(toHex(b.encryptMessage("12345")), toHex(viaTen));
}

// Selecting the current algorithm again keeps a changed KeySize. Switching to another algorithm
// and back restores Blowfish's default of 448.
TEST(CipherSuite, SelectingTheSameAlgorithmAgainKeepsTheKeySize) {
  CipherHandle c;
  c.algorithm(kBlowfish);
  c.write("KeySize=128");
  c.algorithm(kBlowfish);
  EXPECT_EQ(c.read("KeySize"), "128");
  c.algorithm(kAES);
  c.algorithm(kBlowfish);
  EXPECT_EQ(c.read("KeySize"), "448");
}

// An out-of-range TEA variant is stored without complaint while AES is selected and refused only
// when TEA is selected. The 16-byte output for a 5-byte input shows AES still in effect.
TEST(CipherSuite, TeaVariantOutOfRangeIsRefusedWhenTeaIsSelected) {
  CipherHandle c;
  c.write("TeaAlgorithm=3");  // stored while AES is selected
  EXPECT_EQ(c.setInt(HALVANE_CIPHER_ALGORITHM, kTEA), 101);
  EXPECT_EQ(c.lastText(), "Unsupported algorithm");
  // AES stays in effect
  c.password("pw");
  EXPECT_EQ(c.encryptMessage("12345").size(), 16u);
}

}  // namespace
}  // namespace halvane::test
