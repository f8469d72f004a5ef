#!/usr/bin/env bash
# Builds the project and runs the main job.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j "$(nproc)"
if [ -x "$root/build/bin/editorhost" ]; then
    export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
    "$root/build/bin/editorhost" --list
    # Opens one editor headless and keeps a picture of its dialog.
    "$root/build/bin/editorhost" --open RegionSelectionEditor --screenshot "$root/build/editorhost-RegionSelectionEditor.png"
else
    (cd "$root/build" && ctest --output-on-failure)
fi
