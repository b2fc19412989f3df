#!/usr/bin/python3
# A stand-in for the Avahi daemon on a test's private bus: entry groups, service, service-type and
# domain browsers and service resolvers over the services published to it, on the interfaces and
# with the signals the daemon has. Prints "ready" once it owns its name.
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
PREFIX = "org.freedesktop.Avahi."
published = []  # (name, type, domain, port, txt)
counter = [0]


def path(kind):
    counter[0] += 1
    return "/Client1/%s%d" % (kind, counter[0])


def domain_of(domain):
    return domain or "local"


class Removable(dbus.service.Object):
    def __init__(self, kind):
        dbus.service.Object.__init__(self, bus, path(kind))
        self.kind = kind

    def Free(self):
        self.remove_from_connection()


class EntryGroup(Removable):
    def __init__(self):
        Removable.__init__(self, "EntryGroup")
        self.services = []

    @dbus.service.method(PREFIX + "EntryGroup", in_signature="iiussssqaay", out_signature="")
    def AddService(self, interface, protocol, flags, name, type_, domain, host, port, txt):
        if any(s[0] == name and s[1] == type_ for s in published):
            self.collision = True
        self.services.append((str(name), str(type_), domain_of(str(domain)), int(port), [bytes(t) for t in txt]))

    @dbus.service.method(PREFIX + "EntryGroup", in_signature="", out_signature="")
    def Commit(self):
        def commit():
            self.StateChanged(1, "")
            if getattr(self, "collision", False):
                self.StateChanged(3, "Local name collision")
                return False
            published.extend(self.services)
            self.StateChanged(2, "")
            return False
        GLib.idle_add(commit)

    @dbus.service.method(PREFIX + "EntryGroup", in_signature="", out_signature="")
    def Reset(self):
        self.services = []
        self.collision = False

    @dbus.service.method(PREFIX + "EntryGroup", in_signature="", out_signature="")
    def Free(self):
        for s in self.services:
            if s in published:
                published.remove(s)
        Removable.Free(self)

    @dbus.service.signal(PREFIX + "EntryGroup", signature="is")
    def StateChanged(self, state, error):
        pass


class ServiceBrowser(Removable):
    def __init__(self, type_, domain):
        Removable.__init__(self, "ServiceBrowser")
        def announce():
            for s in published:
                if s[1] == type_:
                    for protocol in (0, 1):  # seen over IPv4 and IPv6
                        self.ItemNew(1, protocol, s[0], s[1], s[2], 0)
            self.AllForNow()
            return False
        GLib.idle_add(announce)

    @dbus.service.method(PREFIX + "ServiceBrowser", in_signature="", out_signature="")
    def Free(self):
        Removable.Free(self)

    @dbus.service.signal(PREFIX + "ServiceBrowser", signature="iisssu")
    def ItemNew(self, interface, protocol, name, type_, domain, flags):
        pass

    @dbus.service.signal(PREFIX + "ServiceBrowser", signature="")
    def AllForNow(self):
        pass


class ServiceResolver(Removable):
    def __init__(self, name, type_, domain):
        Removable.__init__(self, "ServiceResolver")
        def answer():
            for s in published:
                if s[0] == name and s[1] == type_:
                    self.Found(1, 0, s[0], s[1], s[2], "mock-host.local", 0, "192.168.1.20", s[3], s[4], 0)
                    return False
            self.Failure("Timeout reached")
            return False
        GLib.idle_add(answer)

    @dbus.service.method(PREFIX + "ServiceResolver", in_signature="", out_signature="")
    def Free(self):
        Removable.Free(self)

    @dbus.service.signal(PREFIX + "ServiceResolver", signature="iissssisqaayu")
    def Found(self, interface, protocol, name, type_, domain, host, aprotocol, address, port, txt, flags):
        pass

    @dbus.service.signal(PREFIX + "ServiceResolver", signature="s")
    def Failure(self, error):
        pass


class Server(dbus.service.Object):
    def __init__(self):
        dbus.service.Object.__init__(self, bus, "/")
        self.keep = []

    @dbus.service.method(PREFIX + "Server", in_signature="", out_signature="o")
    def EntryGroupNew(self):
        group = EntryGroup()
        self.keep.append(group)
        return group.__dbus_object_path__

    @dbus.service.method(PREFIX + "Server", in_signature="s", out_signature="s")
    def GetAlternativeServiceName(self, name):
        return name + " #2"

    @dbus.service.method(PREFIX + "Server", in_signature="iissu", out_signature="o")
    def ServiceBrowserNew(self, interface, protocol, type_, domain, flags):
        browser = ServiceBrowser(str(type_), domain_of(str(domain)))
        self.keep.append(browser)
        return browser.__dbus_object_path__

    @dbus.service.method(PREFIX + "Server", in_signature="iisssiu", out_signature="o")
    def ServiceResolverNew(self, interface, protocol, name, type_, domain, aprotocol, flags):
        resolver = ServiceResolver(str(name), str(type_), domain_of(str(domain)))
        self.keep.append(resolver)
        return resolver.__dbus_object_path__


name = dbus.service.BusName("org.freedesktop.Avahi", bus)
server = Server()
print("ready", flush=True)
GLib.MainLoop().run()
