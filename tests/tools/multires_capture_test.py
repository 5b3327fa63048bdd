#!/usr/bin/env python3
"""Runs the multi-resolution capture as a developer would: its pictures, its names and its refusals."""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools/capture/multires-capture"
driver = sys.argv[1]
passed = failed = 0


def check(what, condition, detail=""):
    global passed, failed
    passed, failed = passed + bool(condition), failed + (not condition)
    if not condition:
        print(f"FAILED: {what} {detail}")


def run(folder, settings, *options):
    file = Path(folder) / "MultiResCaptureSettings.json"
    if settings is not None:
        file.write_text(settings if isinstance(settings, str) else json.dumps(settings))
    return subprocess.run([TOOL, "--settings", file, "--driver", driver, *options], capture_output=True, text=True)


with tempfile.TemporaryDirectory() as folder:
    done = run(folder, {"resolutions": [{"width": 270, "height": 480}, {"width": 300, "height": 400, "name": "tab"}],
                        "keepPlayModeActive": False})
    pictures = sorted(path.name for path in (Path(folder) / "MultiResScreenshots").glob("*.png"))
    check("both resolutions are captured under their labels", done.returncode == 0 and pictures == [
        "Screenshot_270x480_270x480.png", "Screenshot_tab_300x400.png"], f"{pictures} {done.stderr}")
    check("the run is told", "Completed capture set 'Screenshot'" in done.stdout and "Stopping play mode" in done.stdout)
    with open(Path(folder) / "MultiResScreenshots/Screenshot_tab_300x400.png", "rb") as png:
        header = png.read(24)
    check("a picture has the resolution's size", header[:8] == b"\x89PNG\r\n\x1a\n" and
          int.from_bytes(header[16:20], "big") == 300 and int.from_bytes(header[20:24], "big") == 400)

    for settings, refusal in [(None, "settings file not found at"), ("{", "failed reading settings"),
                              ({"resolutions": [{"width": 0, "height": 5}]}, "failed reading settings"),
                              ({"resolutions": []}, "No resolutions configured!")]:
        if settings is None:
            (Path(folder) / "MultiResCaptureSettings.json").unlink(missing_ok=True)
        refused = run(folder, settings)
        check(f"refuses with {refusal}", refused.returncode == 1 and refusal in refused.stderr, refused.stderr)
    check("--help describes the file", "resolutions" in subprocess.run([TOOL, "--help"], capture_output=True,
                                                                         text=True).stdout)

print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
