// In-process throughput of the engines' inner loops (no file system).
#include "engine/engine_core.h"
#include "engine/halvane_engine.h"
#include "engine/hex.h"

#include <benchmark/benchmark.h>
// Defined before the Crypto++ headers so that they declare the Weak namespace, which holds the
// ARC4 class used by BM_Cryptopp_RC4.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <crypto++/arc4.h>
#include <crypto++/blowfish.h>
#include <crypto++/cast.h>
#include <crypto++/des.h>
#include <crypto++/idea.h>
#include <crypto++/modes.h>
#include <crypto++/rc2.h>
#include <crypto++/twofish.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Each benchmark pushes 256 KiB (262144 = 256 × 1024 bytes) per iteration. This is a whole number
// of 8- and 16-byte blocks, so every CBC step below needs no partial block.
constexpr size_t kChunk = 262144;

// The engine's Set and Do calls take every value through a pointer-sized slot, so integers such as
// an algorithm id or a flag are cast in.
void* asValue(intptr_t v) { return reinterpret_cast<void*>(v); }

// One block step per iteration, as the file loop runs it.
void BM_EncryptBlock(benchmark::State& state) {
  void* h = HalvaneEngine_Cipher_Create(nullptr, nullptr, nullptr);
  // The algorithm id comes from the benchmark argument, one of 0 to 9 registered below.
  HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_ALGORITHM, 0, asValue(state.range(0)), 0);
  HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_KEYPASSWORD, 0, "password", 8);
  std::vector<char> buf(kChunk, 'a');
  for (auto _ : state) {
    // The slots are the input, a last-block flag and the output. The flag stays 0, as the fuzzer's
    // split loop passes it for a block that is not the last. The engine fills slot 2 and
    // lengths[2].
    void* args[3] = {buf.data(), asValue(0), nullptr};
    int lengths[3] = {static_cast<int>(buf.size()), 0, 0};
    HalvaneEngine_Cipher_Do(h, HALVANE_CIPHER_ENCRYPTBLOCK, 2, args, lengths);
    benchmark::DoNotOptimize(args[2]);
  }
  // Throughput is counted in input bytes. For example, 1000 iterations give 262144000 bytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kChunk));
  HalvaneEngine_Cipher_Destroy(h);
}
BENCHMARK(BM_EncryptBlock)->DenseRange(0, 9)->ArgName("algorithm");

// The references: each library's own CBC (or stream) over the same chunk with
// keys of the engine's default sizes, into a buffer kept from call to call as
// `openssl speed -evp` does. Run with --benchmark_enable_random_interleaving
// and --benchmark_repetitions so that the engine and its references share the
// machine's load alike.
void BM_OpenSsl(benchmark::State& state, const char* name, int keyBytes) {
  // The static library context is built once and shared by every BENCHMARK_CAPTURE run. The legacy
  // provider holds Blowfish, CAST5, single DES, RC2 and RC4; the default provider holds AES and
  // triple DES.
  static OSSL_LIB_CTX* libctx = [] {
    OSSL_LIB_CTX* c = OSSL_LIB_CTX_new();
    OSSL_PROVIDER_load(c, "legacy");
    OSSL_PROVIDER_load(c, "default");
    return c;
  }();
  EVP_CIPHER* cipher = EVP_CIPHER_fetch(libctx, name, nullptr);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  // The cipher is set up first without a key, so that the key length can be changed before the key
  // itself is given. Blowfish (56) and RC4 (256) need a length other than their default.
  if (!cipher || !ctx || EVP_EncryptInit_ex(ctx, cipher, nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_set_key_length(ctx, keyBytes) != 1) {
    state.SkipWithError("cipher not available");
  } else {
    // The IV is 16 bytes for every cipher; OpenSSL reads only the cipher's own IV length from it.
    std::vector<unsigned char> key(static_cast<size_t>(keyBytes), 0x4B), iv(16, 0x49);
    EVP_EncryptInit_ex(ctx, nullptr, nullptr, key.data(), iv.data());
    // EVP_EncryptUpdate may write up to a block more than it reads, so out has 32 spare bytes.
    std::vector<unsigned char> in(kChunk, 'a'), out(kChunk + 32);
    for (auto _ : state) {
      int n = 0;
      // No EVP_EncryptFinal is called, so the chain carries on from one iteration to the next.
      EVP_EncryptUpdate(ctx, out.data(), &n, in.data(), static_cast<int>(kChunk));
      benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kChunk));
  }
  EVP_CIPHER_CTX_free(ctx);
  EVP_CIPHER_free(cipher);
}
BENCHMARK_CAPTURE(BM_OpenSsl, AES, "AES-256-CBC", 32);
BENCHMARK_CAPTURE(BM_OpenSsl, Blowfish, "BF-CBC", 56);
BENCHMARK_CAPTURE(BM_OpenSsl, CAST, "CAST5-CBC", 16);
BENCHMARK_CAPTURE(BM_OpenSsl, DES, "DES-CBC", 8);
BENCHMARK_CAPTURE(BM_OpenSsl, RC2, "RC2-CBC", 16);
BENCHMARK_CAPTURE(BM_OpenSsl, RC4, "RC4", 256);
BENCHMARK_CAPTURE(BM_OpenSsl, TripleDES, "DES-EDE3-CBC", 24);

