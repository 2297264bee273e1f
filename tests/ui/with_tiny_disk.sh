#!/bin/sh
# Runs a test with PARLAVO_TINY_DISK naming a 256 KB file system of its own,
# mounted in a private mount namespace that goes with the test. Where the
# system does not allow that, the test runs without it (and skips that case),
# or, with --required, does not run at all and exits 77, which CTest reports
# as skipped.
# Usage: with_tiny_disk.sh [--required] MOUNT_POINT COMMAND...
required=false
if [ "$1" = "--required" ]; then
  required=true
  shift
fi
point=$1
shift
mkdir -p "$point"
if unshare --mount --propagation private true 2>/dev/null; then
  exec unshare --mount --propagation private sh -c '
    required=$1; point=$2; shift 2
    if mount -t tmpfs -o size=256k parlavo-tiny-disk "$point" 2>/dev/null; then
      PARLAVO_TINY_DISK=$point exec "$@"
    fi
    if $required; then echo "no file system of its own could be mounted: skipped"; exit 77; fi
    exec "$@"' sh "$required" "$point" "$@"
fi
if $required; then
  echo "no private mount namespace: skipped"
  exit 77
fi
exec "$@"
