#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those that are missing. Safe to run
# again. Each script names its tasks, so a user gets only what the script uses:
#   build    building and running the editor and zervtag      (scripts/run.sh)
#   test     the test suite, on top of build                  (scripts/test.sh)
#   package  the Debian package and its check, on top of build (scripts/package.sh)
#   fuzz     clang and its fuzzer runtime, on top of build     (scripts/fuzz.sh)
#   bench    Google Benchmark and a virtual display for it
#   ci       all of the above, and the linters                 (.ci/run)
set -euo pipefail

usage() {
    echo "usage: $0 build|test|package|fuzz|bench|ci..." >&2
    exit 2
}
[ $# -gt 0 ] || usage

build=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libgl-dev
    zlib1g-dev qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core)
test=(desktop-file-utils appstream shared-mime-info man-db file)
package=(dpkg-dev debhelper man-db lintian)
fuzz=(clang)
bench=(libbenchmark-dev xvfb xauth)
lint=(clang-format python3)

packages=()
want_fuzz=""
for task in "$@"; do
    case "$task" in
        build) packages+=("${build[@]}") ;;
        test) packages+=("${build[@]}" "${test[@]}") ;;
        package) packages+=("${build[@]}" "${package[@]}") ;;
        fuzz) packages+=("${build[@]}" "${fuzz[@]}") want_fuzz=yes ;;
        bench) packages+=("${build[@]}" "${bench[@]}") ;;
        ci)
            packages+=("${build[@]}" "${test[@]}" "${package[@]}" "${fuzz[@]}" "${bench[@]}"
                "${lint[@]}")
            want_fuzz=yes
            ;;
        *) usage ;;
    esac
done

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
    installed "$p" || missing+=("$p")
done

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
updated=""
install() {
    echo "Installing: $*"
    [ -n "$updated" ] || {
        $sudo apt-get update -qq
        updated=yes
    }
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$@"
}

if [ ${#missing[@]} -gt 0 ]; then
    install "${missing[@]}"
fi

# The fuzzer's runtime comes with the clang of the same major version.
if [ -n "$want_fuzz" ]; then
    clang_major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
    runtime="libclang-rt-${clang_major}-dev"
    if [ -n "$clang_major" ] && ! installed "$runtime"; then
        install "$runtime"
    fi
fi
