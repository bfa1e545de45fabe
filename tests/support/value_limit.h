// The engines' limit on the length of a value, lowered for one test, so that
// each refusal of a value too long is reached with a kilobyte instead of
// gigabytes.
#pragma once

#include "engine/engine_core.h"

#include <cstddef>

namespace halvane::test {

class LowerValueLimit {
 public:
  explicit LowerValueLimit(size_t bytes) { engine::setMaxValueBytesForTesting(bytes); }
  ~LowerValueLimit() { engine::setMaxValueBytesForTesting(0); }
  LowerValueLimit(const LowerValueLimit&) = delete;
  LowerValueLimit& operator=(const LowerValueLimit&) = delete;
};

}  // namespace halvane::test
