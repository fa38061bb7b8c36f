#!/usr/bin/env bash
# Installs the Debian packages WordFiesta needs to build, test and run.
# Uses sudo when not run as root; does nothing when everything is present.
# Packages are installed without their recommendations, so every package the
# program needs at run time is named here, also those that its libraries only
# recommend: libwmf reads its fonts from fonts-urw-base35 and cannot start
# without them; the desktop opens web and mail addresses with xdg-open.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl1-mesa-dev
  libjpeg62-turbo-dev libemf2svg-dev libwmf-dev libsimpleini-dev libgif-dev
  fonts-liberation2 fonts-urw-base35 fontconfig xdg-utils
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth openbox xdotool x11-utils imagemagick
  # the Debian package and its checks
  dpkg-dev file gzip appstream desktop-file-utils shared-mime-info
  clang libclang-rt-dev  # the fuzz targets, whose seeds scripts/compare-outputs.sh compares on
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
