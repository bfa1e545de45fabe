// Helpers shared by the cipher engine tests: an owning handle with byte-form
// accessors, the algorithm tables, and OpenSSL-based reimplementations of the
// password derivations and ciphers to compare against. Hex and test bytes
// come from test_data.h.
#pragma once

#include "engine/halvane_engine.h"
#include "support/test_data.h"
#include "support/test_files.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace halvane::test {

// ASCII text (such as a temporary path) as UTF-16.
inline std::u16string u16(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// ---------------------------------------------------------------- algorithms

enum Algo : int { kAES, kBlowfish, kCAST, kDES, kIDEA, kRC2, kRC4, kTEA, kTripleDES, kTwofish };
enum Mode : int { kCBC, kECB, kOFB, kCFB, kCTS };
enum Pad : int { kPKCS7, kZeros, kNone, kANSIX923, kISO10126 };

inline constexpr int kAlgoCount = 10;
inline constexpr const char* kAlgoNames[kAlgoCount] = {"AES", "Blowfish", "CAST", "DES",       "IDEA",
                                                       "RC2", "RC4",      "TEA",  "TripleDES", "Twofish"};
// Block bytes (RC4: 0) and default key bytes of each algorithm.
inline constexpr int kBlockBytes[kAlgoCount] = {16, 8, 8, 8, 8, 8, 0, 8, 8, 16};
inline constexpr int kDefaultKeyBytes[kAlgoCount] = {32, 56, 16, 8, 16, 16, 256, 16, 24, 32};

// ---------------------------------------------------------------- handle

// Owns one cipher engine instance and talks to it in the byte form.
class CipherHandle {
 public:
  explicit CipherHandle(HalvaneEngineEventSink sink = nullptr, void* userData = nullptr)
      : h_(HalvaneEngine_Cipher_Create(sink, userData, nullptr)) {}
  ~CipherHandle() {
    if (h_) HalvaneEngine_Cipher_Destroy(h_);
  }
  CipherHandle(const CipherHandle&) = delete;
  CipherHandle& operator=(const CipherHandle&) = delete;

  void* get() const { return h_; }

  int setInt(int index, int64_t value) {
    return HalvaneEngine_Cipher_Set(h_, index, 0, reinterpret_cast<const void*>(static_cast<intptr_t>(value)), 0);
  }
  int setBytes(int index, std::string_view value) {
    return HalvaneEngine_Cipher_Set(h_, index, 0, value.data(), static_cast<int>(value.size()));
  }
  int setText(int index, const std::u16string& value) {
    return HalvaneEngine_Cipher_Set(h_, HALVANE_UTF16 + index, 0, value.c_str(), static_cast<int>(value.size()));
  }
  int64_t getInt(int index) {
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(HalvaneEngine_Cipher_Get(h_, index, 0, nullptr)));
  }
  std::string getBytes(int index) {
    int len = -1;
    const auto* p = static_cast<const char*>(HalvaneEngine_Cipher_Get(h_, index, 0, &len));
    if (!p || len <= 0) return {};
    return std::string(p, static_cast<size_t>(len));
  }

  // Config in the byte form; the reply (slot 1) goes to *reply.
  int config(std::string_view request, std::string* reply = nullptr) {
    void* args[3] = {const_cast<char*>(request.data()), nullptr, nullptr};
    int lengths[3] = {static_cast<int>(request.size()), 0, 0};
    int rc = HalvaneEngine_Cipher_Do(h_, HALVANE_CIPHER_CONFIG, 1, args, lengths);
    if (reply) {
      reply->clear();
      if (rc == 0 && args[1] && lengths[1] > 0)
        reply->assign(static_cast<const char*>(args[1]), static_cast<size_t>(lengths[1]));
    }
    return rc;
  }
  // Reads a setting; a failure is a test failure.
  std::string read(std::string_view name) {
    std::string reply;
    EXPECT_EQ(config(name, &reply), 0) << name;
    return reply;
  }
  // Writes a setting; a failure is a test failure.
  void write(std::string_view request) { EXPECT_EQ(config(request), 0) << request; }

  int doMethod(int id) { return HalvaneEngine_Cipher_Do(h_, id, 0, nullptr, nullptr); }
  int encrypt() { return doMethod(HALVANE_CIPHER_ENCRYPT); }
  int decrypt() { return doMethod(HALVANE_CIPHER_DECRYPT); }
  int reset() { return doMethod(HALVANE_CIPHER_RESET); }

  // EncryptBlock (id 6) or DecryptBlock (id 4) in the byte form.
  int block(int id, std::string_view in, bool last, std::string& out) {
    void* args[3] = {const_cast<char*>(in.data()), reinterpret_cast<void*>(static_cast<intptr_t>(last ? 1 : 0)),
                     nullptr};
    int lengths[3] = {static_cast<int>(in.size()), 0, 0};
    int rc = HalvaneEngine_Cipher_Do(h_, id, 2, args, lengths);
    out.clear();
    if (rc == 0 && args[2] && lengths[2] > 0)
      out.assign(static_cast<const char*>(args[2]), static_cast<size_t>(lengths[2]));
    return rc;
  }
  std::string encryptBlock(std::string_view in, bool last) {
    std::string out;
    EXPECT_EQ(block(HALVANE_CIPHER_ENCRYPTBLOCK, in, last, out), 0);
    return out;
  }
  std::string decryptBlock(std::string_view in, bool last) {
    std::string out;
    EXPECT_EQ(block(HALVANE_CIPHER_DECRYPTBLOCK, in, last, out), 0);
    return out;
  }

  // Whole-input operation on InputMessage; OutputMessage is returned on
  // success. After a failure it is not read, since a Get clears the last error.
  int runMessage(int methodId, std::string_view input, std::string& output) {
    output.clear();
    int rc = setBytes(HALVANE_CIPHER_INPUTMESSAGE, input);
    if (rc != 0) return rc;
    rc = doMethod(methodId);
    if (rc == 0) output = getBytes(HALVANE_CIPHER_OUTPUTMESSAGE);
    return rc;
  }
  std::string encryptMessage(std::string_view input) {
    std::string out;
    EXPECT_EQ(runMessage(HALVANE_CIPHER_ENCRYPT, input, out), 0) << lastText();
    return out;
  }
  std::string decryptMessage(std::string_view input) {
    std::string out;
    EXPECT_EQ(runMessage(HALVANE_CIPHER_DECRYPT, input, out), 0) << lastText();
    return out;
  }

  // Settings used by most tests.
  void algorithm(int id) { EXPECT_EQ(setInt(HALVANE_CIPHER_ALGORITHM, id), 0); }
  void mode(int m) { EXPECT_EQ(setInt(HALVANE_CIPHER_CIPHERMODE, m), 0); }
  void padding(int p) { EXPECT_EQ(setInt(HALVANE_CIPHER_PADDINGMODE, p), 0); }
  void password(std::string_view pw) { EXPECT_EQ(setBytes(HALVANE_CIPHER_KEYPASSWORD, pw), 0); }
  void key(std::string_view k) { EXPECT_EQ(setBytes(HALVANE_CIPHER_KEY, k), 0); }
  void iv(std::string_view v) { EXPECT_EQ(setBytes(HALVANE_CIPHER_IV, v), 0); }

  int lastCode() const { return HalvaneEngine_Cipher_GetLastErrorCode(h_); }
  std::string lastText() const {
    const char* t = HalvaneEngine_Cipher_GetLastError(h_);
    return t ? std::string(t) : std::string("<null>");
  }

 private:
  void* h_;
};

