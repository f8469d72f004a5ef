#!/usr/bin/env bash
# The main job: builds the libraries, the plug-in and the stand-in host (not the tests and benchmarks),
# lists the plug-in's editors, then opens each one headless on a stand-in tool whose input image is
# samples/parts.png and keeps a picture of every dialog in build/screenshots/. Each step's output goes to
# a log in build/main-job/, printed when the step fails; the job ends with a summary and fails when any
# step failed.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
shots="$build/screenshots"
logs="$build/main-job"
mkdir -p "$shots" "$logs"
rm -f "$logs"/*.log

failed=()
# run NAME COMMAND...: runs one step with its output in $logs/NAME.log; on failure names the step and
# its exit code and prints the log.
run() {
    local name="$1"; shift
    local log="$logs/$name.log"
    "$@" >"$log" 2>&1
    local code=$?
    if ((code != 0)); then
        echo "main job: step \"$name\" failed with exit code $code: $*" >&2
        sed 's/^/    /' "$log" >&2
        failed+=("$name (exit $code)")
    fi
    return $code
}

echo "main job: configuring and building the libraries, the plug-in and editorhost in $build"
if ! run configure cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    || ! run build cmake --build "$build" -j "$(nproc)" --target editorhost; then
    echo "main job: FAILED before any editor was opened" >&2
    exit 1
fi

export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
host="$build/bin/editorhost"
if ! run list "$host" --list; then
    echo "main job: FAILED: the editors could not be listed" >&2
    exit 1
fi
cat "$logs/list.log"
mapfile -t modules < <(grep -v '^QStandardPaths' "$logs/list.log" | cut -f1 | grep -v '^$')

opened=0
pictures=()
# picture NAME ARGS...: opens one editor and keeps its picture as $shots/NAME.png.
picture() {
    local name="$1"; shift
    rm -f "$shots/$name.png"
    if run "$name" "$host" "$@" --screenshot "$shots/$name.png"; then
        opened=$((opened + 1))
        pictures+=("$name.png")
        echo "main job: opened $name"
    fi
}
for module in "${modules[@]}"; do
    picture "$module" --open "$module" --image "$root/samples/parts.png"
done
picture qml-ThresholdAuto --open ThresholdAuto --qml
picture CalibrationBasicEditor-step2 --open CalibrationBasicEditor --image "$root/samples/parts.png" --taught \
    --screenshot-configuration 1

echo
echo "main job: summary"
echo "  editors listed: ${#modules[@]}"
echo "  dialogs opened: $opened of $(( ${#modules[@]} + 2 )) (every editor, one through its QML button, the calibration's step 2)"
echo "  pictures saved in $shots: ${pictures[*]:-none}"
echo "  logs in $logs"
if ((${#failed[@]})); then
    echo "  failed: ${failed[*]}" >&2
    exit 1
fi
echo "  failed: nothing"
