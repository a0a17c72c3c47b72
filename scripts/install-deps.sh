#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the checks need (Debian 12, as root),
# and the further packages named as arguments.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev fonts-dejavu-core libcli11-dev nlohmann-json3-dev
          libdtl-dev libgtest-dev libgmock-dev libbenchmark-dev fp-compiler clang libclang-rt-dev)
packages+=("$@")  # what a script needs beyond these, named by that script
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # A package of the 32-bit architecture (wine32:i386) needs the architecture added first
  if [[ " ${missing[*]}" == *":i386"* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
