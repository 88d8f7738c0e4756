#!/usr/bin/env bash
# tools/check_clone_owner.sh SCRIPT: run by the scripts that build, before
# they build. As root in a clone that belongs to another user, it says that
# what root builds here (build/) will be root's: that user's next build fails
# to write it and cannot delete it. It only warns; the script goes on.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || exit 0
owner=$(stat -c %u .)
[ "$owner" -ne 0 ] || exit 0
name=$(id -nu "$owner" 2>/dev/null || echo "user $owner")
cat >&2 <<EOF
$1: warning: you are root in a clone that belongs to $name: build/ will be root's, and $name's
next build there fails ("Cannot open file for write") and cannot delete it. Install the packages as
root (tools/setup.sh), then run this command as $name.
EOF
