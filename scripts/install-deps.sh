#!/usr/bin/env bash
# Installs the Debian packages the build needs (Debian 12, as root), and the further packages
# named as arguments.
#
#   install-deps.sh [--programs] [PACKAGE...]
#
# Without --programs: what the programs, the tests and the checks need (GoogleTest, Google
# Benchmark, Free Pascal, clang). With --programs: only what the programs need (the window,
# vlm-create, the SDK's test host PluginFormTest for Linux and Win32), as scripts/sample.sh uses it.
set -euo pipefail
# g++-mingw-w64-i686-posix: the SDK's Win32 test host Bin/PluginFormTest.exe, which the generated
# projects' debug settings start
program_packages=(cmake ninja-build g++ pkg-config qt6-base-dev fonts-dejavu-core libcli11-dev nlohmann-json3-dev
                  libdtl-dev g++-mingw-w64-i686-posix)
check_packages=(libgtest-dev libgmock-dev libbenchmark-dev fp-compiler clang libclang-rt-dev)
packages=("${program_packages[@]}")
if [[ ${1:-} == --programs ]]; then
  shift
else
  packages+=("${check_packages[@]}")
fi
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
