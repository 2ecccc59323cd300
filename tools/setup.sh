#!/usr/bin/env bash
# Installs the build tools that are missing (Debian, as root or through sudo).
set -euo pipefail

# clang and its runtimes (libFuzzer, sanitizers) build the fuzz targets.
needed=(cmake g++ ninja-build flex bison libgtest-dev libgmock-dev python3 clang libclang-rt-dev)
missing=()
for package in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi
