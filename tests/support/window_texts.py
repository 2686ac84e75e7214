#!/usr/bin/env python3
"""Prints what a program's top-level windows of one accessible role show,
read from the accessibility bus: each window's title and the role and name
of every widget in it, one line "title<TAB>role<TAB>name" each.

  window_texts.py PID ROLE      (ROLE: "alert message", "filler", ...)
"""
import re, subprocess, sys

pid, wanted_role = sys.argv[1], sys.argv[2]

def call(address, dest, path, method, *args):
    command = ["gdbus", "call", "--dest", dest, "--object-path", path, "--method", method, *args]
    command[2:2] = ["--address", address] if address else ["--session"]
    return subprocess.run(command, capture_output=True, text=True, timeout=10).stdout.strip()

def single(text):
    found = re.match(r"\(<?'(.*)'>?,\)$", text, re.S)
    return found.group(1) if found else ""

bus = single(call(None, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"))
if not bus:
    sys.exit("no accessibility bus")

def program_name():
    names = re.findall(r"'(:[0-9.]+)'", call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                             "org.freedesktop.DBus.ListNames"))
    for name in names:
        owner = call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                     "org.freedesktop.DBus.GetConnectionUnixProcessID", name)
        if owner == "(uint32 %s,)" % pid:
            return name
    sys.exit("the program is not on the accessibility bus")

def children(node):
    return re.findall(r"'(:[0-9.]+)', (?:objectpath )?'([^']+)'",
                      call(bus, *node, "org.a11y.atspi.Accessible.GetChildren"))

def role(node):
    return single(call(bus, *node, "org.a11y.atspi.Accessible.GetRoleName"))

def name(node):
    return single(call(bus, *node, "org.freedesktop.DBus.Properties.Get",
                       "org.a11y.atspi.Accessible", "Name"))

def show(title, node):
    for child in children(node):
        print("%s\t%s\t%s" % (title, role(child), name(child)))
        show(title, child)

for window in children((program_name(), "/org/a11y/atspi/accessible/root")):
    if role(window) == wanted_role:
        show(name(window), window)
