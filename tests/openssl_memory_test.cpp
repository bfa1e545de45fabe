// OpenSSL's memory functions: large blocks on their own 2 MiB-aligned
// mappings advised onto huge pages, blocks resized across the threshold with
// their bytes, scrypt's known answers with its vector on those pages. Each
// test runs in a process of its own, so the functions go in before OpenSSL's
// first allocation.
#include "base/openssl_memory.h"

#include "support/test_data.h"

#include <gtest/gtest.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace halvane {
namespace {

// 2 << 20 is 2097152 bytes, a 2 MiB huge page; masking an address with ~(kHugePage - 1) rounds it
// down to the 2 MiB boundary below it.
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

// The VmFlags of the mapping that holds `address` in /proc/self/smaps.
std::string mappingFlags(const void* address) {
  // The scan walks /proc/self/smaps in order: each header line "from-to ..." opens a mapping, and
  // the field lines after it belong to that mapping until the next header. An empty string comes
  // back when no mapping holds the address or the file cannot be read.
  const auto wanted = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inside = false;
  while (std::getline(smaps, line)) {
    std::uintptr_t from = 0, to = 0;
    char dash = 0;
    std::istringstream fields(line);
    // A field line whose name starts with hexadecimal letters can still yield a number, so it is
    // the '-' right after that number that marks a header line.
    if (fields >> std::hex >> from >> dash >> to && dash == '-') {
      // The flag stays set across the field lines, so the first VmFlags line met after a matching
      // header is that mapping's own.
      inside = wanted >= from && wanted < to;
    } else if (inside && line.starts_with("VmFlags:")) {
      // substr(8) drops "VmFlags:" and keeps the space before the first flag; the added trailing
      // space lets a search for " hg " match the last flag on the line too.
      return line.substr(8) + " ";
    }
  }
  return {};
}

TEST(OpenSslMemory, LargeBlocksGoOnAlignedHugePageMappings) {
  ASSERT_TRUE(installOpenSslMemory());
  // Installing twice must succeed and leave the functions in place.
  EXPECT_TRUE(installOpenSslMemory()) << "a second call keeps the functions in place";
  // Both the threshold size itself and a block 256 MiB long.
  for (std::size_t size : {kLargeBlock, std::size_t{256} << 20}) {
    auto* block = static_cast<unsigned char*>(OPENSSL_malloc(size));
    ASSERT_NE(block, nullptr);
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    EXPECT_EQ(address % 16, 0u);
    // For a 2 MiB boundary at 0x7f0000200000, the block must be at 0x7f0000200010; any other
    // offset fails this check.
    EXPECT_EQ((address & ~(kHugePage - 1)) + 16, address) << "the block sits 16 bytes into a 2 MiB boundary";
    EXPECT_NE(mappingFlags(block).find(" hg "), std::string::npos) << mappingFlags(block);
    // Checking the last byte as well shows the whole block lies in one advised mapping.
    EXPECT_NE(mappingFlags(block + size - 1).find(" hg "), std::string::npos) << "the last byte is in the same mapping";
    // Writing every byte touches every page of the mapping before it is cleared and freed with its
    // size.
    std::memset(block, 0xA5, size);
    OPENSSL_clear_free(block, size);
  }
  // A 100-byte block is below the threshold.
  auto* small = static_cast<unsigned char*>(OPENSSL_malloc(100));
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(small) % 16, 0u);
  EXPECT_EQ(mappingFlags(small).find(" hg "), std::string::npos) << "small blocks stay on the heap";
  OPENSSL_free(small);
}

TEST(OpenSslMemory, ResizedBlocksKeepTheirBytes) {
  ASSERT_TRUE(installOpenSslMemory());
  // The cases grow and shrink within the heap, across the threshold in both directions, and within
  // the mapped range.
  const std::size_t large = kLargeBlock, small = 1000;
  struct Case {
    std::size_t from, to;
  } const cases[] = {
      {small, 3 * small}, {small, large + 1}, {large, 3 * large},
      {3 * large, large}, {large, small},     {large + 5, large + 100},
  };
  for (const Case& c : cases) {
    // Seeding with from ^ to gives each case different bytes.
    const std::string bytes = test::randomBytes(c.from, static_cast<uint32_t>(c.from ^ c.to));
    void* block = OPENSSL_malloc(c.from);
    ASSERT_NE(block, nullptr);
    std::memcpy(block, bytes.data(), c.from);
    block = OPENSSL_realloc(block, c.to);
    ASSERT_NE(block, nullptr) << c.from << " -> " << c.to;
    // Only the shorter of the old and new sizes is compared, since a shrink drops the tail.
    const std::size_t kept = std::min(c.from, c.to);
    EXPECT_EQ(std::memcmp(block, bytes.data(), kept), 0) << c.from << " -> " << c.to;
    std::memset(block, 0x5A, c.to);  // every byte of the new size is there to write
    // Where the block lives follows its new size: {large, small} ends on the heap, {small, large +
    // 1} ends on a mapping.
    EXPECT_EQ(mappingFlags(block).find(" hg ") != std::string::npos, c.to >= large) << c.from << " -> " << c.to;
    OPENSSL_free(block);
  }
  EXPECT_EQ(OPENSSL_malloc(0), nullptr) << "no bytes, no block, as OpenSSL gives";
  EXPECT_EQ(OPENSSL_realloc(nullptr, 0), nullptr);
  // A realloc of nullptr is a plain allocation, here of a large block.
  void* block = OPENSSL_realloc(nullptr, large);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(OPENSSL_realloc(block, 0), nullptr) << "a resize to nothing frees";
}

// RFC 7914's vectors: the second puts scrypt's vector (16 MiB) on huge pages.
TEST(OpenSslMemory, ScryptGivesItsKnownAnswers) {
  ASSERT_TRUE(installOpenSslMemory());
  struct Vector {
    const char *password, *salt;
    uint64_t n, r, p;
    const char* key;
  } const vectors[] = {
      {"password", "NaCl", 1024, 8, 16,
       "FDBABE1C9D3472007856E7190D01E9FE7C6AD7CBC8237830E77376634B3731622EAF30D92E22A3886FF109279D9830DAC727AFB94A83EE6"
       "D"
       "8360CBDFA2CC0640"},
      {"pleaseletmein", "SodiumChloride", 16384, 8, 1,
       "7023BDCB3AFD7348461C06CD81FD38EBFDA8FBBA904F8E3EA9B543F6545DA1F2D5432955613F0FCF62D49705242A9AF9E61E85DC0D651E4"
       "0"
       "DFCF017B45575887"},
  };
  for (const Vector& v : vectors) {
    // The 64-byte key is the derived length these vectors use; its hex form is 128 characters.
    unsigned char key[64];
    // scrypt's vector takes 128 × r × n bytes: 128 × 8 × 1024 = 1 MiB for the first vector, 128 ×
    // 8 × 16384 = 16 MiB for the second.
    ASSERT_EQ(EVP_PBE_scrypt(v.password, std::strlen(v.password), reinterpret_cast<const unsigned char*>(v.salt),
                             std::strlen(v.salt), v.n, v.r, v.p, 0, key, sizeof key),
              1)
        << v.password;
    EXPECT_EQ(test::toHex({reinterpret_cast<const char*>(key), sizeof key}), v.key) << v.password;
  }
}

}  // namespace
}  // namespace halvane
