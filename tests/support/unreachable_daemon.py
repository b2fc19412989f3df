#!/usr/bin/python3
"""A GNUstep daemon that holds its name but cannot be reached, for tests.

Usage: unreachable_daemon.py NAME drop|silent
Registers NAME with the message-port name server of this user under $TMP as a GNUstep daemon does
(a socket in ports/, and names/<NAME in Base64> holding the socket's path and this process's id),
prints "ready", then accepts every connection and closes it at once (drop: a daemon that is ending)
or keeps it and answers nothing (silent: a daemon that is stopped). It ends, taking its name away,
when its standard input closes or at SIGTERM.
"""
import base64
import os
import select
import signal
import socket
import sys


def main():
    name, mode = sys.argv[1], sys.argv[2]
    os.umask(0o077)  # GNUstep trusts only files of this user alone
    root = os.path.join(os.environ["TMP"], "GNUstepSecure%d" % os.getuid(), "NSMessagePort")
    for folder in ("names", "ports"):
        os.makedirs(os.path.join(root, folder), mode=0o700, exist_ok=True)
    path = os.path.join(root, "ports", "%d.0" % os.getpid())
    registered = os.path.join(root, "names", base64.b64encode(name.encode()).decode())
    listener = socket.socket(socket.AF_UNIX)
    listener.bind(path)
    listener.listen(16)
    held = []
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        with open(registered, "w") as entry:
            entry.write("%s\n%d\n" % (path, os.getpid()))
        print("ready", flush=True)
        while True:
            readable, _, _ = select.select([listener, sys.stdin], [], [])
            if sys.stdin in readable and not sys.stdin.readline():
                return
            if listener in readable:
                connection, _ = listener.accept()
                if mode == "drop":
                    connection.close()
                else:
                    held.append(connection)
    finally:
        for left in (registered, path):
            try:
                os.unlink(left)
            except FileNotFoundError:
                pass


main()
