#!/usr/bin/env bash
# Checks that includes point one way (.ci/layers.py), then runs clang-tidy (the checks of
# .clang-tidy) over every source of the project, on the compile database of the default build,
# and fails on any finding of either. The default build's database is GCC's: its precompiled
# headers and GCC-only flags are taken out for clang.
set -euo pipefail
cd "$(dirname "$0")/.."
source .ci/setup.sh
layers=0
python3 .ci/layers.py || layers=1
corvane_build default >/dev/null

db=build/tidy
mkdir -p "$db"
python3 - "$PWD" "$db/compile_commands.json" <<'PY'
import json, re, sys
root, target = sys.argv[1], sys.argv[2]
entries = []
for entry in json.load(open(f"{root}/build/compile_commands.json")):
    if entry["file"].startswith(f"{root}/build"):
        continue  # moc and other generated sources
    command = entry["command"].replace("-fno-gnu-unique", "").replace("-Winvalid-pch", "")
    entry["command"] = re.sub(r"-include \S*cmake_pch\S*", "", command)
    entries.append(entry)
json.dump(entries, open(target, "w"))
PY
run-clang-tidy -p "$db" -j "${CORVANE_JOBS:-$(nproc)}" -quiet \
    "^$PWD/(Exe|Dll|Platform|Tools|Interfaces|Tests)/" >"$db/tidy.log" 2>&1 || true
findings=$(grep -c -E '(warning|error): ' "$db/tidy.log" || true)
if [[ "$findings" != 0 ]]; then
    grep -E '(warning|error): ' "$db/tidy.log" | sort -u
    echo "clang-tidy: $findings findings (full log: $db/tidy.log)"
    exit 1
fi
echo "clang-tidy: no finding"
exit "$layers"
