#!/usr/bin/env bash
# Builds the project and runs the main job: the stand-in host lists the plug-in's editors, then opens
# each one headless on a stand-in tool whose input image is samples/parts.png, and keeps a picture of
# every dialog in build/screenshots/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j "$(nproc)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
host="$root/build/bin/editorhost"
shots="$root/build/screenshots"
mkdir -p "$shots"
"$host" --list
"$host" --list | cut -f1 | while read -r module; do
    "$host" --open "$module" --image "$root/samples/parts.png" --screenshot "$shots/$module.png" 2>/dev/null
done
"$host" --open ThresholdAuto --qml --screenshot "$shots/qml-ThresholdAuto.png" 2>/dev/null
"$host" --open CalibrationBasicEditor --image "$root/samples/parts.png" --taught --screenshot-configuration 1 \
    --screenshot "$shots/CalibrationBasicEditor-step2.png" 2>/dev/null