// ---------------------------------------------------------------- OpenSSL references

// OpenSSL's EVP_BytesToKey with no salt, for any output length:
// block 1 = H^count(P), block i = H^count(block i-1 || P).
inline std::string bytesToKey(const EVP_MD* md, std::string_view password, int count, size_t length) {
  std::string out, prev;
  while (out.size() < length) {
    std::string d = prev + std::string(password);
    for (int i = 0; i < count; ++i) {
      unsigned char buf[EVP_MAX_MD_SIZE];
      unsigned int n = 0;
      EVP_Digest(d.data(), d.size(), buf, &n, md, nullptr);
      d.assign(reinterpret_cast<char*>(buf), n);
    }
    out += d;
    prev = d;
  }
  out.resize(length);
  return out;
}

inline std::string pbkdf2(const EVP_MD* md, std::string_view password, size_t length) {
  std::string out(length, '\0');
  static const unsigned char kNoSalt[1] = {0};
  int ok = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), kNoSalt, 0, 10000, md,
                             static_cast<int>(length), reinterpret_cast<unsigned char*>(out.data()));
  EXPECT_EQ(ok, 1);
  return out;
}

struct EvpCtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using EvpCtx = std::unique_ptr<EVP_CIPHER_CTX, EvpCtxFree>;

// One pass of an OpenSSL cipher without padding.
inline std::string evpRun(const EVP_CIPHER* cipher, bool encrypt, std::string_view key, std::string_view iv,
                          std::string_view in, bool pad = false) {
  EvpCtx ctx(EVP_CIPHER_CTX_new());
  std::string out(in.size() + 64, '\0');
  int n = 0, m = 0;
  bool ok =
      EVP_CipherInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                        iv.empty() ? nullptr : reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0) == 1;
  ok = ok && EVP_CIPHER_CTX_set_padding(ctx.get(), pad ? 1 : 0) == 1;
  ok = ok && EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n,
                              reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) == 1;
  ok = ok && EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n, &m) == 1;
  EXPECT_TRUE(ok) << "OpenSSL cipher failed";
  out.resize(static_cast<size_t>(n + m));
  return out;
}

}  // namespace halvane::test
