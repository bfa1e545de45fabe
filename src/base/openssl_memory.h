// OpenSSL's memory on huge pages where it is large. scrypt's vector (256 MiB
// at age's work factor 18) walked at random on 4 KiB pages spends much of its
// time on TLB misses; on 2 MiB pages it runs in about two thirds of the time.
#pragma once

#include <cstddef>

namespace halvane {

// Blocks of at least this many bytes are mapped on their own, 2 MiB-aligned
// and advised onto huge pages; smaller ones come from the C heap.
inline constexpr std::size_t kLargeBlock = std::size_t{4} << 20;

// Hands OpenSSL's allocations to the functions above. Every program calls it
// first thing in main(), before anything reaches OpenSSL: OpenSSL takes new
// memory functions only before its first allocation. True when they are in
// place (also on a later call); false when OpenSSL had allocated already and
// keeps its own, which work as before, only slower for scrypt.
bool installOpenSslMemory();

}  // namespace halvane
