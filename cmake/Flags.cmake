# One place for warnings, hardening and sanitizers; every target links halvane_flags.
add_library(halvane_flags INTERFACE)
target_compile_options(halvane_flags INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
  -Wformat=2 -Wimplicit-fallthrough
  -fstack-protector-strong -fstack-clash-protection -fcf-protection)
target_compile_definitions(halvane_flags INTERFACE
  $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=3>
  _GLIBCXX_ASSERTIONS
  QT_NO_CAST_FROM_ASCII QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
target_link_options(halvane_flags INTERFACE -Wl,-z,relro,-z,now -Wl,-z,noexecstack)
if(HALVANE_SANITIZE)
  target_compile_options(halvane_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(halvane_flags INTERFACE -fsanitize=address,undefined)
  # _FORTIFY_SOURCE and ASan do not mix well
  target_compile_options(halvane_flags INTERFACE -U_FORTIFY_SOURCE)
endif()
if(HALVANE_FUZZ)
  target_compile_options(halvane_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(halvane_flags INTERFACE -fsanitize=address,undefined)
endif()
