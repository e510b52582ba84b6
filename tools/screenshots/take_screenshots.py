#!/usr/bin/python3
"""Takes the pictures of docs/screenshots from the real app on a private desktop.

  take_screenshots.py [--app TAVIGO] [--out FOLDER] [--list] [SCENE...]

Starts Xvfb, openbox and tint2 (an XEmbed tray), private system and session buses with
python-dbusmock's logind and UPower, and for each scene (all of scenes.py, or those named) the app on
the scene's state file and fixture machine; performs the scene's action and captures the PNG with
ImageMagick's `import`. The app defaults to build/default/src/app/tavigo, the folder to
docs/screenshots.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop_rig import SOURCE, Desktop  # noqa: E402
from scenes import SCENES  # noqa: E402
from stage import Stage  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--app", default=os.path.join(SOURCE, "build/default/src/app/tavigo"))
    parser.add_argument("--out", default=os.path.join(SOURCE, "docs/screenshots"))
    parser.add_argument("--list", action="store_true", help="print the scenes' names and stop")
    parser.add_argument("scenes", nargs="*", metavar="SCENE")
    arguments = parser.parse_args()
    if arguments.list:
        print("\n".join(scene.name for scene in SCENES))
        return 0
    unknown = set(arguments.scenes) - {scene.name for scene in SCENES}
    if unknown:
        sys.exit("no such scene: " + ", ".join(sorted(unknown)))
    chosen = [scene for scene in SCENES if not arguments.scenes or scene.name in arguments.scenes]
    os.makedirs(arguments.out, exist_ok=True)
    desktop = Desktop(1440, 900)
    failed = 0
    try:
        for scene in chosen:
            path = os.path.join(arguments.out, scene.name + ".png")
            try:
                stage = Stage(desktop, os.path.abspath(arguments.app), scene)
                try:
                    stage.perform()
                    scene.capture(stage, path)
                finally:
                    stage.close()
                print("took " + path)
            except (RuntimeError, TimeoutError) as failure:
                failed += 1
                print("could not take %s: %s" % (scene.name, failure), file=sys.stderr)
    finally:
        desktop.close()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
