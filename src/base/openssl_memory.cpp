#include "base/openssl_memory.h"

#include <openssl/crypto.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace halvane {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Before every block: its size and where it came from. 16 bytes keep the
// block at malloc's own alignment.
struct alignas(16) BlockHeader {
  std::size_t size;
  std::size_t mapped;  // the length of the block's own mapping; 0 on the heap
};
static_assert(sizeof(BlockHeader) == 16);

void* userPart(BlockHeader* header) { return header + 1; }
BlockHeader* headerOf(void* block) { return static_cast<BlockHeader*>(block) - 1; }

void* mapLarge(std::size_t size) {
  if (size > SIZE_MAX - sizeof(BlockHeader) - 2 * kHugePage) return nullptr;
  const std::size_t length = (size + sizeof(BlockHeader) + kHugePage - 1) / kHugePage * kHugePage;
  // A huge page more than needed, then the ends cut so that the mapping
  // starts on a 2 MiB boundary: only whole aligned 2 MiB ranges go on huge pages.
  void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + kHugePage - 1) & ~(std::uintptr_t{kHugePage} - 1);
  if (aligned > start) munmap(raw, aligned - start);
  if (const std::size_t tail = start + kHugePage - aligned) munmap(reinterpret_cast<void*>(aligned + length), tail);
  auto* header = reinterpret_cast<BlockHeader*>(aligned);
  // Without huge pages (switched off, or none free) the mapping works as it is.
  madvise(header, length, MADV_HUGEPAGE);
  header->size = size;
  header->mapped = length;
  return userPart(header);
}

void* heapBlock(std::size_t size) {
  if (size > SIZE_MAX - sizeof(BlockHeader)) return nullptr;
  auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + size));
  if (!header) return nullptr;
  header->size = size;
  header->mapped = 0;
  return userPart(header);
}

// Nothing for no bytes, as OpenSSL's own functions give.
void* allocate(std::size_t size, const char*, int) {
  if (size == 0) return nullptr;
  return size >= kLargeBlock ? mapLarge(size) : heapBlock(size);
}

// OpenSSL cleanses what holds secrets before it frees it (OPENSSL_clear_free);
// an unmapped block's pages go back to the kernel, which zeroes them before
// any other use.
void release(void* block, const char*, int) {
  if (!block) return;
  BlockHeader* header = headerOf(block);
  if (header->mapped)
    munmap(header, header->mapped);
  else
    std::free(header);
}

void* resize(void* block, std::size_t size, const char* file, int line) {
  if (!block) return allocate(size, file, line);
  if (size == 0) {
    release(block, file, line);
    return nullptr;
  }
  BlockHeader* header = headerOf(block);
  if (!header->mapped && size < kLargeBlock) {
    if (size > SIZE_MAX - sizeof(BlockHeader)) return nullptr;
    auto* moved = static_cast<BlockHeader*>(std::realloc(header, sizeof(BlockHeader) + size));
    if (!moved) return nullptr;
    moved->size = size;
    return userPart(moved);
  }
  if (header->mapped && size <= header->mapped - sizeof(BlockHeader) && size >= kLargeBlock) {
    header->size = size;  // still fits its mapping
    return block;
  }
  void* fresh = allocate(size, file, line);
  if (!fresh) return nullptr;  // the old block stays, as realloc leaves it
  std::memcpy(fresh, block, std::min(size, header->size));
  release(block, file, line);
  return fresh;
}

}  // namespace

bool installOpenSslMemory() {
  static const bool installed = CRYPTO_set_mem_functions(allocate, resize, release) == 1;
  return installed;
}

}  // namespace halvane
