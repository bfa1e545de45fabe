// What a build with AddressSanitizer makes slow: streams of gigabytes, and
// starting programs (fork copies the sanitizer's large mappings). The tests
// that do much of either run in the build without it, or do less there.
#pragma once

namespace halvane::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
inline constexpr const char* kSlowUnderSanitizers = "too slow under the sanitizers; the build without them runs it";

}  // namespace halvane::test
