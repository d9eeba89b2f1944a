#!/usr/bin/env bash
# Installs with apt-get what the agent needs to build and test; nothing when
# everything is already there. Uses sudo when not run as root.
set -euo pipefail

packages=(cmake g++ make pkg-config libsdl1.2-dev libsdl-net1.2-dev libpugixml-dev libgtest-dev
          libbenchmark-dev nlohmann-json3-dev zlib1g-dev clang libclang-rt-14-dev clang-format clang-tidy)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
