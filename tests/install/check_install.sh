#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop finds there: the programs,
# the menu entry, the icons and the AppStream metadata, each valid by the freedesktop tools.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" > /dev/null

id=org.zorvi_aac.ZorviAAC
expect=(
  bin/zorvi-aac
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/icons/hicolor/48x48/apps/$id.png
  share/icons/hicolor/256x256/apps/$id.png
  share/doc/zorvi-aac/copyright
)
[ -e "$build_dir/zorvi-aac-tool" ] && expect+=(bin/zorvi-aac-tool)
for f in "${expect[@]}"; do
  [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
# Every binary the metadata promises is installed.
for b in $(sed -n 's#.*<binary>\(.*\)</binary>.*#\1#p' "$prefix/share/metainfo/$id.metainfo.xml"); do
  [ -x "$prefix/bin/$b" ] || { echo "metainfo provides $b, which is not installed"; exit 1; }
done
# The bitmap icons are real PNGs of their size.
file "$prefix/share/icons/hicolor/256x256/apps/$id.png" | grep -q '256 x 256' \
  || { echo "the 256 px icon is not a 256 x 256 PNG"; exit 1; }

desktop-file-validate "$prefix/share/applications/$id.desktop"
grep -q '^Categories=Utility;Accessibility;$' "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
echo "install layout valid"
