#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target for SECONDS (default 300) under ASan and
# UBSan, at most CORVANE_FUZZ_JOBS (default 3) at once. Each target starts from its corpus in
# Tests/fuzz/corpus/<target>/ and keeps what it learns in build-fuzz/fuzz/work/<target>/; a
# finding is written to build-fuzz/fuzz/findings/<target>/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/setup.sh
seconds="${1:-300}"
jobs="${CORVANE_FUZZ_JOBS:-3}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${CORVANE_JOBS:-$(nproc)}" --target fuzz_targets

out=build-fuzz/fuzz
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/.ci/lsan.supp:${LSAN_OPTIONS:-}"
export QT_QPA_PLATFORM=offscreen

run_target() {
    local name="$1"
    local work="$out/work/$name" findings="$out/findings/$name"
    mkdir -p "$work" "$findings"
    if "$out/fuzz_$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$work" "Tests/fuzz/corpus/$name" >"$out/$name.log" 2>&1; then
        echo "fuzz $name: no finding in ${seconds} s ($(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$name.log" | grep -o '[0-9]*$') runs)"
    else
        echo "fuzz $name: FINDING, see $out/$name.log and $findings/"
        return 1
    fi
}

failed=0
for corpus in Tests/fuzz/corpus/*/; do
    name="$(basename "$corpus")"
    [[ -x "$out/fuzz_$name" ]] || { echo "fuzz $name: no target built"; failed=1; continue; }
    run_target "$name" &
    while (( $(jobs -rp | wc -l) >= jobs )); do wait -n || failed=1; done
done
while (( $(jobs -rp | wc -l) > 0 )); do wait -n || failed=1; done
exit "$failed"
