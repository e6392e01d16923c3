#!/usr/bin/env bash
# Builds the Debian package from debian/ (dpkg-buildpackage, the release flags and
# hardening of dpkg-buildflags), checks it with lintian, which must report no error and
# no warning, and shows what it holds and needs. Installs what is missing; safe to
# repeat. The result goes to build/package/:
#   sudo apt install ./build/package/zerv-dialog-editor_*.deb
# The test suite is not run here (scripts/test.sh runs it); DEB_BUILD_OPTIONS without
# "nocheck" in the environment builds and runs it inside the package build too.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh package
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS-nocheck}
case " $DEB_BUILD_OPTIONS " in
    *" nocheck "*) profiles=(-Pnocheck) ;;
    *) profiles=() ;;
esac
case " $DEB_BUILD_OPTIONS " in
    *" parallel="*) ;;
    *) DEB_BUILD_OPTIONS="$DEB_BUILD_OPTIONS parallel=2" ;;
esac

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
name=zerv-dialog-editor_${version}_${arch}
# dpkg-buildpackage writes next to the source folder: take exactly its files from there.
results=(../zerv-dialog-editor_"${version}"_"${arch}".deb ../zerv-dialog-editor-dbgsym_"${version}"_"${arch}".deb
    ../"$name".changes ../"$name".buildinfo)
rm -f "${results[@]}"
dpkg-buildpackage -b -us -uc "${profiles[@]}"
out=build/package
rm -rf "$out"
mkdir -p "$out"
for f in "${results[@]}"; do
    [ ! -e "$f" ] || mv "$f" "$out/"
done
debian/rules clean >/dev/null

deb=$out/$name.deb
lintian --fail-on error,warning "$out/$name.changes"
dpkg-deb --field "$deb" Package Version Architecture Depends
dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '/$'
echo "$deb"
