# Shared by ./play and ./check, which source it from the project's root.

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config ccache mold libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libgles-dev
    libegl-dev libegl-mesa0 libgl1-mesa-dri libglm-dev libbullet-dev libopenal-dev libyaml-cpp-dev nlohmann-json3-dev
    libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-lato)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; assuming that the equivalents of these packages are installed: $*"
        return
    fi
    local missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" --target "${2:-all}"
}
