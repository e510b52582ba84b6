'''logind as python-dbusmock's template serves it, except that each inhibitor records the uid and pid
of the process that took it, as the real logind does (the stock template records 1000 and 123456 for
every taker). Load it by its path with --template.'''

import os

import dbus
from gi.repository import GLib

from dbusmock import mockobject
from dbusmock.templates.logind import *  # noqa: F401,F403 (the template's names and methods)
from dbusmock.templates.logind import MAIN_IFACE


@dbus.service.method(MAIN_IFACE, in_signature='ssss', out_signature='h',
                     sender_keyword='sender', connection_keyword='connection')
def Inhibit(_, what, who, why, mode, sender=None, connection=None):
    if not hasattr(mockobject, 'inhibitors'):
        mockobject.inhibitors = []
    uid = connection.get_unix_user(sender)
    pid = connection.call_blocking('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                                   'GetConnectionUnixProcessID', 's', (sender,))
    fd_r, fd_w = os.pipe()
    inhibitor = (what, who, why, mode, dbus.UInt32(uid), dbus.UInt32(pid))
    mockobject.inhibitors.append(inhibitor)

    def inhibitor_dropped(fd, _condition):
        os.close(fd)
        mockobject.inhibitors.remove(inhibitor)
        return False

    GLib.unix_fd_add_full(GLib.PRIORITY_HIGH, fd_r, GLib.IO_HUP, inhibitor_dropped)
    GLib.idle_add(os.close, fd_w)
    return fd_w
