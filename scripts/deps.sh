#!/usr/bin/env bash
# Installs the Debian 12 packages that Halvane builds, runs and tests with,
# when any is missing. Run as root.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config git
  qt6-base-dev libssl-dev openssl libcrypto++-dev libcurl4-openssl-dev qtkeychain-qt6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  gnome-keyring dbus dbus-x11 libsecret-tools xvfb xauth openbox
  desktop-file-utils appstream dpkg-dev file age libsodium-dev openssh-client python3 time clang-format libzxcvbn-dev libx11-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libarchive-dev libxxhash-dev xxhash zlib1g-dev libgpgme-dev gnupg minisign
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
