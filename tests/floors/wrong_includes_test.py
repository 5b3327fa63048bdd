#!/usr/bin/env python3
"""Compiles a line in each floor, as one of its sources would be compiled, and fails unless a wrong include or call
is refused and a sound one compiles. The argument is the build folder."""
import json
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# (floor, line, compiles): a wrong line is refused; a sound one shows that the floor's flags were used.
PROBES = [
    ("base", '#include "base/strings.hpp"', True),
    ("base", '#include "engine/engine.hpp"', False),
    ("base", "#include <SDL2/SDL.h>", False),
    ("base", "#include <boost/asio.hpp>", False),
    ("engine", "#include <SDL2/SDL.h>", True),
    ("engine", '#include "services/settings.hpp"', False),
    ("engine", "#include <sqlite3.h>", False),
    ("engine", "#include <curl/curl.h>", False),
    ("services", "#include <sqlite3.h>", True),
    ("services", '#include "game/core/prefs.hpp"', False),
    ("services", "#include <SDL2/SDL.h>", False),
    ("server", "#include <boost/asio/io_context.hpp>", True),
    ("server", '#include "game/core/prefs.hpp"', False),
    ("server", "#include <SDL2/SDL.h>", False),
    ("game_core", '#include "engine/engine.hpp"', True),
    ("game_core", '#include "game/ui/kit/kit.hpp"', False),
    ("game_core", '#include "game/home/map/level_scene_controller.hpp"', False),
    ("game_ui", '#include "game/core/prefs.hpp"', True),
    ("game_ui", '#include "game/home/map/level_scene_controller.hpp"', False),
    ("game_ui", "auto now = std::chrono::system_clock::now();", False),
    ("game", '#include "game/home/map/level_scene_controller.hpp"', True),
    ("game", "auto now = std::chrono::steady_clock::now();", False),
    ("game", "std::mt19937 chance;", False),
    ("game", "int roll = rand();", False),
    ("game", "std::random_device seed;", False),
    ("game", '  #  include "app/game.hpp"', False),
    ("game", '#include "server/server.hpp"', False),
    ("game", "#include <sqlite3.h>", False),
    ("game", "#include <SDL2/SDL.h>", False),
    ("app", "#include <CLI/CLI.hpp>", True),
    ("app", "#include <random>\nstd::random_device seed;", True),
    ("app", '#include "server/server.hpp"', False),
    ("app", "#include <sqlite3.h>", False),
]


def command_of(entries, floor):
    """The compiler's arguments for a source of the floor's own target, less its output."""
    target = f"/CMakeFiles/dm_{floor}.dir/"
    entry = next(each for each in entries if target in each["command"])
    arguments = shlex.split(entry["command"])
    arguments = arguments[next(i for i, each in enumerate(arguments) if "clang++" in each) :]
    kept, skip = [], False
    for each in arguments:
        if skip:
            skip = False
        elif each in ("-o", "-MF", "-MT", "-c"):
            skip = True
        elif each != "-MD":
            kept.append(each)
    return kept, entry["directory"]


def probe(entries, folder, number, floor, line, compiles):
    """The fault that a probe finds, if any."""
    arguments, directory = command_of(entries, floor)
    source = Path(folder) / f"probe_{number}.cpp"
    source.write_text(line + "\n")
    result = subprocess.run([*arguments, "-fsyntax-only", str(source)], cwd=directory, capture_output=True)
    # Refused for its fault, and not for another reason.
    refused = re.search(rb"may not include|file not found|poisoned identifier", result.stderr)
    if (result.returncode == 0 and not result.stderr) != compiles or (not compiles and not refused):
        verdict = "does not compile" if compiles else "compiles"
        return f"{floor}: {line.strip()} {verdict}\n{result.stderr.decode()[-600:]}"
    return None


def main():
    entries = json.loads((Path(sys.argv[1]) / "compile_commands.json").read_text())
    # The probes are independent of each other: a few compile at once.
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(max_workers=4) as pool:
        found = pool.map(lambda each: probe(entries, folder, each[0], *each[1]), enumerate(PROBES))
        faults = [fault for fault in found if fault]
    for fault in faults:
        print(fault)
    print(f"{len(PROBES) - len(faults)} passed, {len(faults)} failed")
    return 1 if faults else 0


sys.exit(main())
