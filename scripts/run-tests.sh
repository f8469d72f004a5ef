#!/usr/bin/env bash
# Builds twice (normal, and with AddressSanitizer + UndefinedBehaviorSanitizer) and runs the whole suite in both.
# VANTIX_JOBS sets the number of parallel jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${VANTIX_JOBS:-$(nproc)}"

run_suite() {
    local dir="$1"; shift
    cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

echo "== normal build"
run_suite "$root/build"
echo "== sanitizer build (address, undefined)"
run_suite "$root/build-asan" -DVANTIX_SANITIZE=ON
