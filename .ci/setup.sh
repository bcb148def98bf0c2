# Shared by ./run and ./test: install what is missing, then configure and build a preset.
# Source it; it defines corvane_install_packages and corvane_build.

corvane_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

corvane_install_packages() {
    local missing=()
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done <"$corvane_root/.ci/packages"
    [[ ${#missing[@]} -eq 0 ]] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# corvane_build PRESET: configure once, then build with all the cores we are allowed.
corvane_build() {
    local preset="$1"
    cd "$corvane_root" || return 1
    cmake --preset "$preset" >/dev/null || return 1
    cmake --build --preset "$preset" -j "${CORVANE_JOBS:-$(nproc)}"
}
