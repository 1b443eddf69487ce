#!/bin/sh
# Runs a test command as a user whom folder permissions stop. Root (as CI runs) passes them by
# through its capabilities, so those are dropped with setpriv, or root becomes an unprivileged
# user of its own namespace with unshare; with neither, it is skipped (status 77).
export GRIDON_PERMISSIONS_ENFORCED=1
if [ "$(id -u)" != 0 ]; then
  exec "$@"
fi
caps=-dac_override,-dac_read_search
if command -v setpriv >/dev/null && setpriv --inh-caps=$caps --bounding-set=$caps true 2>/dev/null; then
  exec setpriv --inh-caps=$caps --bounding-set=$caps -- "$@"
fi
if command -v unshare >/dev/null && unshare --user --map-user=65534 --map-group=65534 true 2>/dev/null; then
  exec unshare --user --map-user=65534 --map-group=65534 -- "$@"
fi
echo "neither setpriv nor unshare can drop the permission override here" >&2
exit 77
