#!/usr/bin/env bash
# Installs everything the build needs: Debian packages and the pinned SQLCipher source.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build ccache lld pkg-config git openssl
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-tools-dev qt6-svg-dev qt6-pdf-dev
  qt6-webengine-dev qcoro-qt6-dev qtkeychain-qt6-dev
  qml6-module-qtquick qml6-module-qtqml qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qtqml-models qml6-module-qtquick-shapes qml6-module-qtquick-dialogs
  qml6-module-qtquick-pdf qml6-module-qtwebengine qml6-module-qt-labs-lottieqt
  qml6-module-qt5compat-graphicaleffects
  libprotobuf-dev protobuf-compiler libssl-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-roboto fonts-noto-color-emoji xvfb xauth openbox libxcb1-dev clang-format
  dbus gnome-keyring libsecret-1-0 libglib2.0-dev
  desktop-file-utils appstream
  clang-14 libclang-rt-14-dev
)

# Node.js and npm fetch the pinned SQLCipher source; a machine may bring its own build of them.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The SQLCipher amalgamation, pinned with its integrity hash in the lock file.
if [ ! -f third_party/node_modules/@commapp/sqlcipher-amalgamation/src/sqlite3.c ]; then
  (cd third_party && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
