#!/usr/bin/env bash
# Builds the release configuration and the Debian package (cpack -G DEB), then shows
# what the package holds and needs. Installs what is missing; safe to repeat.
# Install the result with: sudo apt install ./build/release/zerv-dialog-editor_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build=build/release
# Only what the package holds: cpack then installs without building everything else.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
cmake --build "$build" -j2 --target zerv-dialog-editor zervtag manpages
rm -f "$build"/zerv-dialog-editor_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/zerv-dialog-editor_*.deb)
dpkg-deb --field "$deb" Package Version Architecture Depends
dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '/$'
echo "$deb"
