# Set-up shared by the scripts: sourcing it changes to the root of the checkout.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs whatever is missing of scripts/packages.txt and of the packages given.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi
    local package missing=() sudo=()
    for package in $(sed 's/#.*//' scripts/packages.txt) "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [arguments of cmake --build]
build() {
    local preset=$1
    shift
    # CI makes warnings errors, also in a folder that was first configured by hand.
    if [[ ! -f build/$preset/build.ninja ]] ||
        { [[ ${CI:-} ]] && ! grep -qx "TOVRA_WERROR:BOOL=$CI" "build/$preset/CMakeCache.txt"; }; then
        cmake --preset "$preset" --log-level=WARNING -DTOVRA_WERROR="${CI:-false}"
    fi
    cmake --build --preset "$preset" "$@"
}
