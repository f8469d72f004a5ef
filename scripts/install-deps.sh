#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests, the benchmarks and the main job use.
# --list prints the packages, one per line, and installs nothing (scripts/check-deps.sh reads it).
set -euo pipefail
packages=(
    # build; pkg-config for the installed-package test's host built without CMake
    cmake g++ make pkg-config
    qtbase5-dev qtdeclarative5-dev qtmultimedia5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev
    libyuv-dev
    # run time: QML modules the framework's generated QML, the host and the tests import
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2 qml-module-qtmultimedia
    qml-module-qttest
    # run time: Qt plug-ins (platforms and image formats come with qtbase; SVG icons, multimedia)
    libqt5svg5 libqt5multimedia5-plugins
    # run time: the OpenGL driver of the QML rendering test; fonts for the pictures, Latin and the
    # Chinese, Japanese and Korean catalogues
    libgl1-mesa-dri fonts-dejavu-core fonts-wqy-microhei
    # tests under a virtual X server
    xvfb xauth
    # benchmarks, with the reference of the Bayer conversion
    libbenchmark-dev libopencv-imgproc-dev
    # the check that the sources stay as .clang-format formats them, with the release it is written for
    clang-format-14
)
if [ "${1:-}" = "--list" ]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
echo "install-deps: ${#packages[@]} packages needed, $(( ${#packages[@]} - ${#missing[@]} )) already installed"
if ((${#missing[@]})); then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    export DEBIAN_FRONTEND=noninteractive
    echo "install-deps: updating the package lists"
    $SUDO apt-get update -qq
    echo "install-deps: installing ${missing[*]}"
    log="$(mktemp)"
    if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "install-deps: apt-get install failed" >&2
        exit 1
    fi
    rm -f "$log"
fi
echo "install-deps: done"
