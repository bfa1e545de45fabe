#!/usr/bin/env bash
# Builds everything and runs every test (the preset default, in build/); then
# builds the test programs without windows again with AddressSanitizer and
# UndefinedBehaviorSanitizer (the preset asan, in build-asan/) and runs the
# tests labelled unit there.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

cmake --preset asan
cmake --build --preset asan -j "$jobs" --target unit_tests
# The preset sets ASAN_OPTIONS and UBSAN_OPTIONS and chooses the label unit.
ctest --preset asan -j "$jobs"