template <class Mode>
void runCryptopp(benchmark::State& state, int keyBytes) {
  std::vector<CryptoPP::byte> key(static_cast<size_t>(keyBytes), 0x4B), iv(16, 0x49);
  Mode mode;
  // ARC4 is a stream cipher with no IV. if constexpr keeps the SetKeyWithIV branch from being
  // compiled for it.
  if constexpr (!std::is_same_v<Mode, CryptoPP::Weak::ARC4>)
    mode.SetKeyWithIV(key.data(), key.size(), iv.data());
  else
    mode.SetKey(key.data(), key.size());
  // CBC over a whole number of blocks writes exactly as many bytes as it reads, so out needs no
  // spare room.
  std::vector<CryptoPP::byte> in(kChunk, 'a'), out(kChunk);
  for (auto _ : state) {
    mode.ProcessData(out.data(), in.data(), kChunk);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kChunk));
}
void BM_Cryptopp_Blowfish(benchmark::State& state) {
  runCryptopp<CryptoPP::CBC_Mode<CryptoPP::Blowfish>::Encryption>(state, 56);
}
BENCHMARK(BM_Cryptopp_Blowfish);
void BM_Cryptopp_CAST(benchmark::State& state) {
  runCryptopp<CryptoPP::CBC_Mode<CryptoPP::CAST128>::Encryption>(state, 16);
}
BENCHMARK(BM_Cryptopp_CAST);
void BM_Cryptopp_DES(benchmark::State& state) { runCryptopp<CryptoPP::CBC_Mode<CryptoPP::DES>::Encryption>(state, 8); }
BENCHMARK(BM_Cryptopp_DES);
void BM_Cryptopp_IDEA(benchmark::State& state) {
  runCryptopp<CryptoPP::CBC_Mode<CryptoPP::IDEA>::Encryption>(state, 16);
}
BENCHMARK(BM_Cryptopp_IDEA);
void BM_Cryptopp_RC2(benchmark::State& state) { runCryptopp<CryptoPP::CBC_Mode<CryptoPP::RC2>::Encryption>(state, 16); }
BENCHMARK(BM_Cryptopp_RC2);
void BM_Cryptopp_RC4(benchmark::State& state) { runCryptopp<CryptoPP::Weak::ARC4>(state, 256); }
BENCHMARK(BM_Cryptopp_RC4);
void BM_Cryptopp_TripleDES(benchmark::State& state) {
  runCryptopp<CryptoPP::CBC_Mode<CryptoPP::DES_EDE3>::Encryption>(state, 24);
}
BENCHMARK(BM_Cryptopp_TripleDES);
void BM_Cryptopp_Twofish(benchmark::State& state) {
  runCryptopp<CryptoPP::CBC_Mode<CryptoPP::Twofish>::Encryption>(state, 32);
}
BENCHMARK(BM_Cryptopp_Twofish);

void BM_HexEncode(benchmark::State& state) {
  std::vector<uint8_t> in(kChunk, 0x5A);
  // Two hex characters are written for each input byte.
  std::vector<char> out(2 * kChunk);
  for (auto _ : state) {
    halvane::engine::hexEncode(in.data(), in.size(), out.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kChunk));
}
BENCHMARK(BM_HexEncode);

// Decoding with each kind this processor runs (0 pairwise, 1 SSSE3, 2 AVX2).
void BM_HexDecode(benchmark::State& state) {
  // The argument 0..2 is cast straight to a decoder kind.
  const auto kind = static_cast<halvane::engine::HexDecoder::Kind>(state.range(0));
  if (!halvane::engine::HexDecoder::available(kind)) {
    state.SkipWithError("not on this processor");
    return;
  }
  std::vector<uint8_t> in(2 * kChunk, 'A');
  std::vector<uint8_t> out(kChunk + 1);
  for (auto _ : state) {
    // A fresh decoder is made for each iteration, so no state is left over from the previous feed.
    halvane::engine::HexDecoder decoder;
    benchmark::DoNotOptimize(decoder.feedUsing(kind, in.data(), in.size(), out.data()));
  }
  // Here the input counted is the hex text, twice the decoded bytes. Encode's figure counts raw
  // bytes instead.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 2 * kChunk));
}
BENCHMARK(BM_HexDecode)->DenseRange(0, 2)->ArgName("kind");

void BM_HashBlock(benchmark::State& state) {
  void* h = HalvaneEngine_Hash_Create(nullptr, nullptr, nullptr);
  HalvaneEngine_Hash_Set(h, HALVANE_HASH_ALGORITHM, 0, asValue(state.range(0)), 0);
  std::vector<char> buf(kChunk, 'a');
  for (auto _ : state) {
    void* args[3] = {buf.data(), asValue(0), nullptr};
    int lengths[3] = {static_cast<int>(buf.size()), 0, 0};
    // The same three-slot layout as the cipher block step, with the last-block flag at 0.
    HalvaneEngine_Hash_Do(h, HALVANE_HASH_HASHBLOCK, 2, args, lengths);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kChunk));
  HalvaneEngine_Hash_Destroy(h);
}
// Registers 21 runs, one for each hash algorithm id from 0 to 20.
BENCHMARK(BM_HashBlock)->DenseRange(0, 20)->ArgName("algorithm");

}  // namespace

BENCHMARK_MAIN();
