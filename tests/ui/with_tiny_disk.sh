#!/bin/sh
# Runs a test with PARLAVO_TINY_DISK naming a 256 KB file system of its own,
# mounted in a private mount namespace that goes with the test. Where the
# system does not allow that, the test runs without it (and skips that case).
# Usage: with_tiny_disk.sh MOUNT_POINT COMMAND...
point=$1
shift
mkdir -p "$point"
if unshare --mount --propagation private true 2>/dev/null; then
  exec unshare --mount --propagation private sh -c '
    point=$1; shift
    if mount -t tmpfs -o size=256k parlavo-tiny-disk "$point" 2>/dev/null; then
      PARLAVO_TINY_DISK=$point exec "$@"
    fi
    exec "$@"' sh "$point" "$@"
fi
exec "$@"
