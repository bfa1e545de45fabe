// Arbitrary configuration strings, properties and methods in both forms must
// never crash either engine.
#include "engine/halvane_engine.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // Each byte is widened to one char16_t. The UTF-16 text has the same code units as the bytes;
  // nothing is decoded.
  std::u16string wide(text.begin(), text.end());
  void* engines[2] = {HalvaneEngine_Cipher_Create(nullptr, nullptr, nullptr),
                      HalvaneEngine_Hash_Create(nullptr, nullptr, nullptr)};
  // The function tables are indexed by e, so both engines receive the same sequence of calls.
  int (*doMethod[2])(void*, int, int, void**, int*) = {HalvaneEngine_Cipher_Do, HalvaneEngine_Hash_Do};
  int (*set[2])(void*, int, int, const void*, int) = {HalvaneEngine_Cipher_Set, HalvaneEngine_Hash_Set};
  int configId[2] = {HALVANE_CIPHER_CONFIG, HALVANE_HASH_CONFIG};
  for (int e = 0; e < 2; ++e) {
    void* args[3] = {text.data(), nullptr, nullptr};
    int lengths[3] = {static_cast<int>(text.size()), 0, 0};
    doMethod[e](engines[e], configId[e], 1, args, lengths);
    void* wargs[3] = {wide.data(), nullptr, nullptr};
    // Adding HALVANE_UTF16 to a method or property id selects its UTF-16 form. The lengths array
    // from the narrow call is reused.
    doMethod[e](engines[e], HALVANE_UTF16 + configId[e], 1, wargs, lengths);
    // The first byte picks a property index from 0 to 15; empty input uses 0.
    int index = size ? data[0] % 16 : 0;
    set[e](engines[e], index, 0, text.data(), static_cast<int>(text.size()));
    // The wide Set passes length 0 with a terminated string from c_str.
    set[e](engines[e], HALVANE_UTF16 + index, 0, wide.c_str(), 0);
  }
  // After the arbitrary configuration, a real encrypt, decrypt and hash run on whatever state it
  // left.
  HalvaneEngine_Cipher_Set(engines[0], HALVANE_CIPHER_INPUTMESSAGE, 0, text.data(), static_cast<int>(text.size()));
  HalvaneEngine_Cipher_Set(engines[0], HALVANE_CIPHER_KEYPASSWORD, 0, "k", 1);
  HalvaneEngine_Cipher_Do(engines[0], HALVANE_CIPHER_ENCRYPT, 0, nullptr, nullptr);
  HalvaneEngine_Cipher_Do(engines[0], HALVANE_CIPHER_DECRYPT, 0, nullptr, nullptr);
  HalvaneEngine_Hash_Set(engines[1], HALVANE_HASH_INPUTMESSAGE, 0, text.data(), static_cast<int>(text.size()));
  HalvaneEngine_Hash_Do(engines[1], HALVANE_HASH_COMPUTEHASH, 0, nullptr, nullptr);
  HalvaneEngine_Cipher_Destroy(engines[0]);
  HalvaneEngine_Hash_Destroy(engines[1]);
  return 0;
}
