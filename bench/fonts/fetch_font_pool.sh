#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Letterwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fills a folder (outside the repository) with the regular style of a few Google Fonts families from
# the npm registry's @expo-google-fonts packages, for web_font_benchmark's mirror:
#
#   bench/fonts/fetch_font_pool.sh [FOLDER]
#   build/bin/web_font_benchmark --pool FOLDER
#
# The families vary in size from small display faces to a Japanese one of several MiB.
set -euo pipefail

pool="${1:-${XDG_CACHE_HOME:-$HOME/.cache}/letterwell-bench/font-pool}"
packages=(lato open-sans montserrat poppins inter oswald raleway nunito lora merriweather
          playfair-display pacifico dancing-script source-code-pro rubik noto-sans-jp)

mkdir -p "$pool"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
for package in "${packages[@]}"; do
  tarball="$(npm pack --silent "@expo-google-fonts/$package")"
  tar -xzf "$tarball" --wildcards '*_400Regular.ttf'
  find package -name '*_400Regular.ttf' -exec mv {} "$pool/" \;
  rm -rf package "$tarball"
done
ls -l "$pool"
