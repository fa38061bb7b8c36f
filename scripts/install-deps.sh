#!/usr/bin/env bash
# Installs the Debian packages WordFiesta needs to build, test and run.
# Uses sudo when not run as root; does nothing when everything is present.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl1-mesa-dev
  libjpeg62-turbo-dev libemf2svg-dev libwmf-dev libsimpleini-dev libgif-dev
  fonts-liberation2 fontconfig fonts-urw-base35
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth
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
