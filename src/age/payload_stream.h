// The payload of an age file as a STREAM of ChaCha20-Poly1305 chunks of 64
// KiB, each sealed with its counter and a last-chunk flag, read from a source
// and written to a sink in batches that the calling thread shares with one
// helper thread. For age_format.cpp; not a public interface.
#pragma once

#include "age/age_header.h"
#include "age/age_io.h"

#include <atomic>
#include <cstdint>

namespace halvane::age::detail {

enum class Direction { Encrypt, Decrypt };

// Encrypts (or decrypts) the whole payload from `in` to `out` with the
// payload key. `raw` is the input as it comes in (counted for the progress,
// out of `total`); the callbacks are called between batches. Stops as
// Damaged (after writing the chunks before it, all verified) at a chunk that
// does not open, saying whether the stream was cut short or goes on after its
// last chunk. `helperAllowed`, when given, says when the second core is free
// for the helper thread.
void streamPayload(Direction direction, Source& in, Sink& out, const Key& key, const RawSource& raw, int64_t total,
                   const Callbacks& callbacks, const std::atomic<bool>* helperAllowed = nullptr);

}  // namespace halvane::age::detail
