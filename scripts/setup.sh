# Shared by ./play and ./test: installs what is missing and configures the build.

# missing_packages [PACKAGE...]    of those named, or else of scripts/packages.txt
missing_packages() {
    local package packages=("$@")
    [ $# -gt 0 ] || read -r -d '' -a packages < <(grep -v '^#' scripts/packages.txt) || true
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || echo "$package"
    done
}

# install_packages [PACKAGE...]    those named, or else those of scripts/packages.txt
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi
    local missing sudo=
    missing=$(missing_packages "$@" | xargs)
    [ -n "$missing" ] || return 0
    if [ "$(id -u)" -ne 0 ]; then
        sudo=sudo
        echo "Wildtrail needs these packages, and will ask sudo to install them: $missing"
    else
        echo "Installing: $missing"
    fi
    $sudo apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET]
build() {
    install_packages
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" ${2:+--target "$2"}
}
