// Runs one engine operation on a file through the flat interface, for the
// benchmark script: encrypt or decrypt with AES (derived or given key), or a
// digest. Prints nothing on success; errors go to stderr with exit status 1.
#include "engine/halvane_engine.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Prints the three forms of the command line and returns 2, the usage-error exit status.
int usage() {
  std::fprintf(stderr,
               "usage: halvane-engine-op encrypt|decrypt PASSWORD IN OUT [hex]\n"
               "       halvane-engine-op hash ALGORITHM-ID IN\n"
               "       halvane-engine-op keys PASSWORD   (prints the derived AES key and IV in hex)\n");
  return 2;
}

// Carries a small integer, such as a flag or an algorithm number, in the pointer argument of a Set
// call; those calls pass 0 as the length.
void* asValue(intptr_t v) { return reinterpret_cast<void*>(v); }

// Writes "what: code: text" to stderr, with an empty text when the engine gave none, and returns
// the exit status 1.
int fail(const char* what, const char* text, int code) {
  std::fprintf(stderr, "%s: %d: %s\n", what, code, text ? text : "");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Every operation needs at least one argument after its name; "keys" needs only PASSWORD, so it
  // is handled before the stricter count checks.
  if (argc < 3) return usage();
  std::string op = argv[1];
  if (op == "keys") {
    void* h = HalvaneEngine_Cipher_Create(nullptr, nullptr, nullptr);
    HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_KEYPASSWORD, 0, argv[2], static_cast<int>(std::strlen(argv[2])));
    // The key and IV are read only after an encrypt has run with just a password set; the Get
    // calls come after this Do.
    int rc = HalvaneEngine_Cipher_Do(h, HALVANE_CIPHER_ENCRYPT, 0, nullptr, nullptr);
    if (rc != 0) return fail("keys", HalvaneEngine_Cipher_GetLastError(h), rc);
    for (int index : {HALVANE_CIPHER_KEY, HALVANE_CIPHER_IV}) {
      int len = 0;
      const auto* p = static_cast<const unsigned char*>(HalvaneEngine_Cipher_Get(h, index, 0, &len));
      for (int i = 0; i < len; ++i) std::printf("%02X", p[i]);
      // The key is followed by a space and the IV by a line feed, so both print on one line.
      std::printf(index == HALVANE_CIPHER_KEY ? " " : "\n");
    }
    HalvaneEngine_Cipher_Destroy(h);
    return 0;
  }
  if (argc < 4) return usage();
  if (op == "hash") {
    void* h = HalvaneEngine_Hash_Create(nullptr, nullptr, nullptr);
    // atoi turns a non-numeric ID into 0 rather than failing here.
    HalvaneEngine_Hash_Set(h, HALVANE_HASH_ALGORITHM, 0, asValue(std::atoi(argv[2])), 0);
    HalvaneEngine_Hash_Set(h, HALVANE_HASH_INPUTFILE, 0, argv[3], static_cast<int>(std::strlen(argv[3])));
    int rc = HalvaneEngine_Hash_Do(h, HALVANE_HASH_COMPUTEHASH, 0, nullptr, nullptr);
    if (rc != 0) return fail("hash", HalvaneEngine_Hash_GetLastError(h), rc);
    int len = 0;
    const char* v = static_cast<const char*>(HalvaneEngine_Hash_Get(h, HALVANE_HASH_HASHVALUE, 0, &len));
    std::printf("%.*s\n", len, v);
    HalvaneEngine_Hash_Destroy(h);
    return 0;
  }
  // Any other operation name, or fewer than PASSWORD IN OUT, ends in usage.
  if ((op != "encrypt" && op != "decrypt") || argc < 5) return usage();
  void* h = HalvaneEngine_Cipher_Create(nullptr, nullptr, nullptr);
  HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_KEYPASSWORD, 0, argv[2], static_cast<int>(std::strlen(argv[2])));
  HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_INPUTFILE, 0, argv[3], static_cast<int>(std::strlen(argv[3])));
  HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_OUTPUTFILE, 0, argv[4], static_cast<int>(std::strlen(argv[4])));
  HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_OVERWRITE, 0, asValue(1), 0);
  // Hex is on only when a fifth argument is exactly "hex"; any other word leaves it off.
  HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_USEHEX, 0, asValue(argc > 5 && std::string(argv[5]) == "hex"), 0);
  int rc = HalvaneEngine_Cipher_Do(h, op == "encrypt" ? HALVANE_CIPHER_ENCRYPT : HALVANE_CIPHER_DECRYPT, 0, nullptr,
                                   nullptr);
  if (rc != 0) return fail(op.c_str(), HalvaneEngine_Cipher_GetLastError(h), rc);
  HalvaneEngine_Cipher_Destroy(h);
  return 0;
}
