#!/usr/bin/env python3
"""Fails on an include that points up the layers, or that joins the client and the local server.

A folder's `screens.h` names the ways into its screens (shell/pages/screen_of.h) and defines nothing else, so any
layer from the shell up may include it; besides that it includes only what the screens' arguments carry, from a layer
below the shell."""
import pathlib
import re
import sys

# From the top down.
LAYERS = ["app", "startup", "events", "gacha", "guildbattle", "home", "store", "guild", "social", "deck", "units", "common",
          "shell", "assets", "model", "net", "framework", "engine", "platform", "base"]
WITHOUT_WIDGETS = ("model", "net")
WIDGETS = ("engine/widgets/", "engine/controls/")
INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)
ROOT = pathlib.Path(__file__).resolve().parent.parent


SCREEN_OF = "shell/pages/screen_of.h"


def fault(path, include):
    target = include.split("/")[0]
    if path.parts[0] == "server":
        return None if target == "server" else "the local server shares no code with the client"
    layer = path.parts[1]
    below_shell = target in LAYERS and LAYERS.index(target) > LAYERS.index("shell")
    if path.name == "screens.h" and include != SCREEN_OF and not below_shell:
        return f"a screens.h includes only {SCREEN_OF} and what lies below the shell"
    if include.endswith("/screens.h") and layer in LAYERS and LAYERS.index(layer) <= LAYERS.index("shell"):
        return None
    if layer not in LAYERS:
        return f"{layer} is not a layer"
    if target not in LAYERS:
        return "an include starts with its layer"
    if LAYERS.index(target) < LAYERS.index(layer):
        return f"{target} lies above {layer}"
    if layer in WITHOUT_WIDGETS and include.startswith(WIDGETS):
        return f"{layer} knows no widget"
    return None


def main():
    faults = 0
    for file in [*ROOT.glob("src/**/*.[hc]*"), *ROOT.glob("server/**/*.[hc]*")]:
        if file.suffix not in (".h", ".cpp"):
            continue
        path = file.relative_to(ROOT)
        for include in INCLUDE.findall(file.read_text(encoding="utf-8")):
            if reason := fault(path, include):
                print(f'{path}: error: #include "{include}": {reason}')
                faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
