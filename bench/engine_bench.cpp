// In-process throughput of the engines' inner loops (no file system).
#include "engine/engine_core.h"
#include "engine/halvane_engine.h"
#include "engine/hex.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr size_t kChunk = 262144;

void* asValue(intptr_t v) { return reinterpret_cast<void*>(v); }

// One block step per iteration, as the file loop runs it.
void BM_EncryptBlock(benchmark::State& state) {
  void* h = HalvaneEngine_Cipher_Create(nullptr, nullptr, nullptr);
  HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_ALGORITHM, 0, asValue(state.range(0)), 0);
  HalvaneEngine_Cipher_Set(h, HALVANE_CIPHER_KEYPASSWORD, 0, "password", 8);
  std::vector<char> buf(kChunk, 'a');
  for (auto _ : state) {
    void* args[3] = {buf.data(), asValue(0), nullptr};
    int lengths[3] = {static_cast<int>(buf.size()), 0, 0};
    HalvaneEngine_Cipher_Do(h, HALVANE_CIPHER_ENCRYPTBLOCK, 2, args, lengths);
    benchmark::DoNotOptimize(args[2]);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kChunk));
  HalvaneEngine_Cipher_Destroy(h);
}
BENCHMARK(BM_EncryptBlock)->DenseRange(0, 9)->ArgName("algorithm");

void BM_HexEncode(benchmark::State& state) {
  std::vector<uint8_t> in(kChunk, 0x5A);
  std::vector<char> out(2 * kChunk);
  for (auto _ : state) {
    halvane::engine::hexEncode(in.data(), in.size(), out.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kChunk));
}
BENCHMARK(BM_HexEncode);

void BM_HexDecode(benchmark::State& state) {
  std::vector<uint8_t> in(2 * kChunk, 'A');
  std::vector<uint8_t> out(kChunk + 1);
  for (auto _ : state) {
    halvane::engine::HexDecoder decoder;
    benchmark::DoNotOptimize(decoder.feed(in.data(), in.size(), out.data()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 2 * kChunk));
}
BENCHMARK(BM_HexDecode);

void BM_HashBlock(benchmark::State& state) {
  void* h = HalvaneEngine_Hash_Create(nullptr, nullptr, nullptr);
  HalvaneEngine_Hash_Set(h, HALVANE_HASH_ALGORITHM, 0, asValue(state.range(0)), 0);
  std::vector<char> buf(kChunk, 'a');
  for (auto _ : state) {
    void* args[3] = {buf.data(), asValue(0), nullptr};
    int lengths[3] = {static_cast<int>(buf.size()), 0, 0};
    HalvaneEngine_Hash_Do(h, HALVANE_HASH_HASHBLOCK, 2, args, lengths);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kChunk));
  HalvaneEngine_Hash_Destroy(h);
}
BENCHMARK(BM_HashBlock)->DenseRange(0, 20)->ArgName("algorithm");

}  // namespace

BENCHMARK_MAIN();
