#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Letterwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out a loopback mirror (a folder outside the repository) of a few variable families: their
# variable WOFF2 files, every style and script subset, under the addresses of
# assets/variablefiles.txt, and their regular static file under that of assets/fontfiles.txt, from
# the npm registry's @fontsource-variable and @expo-google-fonts packages (OFL):
#
#   bench/fonts/fetch_variable_mirror.sh [FOLDER] [FAMILY...]
#   build/bin/axes_benchmark --mirror FOLDER
#
# Roboto Flex by default, the family of the axes benchmark. The files are those the service
# serves, as the packages took them from it.
set -euo pipefail

mirror="${1:-${XDG_CACHE_HOME:-$HOME/.cache}/letterwell-bench/variable-mirror}"
shift || true
families=("$@")
[ ${#families[@]} -gt 0 ] || families=("Roboto Flex")

source_tree="$(cd "$(dirname "$0")/../.." && pwd)"
mkdir -p "$mirror"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for family in "${families[@]}"; do
  id="$(echo "$family" | tr 'A-Z ' 'a-z-')"
  mkdir -p "$work/$id"
  for package in "@fontsource-variable/$id" "@expo-google-fonts/$id"; do
    (cd "$work/$id" && tar -xzf "$(npm pack --silent "$package")")
  done
done
python3 - "$source_tree" "$work" "$mirror" "${families[@]}" <<'PY'
import json, pathlib, shutil, sys
tree, work, mirror = (pathlib.Path(p) for p in sys.argv[1:4])
wanted = sys.argv[4:]
facts = json.load(open(tree / "data/catalogue/google-fonts-variable.json", encoding="utf-8"))
file_axes = {f["name"]: f["fileAxes"] for f in facts["families"]}

def place(address, source):
    target = mirror / address.lstrip("/")
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copy(source, target)

for manifest in ("variablefiles.txt", "fontfiles.txt"):
    for line in open(tree / "assets" / manifest, encoding="utf-8"):
        name, *fields = line.rstrip("\n").split("\t")
        if name not in wanted:
            continue
        id = name.lower().replace(" ", "-")
        files = work / id / "package"
        for field in fields:
            key, address = field.split("=", 1)
            if manifest == "fontfiles.txt":
                if key != "regular":
                    continue
                source = next((work / id).rglob(f"{name.replace(' ', '')}_400Regular.ttf"), None)
            else:
                style, _, subset = key.rpartition(":")
                source = files / "files" / f"{id}-{subset}-{file_axes[name].lower()}-{style or 'normal'}.woff2"
            if source and source.exists():
                place(address, source)
            else:
                print(f"{name}: nothing for {key}", file=sys.stderr)
PY
find "$mirror" -type f | wc -l
