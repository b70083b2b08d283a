#!/usr/bin/env bash
# Unpacks Debian's source of libdeflate, the version of the installed libdeflate-dev (the one the
# desktop links), into DEST/libdeflate-VERSION for the web build to compile with emcc, and prints
# that folder. The source comes by `apt-get source` from the Debian archive that installed
# libdeflate-dev, through a sources list of this script's own (a deb-src line for that archive)
# and a private list folder, so the system's apt set-up is left as it is. Usage: DEST
set -euo pipefail

dest=$(realpath -m "$1")
version=$(dpkg-query -W -f='${source:Version}' libdeflate-dev 2>/dev/null) || {
  echo "fetch_libdeflate: libdeflate-dev is not installed (run ./pw setup)" >&2
  exit 1
}
upstream=${version#*:}
upstream=${upstream%-*}
folder=$dest/libdeflate-$upstream
if [ -f "$folder/.unpacked" ]; then
  echo "$folder"
  exit 0
fi

# The archive that installed it, as apt names it: "500 http://deb.debian.org/debian bookworm/main
# amd64 Packages" gives the address, the suite and the component.
read -r uri suite component < <(apt-cache madison libdeflate-dev |
  awk -F'|' -v v="$version" '{ for (i = 1; i <= NF; i++) gsub(/^ +| +$/, "", $i) }
    $2 == v && $3 ~ /Packages$/ {
    split($3, f, " "); split(f[2], sc, "/"); print f[1], sc[1], sc[2]; exit }') || true
if [ -z "${uri:-}" ]; then
  echo "fetch_libdeflate: apt knows no archive that has libdeflate-dev $version" >&2
  exit 1
fi
keyring=/usr/share/keyrings/debian-archive-keyring.gpg

work=$dest/apt
rm -rf "$work" "$folder"
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/download"
echo "deb-src [signed-by=$keyring] $uri $suite $component" >"$work/sources.list"
apt=(-o "Dir::Etc::SourceList=$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o Debug::NoLocking=1)
echo "fetch_libdeflate: libdeflate $version from $uri $suite/$component (deb-src)" >&2
apt-get "${apt[@]}" -qq update >&2
# apt checks each file against the archive's signed index (dpkg-source, lacking the uploaders'
# keys, says it cannot check the upload's own signature); dpkg-source unpacks and patches.
(cd "$work/download" && apt-get "${apt[@]}" -qq source --download-only "libdeflate=$version" >&2 &&
  dpkg-source -x ./*.dsc "$folder" >&2)
touch "$folder/.unpacked"
# dpkg-source leaves the upstream tarball beside the folder it unpacks into.
rm -rf "$work" "$dest"/libdeflate_*.orig.tar.*
echo "$folder"
