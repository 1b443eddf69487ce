#!/bin/sh
# Runs the game with one answering option (--help, --version) with standard output on a full
# device: it must end with status 1 and say why, never pass a lost answer off as success.
[ -w /dev/full ] || { echo "no /dev/full here" >&2; exit 77; }
errors=$("$@" 2>&1 >/dev/full)
status=$?
[ "$status" -eq 1 ] || { echo "status $status, not 1" >&2; exit 1; }
case "$errors" in
  *"could not be written"*) exit 0 ;;
  *) echo "no message: $errors" >&2; exit 1 ;;
esac
