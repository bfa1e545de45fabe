#!/usr/bin/env bash
# Builds everything and runs every test; then runs the engine, settings-core,
# batch-core, text-core and checksum-core tests again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHALVANE_SANITIZE=ON -DHALVANE_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs" --target hash_engine_test cipher_vectors_test cipher_derivation_test \
  cipher_flow_test cipher_boundary_test core_test batch_core_test text_core_test multi_digest_test export_writer_test update_core_test checksum_list_test age_format_test
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "$jobs" -L engine
ctest --test-dir build-asan --output-on-failure -j "$jobs" -R '^(core|batch_core|text_core|multi_digest|export_writer|update_core|checksum_list|age_format)\.'

