// Feeds random data through the cipher engine's block methods in random
// splits: the output must equal one whole-message Encrypt, and decrypting it
// (again in random splits) must give the data back wherever the padding is
// reversible. The cipher text as hexadecimal text with blanks and line ends
// strewn in must decrypt as a whole message to the same bytes, and one
// character that is neither makes that decryption fail with 2003.
#include "engine/halvane_engine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void* asValue(intptr_t v) { return reinterpret_cast<void*>(v); }

struct Reader {
  const uint8_t* p;
  size_t n;
  uint8_t byte() {
    if (n == 0) return 1;  // keeps the splitting loop moving once the input is used up
    --n;
    return *p++;
  }
};

std::string blockwise(void* h, int method, const std::string& data, Reader& r) {
  std::string out;
  size_t at = 0;
  for (;;) {
    size_t take = std::min<size_t>(data.size() - at, r.byte() % 40);
    bool last = at + take == data.size() && (r.byte() & 1);
    void* args[3] = {const_cast<char*>(data.data() + at), asValue(last ? 1 : 0), nullptr};
    int lengths[3] = {static_cast<int>(take), 0, 0};
    int rc = HalvaneEngine_Cipher_Do(h, method, 2, args, lengths);
    if (rc != 0) return "\x01error" + std::to_string(rc);
    out.append(static_cast<const char*>(args[2]), static_cast<size_t>(lengths[2]));
    at += take;
    if (last) return out;
  }
}

// Hexadecimal text of `bytes`, digits in either case, with blanks, tabs, CR
// and LF before any digit as the input says.
std::string hexText(const std::string& bytes, Reader& r) {
  static const char kUpper[] = "0123456789ABCDEF";
  static const char kLower[] = "0123456789abcdef";
  static const char kSkipped[] = {' ', '\t', '\r', '\n'};
  std::string out;
  for (char c : bytes) {
    const unsigned b = static_cast<unsigned char>(c);
    for (unsigned nibble : {b >> 4u, b & 15u}) {
      uint8_t k = r.byte();
      if (k & 0x80) out.append(1 + (k & 7) / 4, kSkipped[k & 3]);
      out.push_back((k & 0x40) ? kLower[nibble] : kUpper[nibble]);
    }
  }
  return out;
}

std::string outputMessage(void* h) {
  int len = 0;
  auto* p = static_cast<const char*>(HalvaneEngine_Cipher_Get(h, HALVANE_CIPHER_OUTPUTMESSAGE, 0, &len));
  return p && len > 0 ? std::string(p, static_cast<size_t>(len)) : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader r{data, size};
  int algorithm = r.byte() % 10;
  int mode = r.byte() % 5;
  int padding = r.byte() % 5;
  if (padding == 4) padding = 0;  // random padding bytes cannot be compared
  size_t length = r.byte() % 97;
  std::string plain;
  for (size_t i = 0; i < length; ++i) plain.push_back(static_cast<char>(r.byte()));

  void* h = HalvaneEngine_Cipher_Create(nullptr, nullptr, nullptr);
  HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_ALGORITHM, 0, asValue(algorithm), 0);
  HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_CIPHERMODE, 0, asValue(mode), 0);
  HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_PADDINGMODE, 0, asValue(padding), 0);
  HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_KEYPASSWORD, 0, "fuzz", 4);
  HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_INPUTMESSAGE, 0, plain.data(), static_cast<int>(plain.size()));
  int whole = HalvaneEngine_Cipher_Do(h, HALVANE_CIPHER_ENCRYPT, 0, nullptr, nullptr);
  std::string expected;
  if (whole == 0) expected = outputMessage(h);
  HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_INPUTMESSAGE, 0, "", 0);
  std::string cipher = blockwise(h, HALVANE_CIPHER_ENCRYPTBLOCK, plain, r);
  if (whole == 0 && cipher != expected) std::abort();
  if (whole != 0 && cipher.rfind("\x01error", 0) != 0) std::abort();
  if (whole == 0) {
    HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_INPUTMESSAGE, 0, "", 0);
    std::string back = blockwise(h, HALVANE_CIPHER_DECRYPTBLOCK, cipher, r);
    bool reversible = mode >= 2 || algorithm == 6 || padding == 0 || padding == 3 || (padding == 2) ||
                      (padding == 1 && (plain.empty() || plain.back() != 0));
    if (reversible && back != plain) std::abort();
    if (!cipher.empty()) {
      std::string text = hexText(cipher, r);
      HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_USEHEX, 0, asValue(1), 0);
      HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_INPUTMESSAGE, 0, text.data(), static_cast<int>(text.size()));
      if (HalvaneEngine_Cipher_Do(h, HALVANE_CIPHER_DECRYPT, 0, nullptr, nullptr) != 0) std::abort();
      if (outputMessage(h) != back) std::abort();
      static const char kStray[] = {'\0', 'G', 'x', '\v', '\f', '\xA0', '-', ':'};
      size_t at = r.byte();
      at = (at << 8 | r.byte()) % (text.size() + 1);
      text.insert(at, 1, kStray[r.byte() % 8]);
      HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_INPUTMESSAGE, 0, text.data(), static_cast<int>(text.size()));
      if (HalvaneEngine_Cipher_Do(h, HALVANE_CIPHER_DECRYPT, 0, nullptr, nullptr) != 2003) std::abort();
    }
  }
  HalvaneEngine_Cipher_Destroy(h);
  return 0;
}
