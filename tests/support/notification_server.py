#!/usr/bin/python3
"""A desktop notification server for tests, on the session bus the environment names.

Usage: notification_server.py CAPABILITY,...
Prints "ready" once it owns the name, then one JSON line per call it receives:
  {"call": "Notify", "app": ..., "replaces": ..., "icon": ..., "summary": ..., "body": ...,
   "actions": [...], "hints": {...}, "timeout": ..., "id": ...}
  {"call": "CloseNotification", "id": ...}
Commands on standard input, each answered with "done":
  invoke ID ACTION    emits ActionInvoked(ID, ACTION)
  close ID REASON     emits NotificationClosed(ID, REASON)
  stranger ID ACTION  emits ActionInvoked(ID, ACTION) from another connection on the bus
It ends when its standard input closes.
"""
import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"


def plain(value):
    if isinstance(value, (dbus.Array, list)):
        return [plain(v) for v in value]
    if isinstance(value, (dbus.Dictionary, dict)):
        return {str(k): plain(v) for k, v in value.items()}
    if isinstance(value, dbus.String):
        return str(value)
    if isinstance(value, (dbus.Byte, dbus.Int32, dbus.UInt32, dbus.Int64, dbus.UInt64, dbus.Int16, dbus.UInt16)):
        return int(value)
    if isinstance(value, dbus.Boolean):
        return bool(value)
    return value


def say(record):
    print(json.dumps(record), flush=True)


class Server(dbus.service.Object):
    def __init__(self, bus, capabilities):
        super().__init__(bus, PATH)
        self.capabilities = capabilities
        self.last = 0

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return self.capabilities

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        self.last += 1
        say({"call": "Notify", "app": plain(app), "replaces": int(replaces), "icon": plain(icon),
             "summary": plain(summary), "body": plain(body), "actions": plain(actions), "hints": plain(hints),
             "timeout": int(timeout), "id": self.last})
        return self.last

    @dbus.service.method(NAME, in_signature="u", out_signature="")
    def CloseNotification(self, id):
        say({"call": "CloseNotification", "id": int(id)})

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("test", "tests", "1", "1.2")

    @dbus.service.signal(NAME, signature="us")
    def ActionInvoked(self, id, action):
        pass

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, id, reason):
        pass


class Stranger(dbus.service.Object):
    """Another client that sends the server's signals under its own name."""

    @dbus.service.signal(NAME, signature="us")
    def ActionInvoked(self, id, action):
        pass


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    server = Server(bus, sys.argv[1].split(",") if len(sys.argv) > 1 and sys.argv[1] else [])
    stranger = Stranger(dbus.bus.BusConnection(dbus.bus.BusConnection.TYPE_SESSION), PATH)
    bus.request_name(NAME, dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
    loop = GLib.MainLoop()

    def command(source, condition):
        line = sys.stdin.readline()
        if not line:
            loop.quit()
            return False
        word, id, argument = line.split()
        if word == "invoke":
            server.ActionInvoked(int(id), argument)
        elif word == "close":
            server.NotificationClosed(int(id), int(argument))
        elif word == "stranger":
            stranger.ActionInvoked(int(id), argument)
        print("done", flush=True)
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, command)
    print("ready", flush=True)
    loop.run()


main()
