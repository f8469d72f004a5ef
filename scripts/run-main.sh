#!/usr/bin/env bash
# The main job: builds the libraries, the plug-in and the stand-in host (not the tests and benchmarks),
# lists the plug-in's editors, then opens each one headless on a stand-in tool whose input image is
# samples/parts.png and keeps a picture of every dialog in build/screenshots/, the measurement editor in
# each of the other languages and the colour classifier in Japanese. Each step's output goes to a log in
# build/main-job/, printed when the step fails (the build shows its progress as it goes). The job ends with a
# summary on standard output and fails when any step failed, when the host does not list every editor of the
# plug-in's description, or when an editor opened without leaving its picture.
# VANTIX_JOBS sets the number of parallel build jobs (default: every core).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="${VANTIX_JOBS:-$(nproc)}"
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

# progress: reads the build's output and prints a line for every target built, and for the file being
# compiled whenever 15 seconds passed without a line, each with the time so far.
progress() {
    local line start=$SECONDS last=$SECONDS
    while IFS= read -r line; do
        if [[ $line =~ ^\[\ *([0-9]+)%\]\ Built\ target\ (.*)$ ]]; then
            [[ ${BASH_REMATCH[2]} == *_autogen* ]] && continue
            printf 'main job:   %3d%%  built %s (%d s)\n' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" $((SECONDS - start))
            last=$SECONDS
        elif [[ $line =~ ^\[\ *([0-9]+)%\]\ Building\ CXX\ object\ (.*)$ ]] && ((SECONDS - last >= 15)); then
            printf 'main job:   %3d%%  compiling %s (%d s)\n' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]##*/}" $((SECONDS - start))
            last=$SECONDS
        fi
    done
}

# run_build COMMAND...: runs the build with its output in $logs/build.log and its progress on the terminal.
run_build() {
    local log="$logs/build.log"
    "$@" 2>&1 | tee "$log" | progress
    local code=${PIPESTATUS[0]}
    if ((code != 0)); then
        echo "main job: step \"build\" failed with exit code $code: $*" >&2
        sed 's/^/    /' "$log" >&2
        failed+=("build (exit $code)")
    fi
    return $code
}

echo "main job: configuring the libraries, the plug-in and editorhost in $build"
if ! run configure cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo; then
    echo "main job: FAILED before any editor was opened" >&2
    exit 1
fi
echo "main job: building them with $jobs parallel jobs"
if ! run_build cmake --build "$build" -j "$jobs" --target editorhost; then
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
# The editor lines: module, display name, editor type, tool type.
mapfile -t modules < <(awk -F'\t' 'NF == 4 { print $1 }' "$logs/list.log")
# Every module of the plug-in's description is an editor the host must list.
description="$root/src/lumets/vantixlumettroveeditor/vantixlumettroveeditor_info.json.in"
mapfile -t described < <(sed -n 's/^ *"Name" *: *"\([^"]*\)".*/\1/p' "$description")
unlisted=()
for module in "${described[@]}"; do
    [[ " ${modules[*]} " == *" $module "* ]] || unlisted+=("$module")
done
if ((${#described[@]} == 0)); then
    echo "main job: no editor modules found in $description" >&2
    failed+=("description (no modules)")
elif ((${#unlisted[@]})); then
    echo "main job: of the ${#described[@]} editors the plug-in describes, the host does not list" \
        "${unlisted[*]}" >&2
    failed+=("list (not listed: ${unlisted[*]})")
fi

opened=0
pictures=()
# picture NAME ARGS...: opens one editor and keeps its picture as $shots/NAME.png.
picture() {
    local name="$1"; shift
    rm -f "$shots/$name.png"
    if run "$name" "$host" "$@" --screenshot "$shots/$name.png"; then
        if [[ -s $shots/$name.png ]]; then
            opened=$((opened + 1))
            pictures+=("$name.png")
            echo "main job: opened $name"
        else
            echo "main job: step \"$name\" saved no picture in $shots/$name.png" >&2
            failed+=("$name (no picture)")
        fi
    fi
}
for module in "${modules[@]}"; do
    picture "$module" --open "$module" --image "$root/samples/parts.png"
done
# The same editor in the other languages, so that their catalogues and fonts are seen at work, and the
# colour classifier, whose tool comes with a teach state, in Japanese.
languages=(zh ja ko)
for language in "${languages[@]}"; do
    picture "MeasurementsBasicEditor-$language" --open MeasurementsBasicEditor --image "$root/samples/parts.png" \
        --language "$language"
done
picture ColorClassifierBasicEditor-ja --open ColorClassifierBasicEditor --image "$root/samples/parts.png" --language ja
picture qml-ThresholdAuto --open ThresholdAuto --qml
picture CalibrationBasicEditor-step2 --open CalibrationBasicEditor --image "$root/samples/parts.png" --taught \
    --screenshot-configuration 1

echo
echo "main job: summary"
echo "  editors listed: ${#modules[@]} (the plug-in describes ${#described[@]})"
echo "  dialogs opened: $opened of $(( ${#described[@]} + ${#languages[@]} + 3 )) (every editor, the measurement editor in" \
    "each of ${languages[*]}, the colour classifier in ja, one through its QML button, the calibration's step 2)"
echo "  pictures saved in $shots: ${pictures[*]:-none}"
echo "  logs in $logs"
if ((${#failed[@]})); then
    echo "  failed: ${failed[*]}"
    exit 1
fi
echo "  failed: nothing"
