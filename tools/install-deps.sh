#!/bin/sh
# Installs the Debian 12 packages that building, running and testing Fudemaru need.
# Only packages that are missing are installed; apt-get runs through sudo when not root.
set -eu

PACKAGES="
build-essential cmake ninja-build pkg-config
qt6-base-dev qt6-base-dev-tools qt6-translations-l10n qt6-svg-dev libqt6svg6 qt6-qpa-plugins
qt6-charts-dev libqt6opengl6-dev
libgl-dev
libcanberra-dev libcanberra-pulse sound-theme-freedesktop
fonts-ipafont-gothic fonts-ipafont-mincho fonts-kanjistrokeorders
libgtest-dev libgmock-dev libbenchmark-dev
clang libclang-rt-14-dev
xvfb xauth x11-utils xclip xdotool imagemagick hyperfine libx11-dev libxdamage-dev
desktop-file-utils
skkdic edict kanjidic python3-kanjidraw sox
nlohmann-json3-dev dpkg-dev lintian appstream
libsqlite3-dev
fcitx5 fcitx5-mozc fcitx5-frontend-qt6 dbus-daemon
openbox weston xwayland qt6-wayland
"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

echo "Installing missing packages:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
