#!/usr/bin/env bash
# Makes the PNG sizes of the application's icon and of the file type's icon from their
# SVGs. Run after changing an SVG and commit the PNGs, so that building and packaging
# need no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v rsvg-convert >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends librsvg2-bin
fi

for name in org.zervdialogeditor.ZervDialogEditor application-x-zerv-dialog; do
    svg=resources/desktop/$name.svg
    for size in 16 24 32 48 64 128 256; do
        out=resources/desktop/icons/${size}x${size}/$name.png
        mkdir -p "$(dirname "$out")"
        rsvg-convert --width "$size" --height "$size" "$svg" --output "$out"
    done
done
