# SPDX-License-Identifier: MIT
# Source first, with the script's arguments: re-runs the calling script on a session bus of its
# own, as a desktop session has one; GNOME's and KDE's managers want one.
if [[ -z ${E2E_OWN_BUS:-} ]]; then
    command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
    E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
