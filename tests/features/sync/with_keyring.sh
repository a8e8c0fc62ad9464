#!/bin/sh
# Runs a test in a private D-Bus session with a GNOME keyring of its own, unlocked, so that the
# cloud session is kept in a real Secret Service; the home folder is a fresh temporary one.
set -eu
for tool in dbus-run-session gnome-keyring-daemon; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/setup installs it)" >&2; exit 1; }
done
home="$(mktemp -d)"
# The local backend's folder, stopped here too should the test end without stopping it.
export ZORVI_TEST_BACKEND_DIR="$(mktemp -d)"
backend="$(cd "$(dirname "$0")/../../cloud" && pwd)/backend"
cleanup() {
  [ -f "$ZORVI_TEST_BACKEND_DIR/backend.env" ] && "$backend" stop "$ZORVI_TEST_BACKEND_DIR" || true
  rm -rf "$home" "$ZORVI_TEST_BACKEND_DIR"
}
trap cleanup EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
  XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run"
unset DBUS_SESSION_BUS_ADDRESS GNOME_KEYRING_CONTROL
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
status=0
dbus-run-session -- sh -c '
  printf %s keyring-of-the-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  gnome-keyring-daemon --start --components=secrets >/dev/null
  "$@"' with-keyring "$@" || status=$?
exit $status
