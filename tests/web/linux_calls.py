#!/usr/bin/env python3
"""Two Linux calls Node does not offer, for the server's tests.

  linux_calls.py swap A B    exchanges the entries A and B (renameat2 RENAME_EXCHANGE) over and
                             over; prints "swapping" after the first exchange, and at its end how
                             many exchanges it made.
  linux_calls.py watch FILE  prints "watching" once FILE is watched (inotify), then "open" and
                             "close" as processes open and close it (the kernel merges events
                             alike that follow each other unread: wake-ups, not counts).

Each ends when its standard input closes, so that it never outlives the test that started it.
"""
import ctypes
import os
import struct
import sys
import threading

libc = ctypes.CDLL(None, use_errno=True)
AT_FDCWD = -100
RENAME_EXCHANGE = 2
IN_OPEN = 0x20
IN_CLOSE_WRITE = 0x08
IN_CLOSE_NOWRITE = 0x10


def check(result, what):
    if result < 0:
        error = ctypes.get_errno()
        sys.exit(f"linux_calls: {what}: {os.strerror(error)}")
    return result


def on_end_of_input(then):
    def wait():
        sys.stdin.buffer.read()
        then()

    threading.Thread(target=wait, daemon=True).start()


def swap(a, b):
    stop = threading.Event()
    on_end_of_input(stop.set)
    a, b = os.fsencode(a), os.fsencode(b)
    count = 0
    while not stop.is_set():
        check(libc.renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE), "renameat2")
        count += 1
        if count == 1:
            print("swapping", flush=True)
    print(count, flush=True)


def watch(path):
    fd = check(libc.inotify_init1(os.O_CLOEXEC), "inotify_init1")
    check(libc.inotify_add_watch(fd, os.fsencode(path), IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE),
          "inotify_add_watch")
    on_end_of_input(lambda: os._exit(0))
    print("watching", flush=True)
    header = struct.calcsize("iIII")
    while True:
        data = os.read(fd, 64 * 1024)
        at = 0
        while at < len(data):
            _, mask, _, length = struct.unpack_from("iIII", data, at)
            at += header + length
            if mask & IN_OPEN:
                print("open", flush=True)
            elif mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE):
                print("close", flush=True)


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "swap":
        swap(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 3 and sys.argv[1] == "watch":
        watch(sys.argv[2])
    else:
        sys.exit(__doc__)
