#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what lands there: the program's folder holds
# what the build's bin/ holds for it, every installed binary finds its libraries without the
# build tree, the desktop entry, icon and file type are valid, and the installed program runs
# when started through its link from another folder.
#   install_test.sh BUILD_DIR BUILD_BIN_DIR HAS_PROGRAM(ON|OFF) SHIPPED_FILE...
set -euo pipefail
build="$1"
build_bin="$2"
has_program="$3"
shift 3
shipped=("$@")

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix with space"
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
program_dir="$prefix/lib/corvane"
[[ -d "$program_dir" ]] || { echo "FAIL: no $program_dir"; exit 1; }

# The files the program finds beside itself are all there.
shopt -s nullglob
for file in "$build_bin"/*.CrvSys "$build_bin"/*.CrvCrm "$build_bin"/*.CrvMpu "$build_bin"/*.CrvWeb \
            "$build_bin"/*.qm "$build_bin"/Corvane.in[i] "$build_bin"/Corvane.log[o] "$build_bin"/Demo.CrvTw[r]; do
    cmp -s "$file" "$program_dir/$(basename "$file")" || fail "$(basename "$file") is not installed as built"
done
# A register asks for an action library under its versioned name: each leads to the installed library.
for link in "$build_bin"/Corv*.[0-9][0-9][0-9].so; do
    installed="$program_dir/$(basename "$link")"
    target="$program_dir/$(basename "$(readlink -f "$link")")"
    [[ -L "$installed" && "$(readlink -f "$installed")" == "$(readlink -f "$target")" ]] \
        || fail "$(basename "$link") does not lead to the installed $(basename "$target")"
done
(( ${#shipped[@]} > 0 )) || fail "nothing is shipped"
for name in "${shipped[@]}"; do
    [[ -e "$program_dir/$name" ]] || fail "$name is not installed"
done

# Every installed binary finds its libraries in the program's folder alone.
for binary in "$program_dir"/*.so "$program_dir"/Corvane; do
    [[ -e "$binary" ]] || continue
    runpath="$(readelf -d "$binary" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')"
    [[ -z "$runpath" || "$runpath" == '$ORIGIN' ]] || fail "$(basename "$binary") searches $runpath"
    if env -u LD_LIBRARY_PATH ldd "$binary" | grep -q "not found"; then
        fail "$(basename "$binary") misses libraries: $(env -u LD_LIBRARY_PATH ldd "$binary" | grep 'not found' | tr '\n' ' ')"
    fi
    if env -u LD_LIBRARY_PATH ldd "$binary" | grep -q -- "$build"; then
        fail "$(basename "$binary") loads libraries from the build tree"
    fi
done

# Desktop entry, icon and the TuneWare file type.
desktop="$prefix/share/applications/corvane.desktop"
[[ -f "$desktop" ]] || fail "no desktop entry"
if [[ -f "$desktop" ]]; then
    desktop-file-validate "$desktop" || fail "desktop entry is not valid"
    grep -qxF "Exec=\"$prefix/bin/corvane\" %f" "$desktop" || fail "desktop entry does not start $prefix/bin/corvane: $(grep ^Exec= "$desktop")"
    grep -qx "MimeType=application/x-corvane-tuneware;" "$desktop" || fail "desktop entry does not open TuneWares"
fi
[[ -f "$prefix/share/icons/hicolor/scalable/apps/corvane.svg" ]] || fail "no icon"
xmllint --noout "$prefix/share/icons/hicolor/scalable/apps/corvane.svg" || fail "icon is not well-formed"
update-mime-database "$prefix/share/mime" || fail "the file type does not read"
grep -qi "^[0-9]*:application/x-corvane-tuneware:\*\.crvtwr" "$prefix/share/mime/globs2" \
    || fail "*.CrvTwr is not the TuneWare file type"

# The installed program starts through its link, from another folder, and knows its version.
if [[ "$has_program" == ON ]]; then
    [[ "$(readlink -f "$prefix/bin/corvane")" == "$(readlink -f "$program_dir/Corvane")" ]] \
        || fail "bin/corvane does not lead to the program"
    version="$(cd "$elsewhere" && env -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen "$prefix/bin/corvane" --version)" \
        || fail "the installed program did not run"
    [[ "$version" =~ ^Corvane\ [0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "unexpected version line: $version"
fi

if (( failures > 0 )); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "installed into a fresh prefix: $(ls "$program_dir" | wc -l) files in lib/corvane"
