#!/usr/bin/env bash
# Checks that every Debian package the built programs use at run time is installed by
# scripts/install-deps.sh: listed there, or pulled in by a listed package.
#
#   check-deps.sh BUILD_DIR
#
# What is checked: the shared libraries that the built programs, libraries and plug-ins load (ldd),
# the QML modules that the sources and tests import with their plug-ins, the Qt plug-ins and drivers
# the tests and the main job load at run time, and the programs the scripts start.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:?usage: check-deps.sh BUILD_DIR}" && pwd)"

multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)"
qtlib="/usr/lib/${multiarch}/qt5"
qml_root="${qtlib}/qml"
plugin_root="${qtlib}/plugins"

declare -A user_of=()   # file -> what needs it
note() { [ -n "${user_of[$1]:-}" ] || user_of[$1]="$2"; }

is_elf() { [ "$(head -c 4 "$1" 2>/dev/null | od -An -c | tr -d ' ')" = "177ELF" ]; }

# The libraries one ELF file loads, with the dynamic loader's own resolution.
add_libraries_of() {
    local file="$1" who="$2" line path
    while read -r line; do
        case "$line" in
            *"=> not found"*)
                echo "check-deps: ${who}: ${line%% *} is not found by the dynamic loader" >&2
                missing_library=1 ;;
            *"=> /"*) path="${line#*=> }"; path="${path%% (*}" ;;
            /*) path="${line%% (*}" ;;
            *) continue ;;
        esac
        case "${path:-}" in
            "" | "$build"/*) ;;
            *) note "$path" "$who" ;;
        esac
        path=""
    done < <(ldd "$file" 2>/dev/null || true)
}

missing_library=0

# 1. The built programs, libraries and plug-ins.
elf_count=0
while IFS= read -r -d '' file; do
    is_elf "$file" || continue
    elf_count=$((elf_count + 1))
    add_libraries_of "$file" "${file#"$build"/}"
done < <(find "$build/bin" "$build/lib" "$build/plugins" -type f \( -perm -u+x -o -name '*.so*' \) -print0 2>/dev/null)
if ((elf_count == 0)); then
    echo "check-deps: no built programs under $build (build first)" >&2
    exit 1
fi

# 2. QML modules imported by the sources, the generated QML texts and the tests; the project's own
#    modules (Corvane.*) are not Debian's.
qml_modules="$(grep -rhoE --include='*.qml' --include='*.cpp' --include='*.h' \
        'import[[:space:]]+Qt[A-Za-z0-9.]*[[:space:]]+[0-9]+(\.[0-9]+)?' \
        "$root/src" "$root/platform" "$root/tests" 2>/dev/null \
    | awk '{print $2, $3}' | sort -u)"
while read -r module version; do
    [ -n "$module" ] || continue
    major="${version%%.*}"
    rel="${module//.//}"
    found=""
    for candidate in "${rel}.${version}" "${rel}.${major}" "${rel}"; do
        if [ -f "${qml_root}/${candidate}/qmldir" ]; then found="${qml_root}/${candidate}"; break; fi
    done
    if [ -z "$found" ]; then
        # Not installed: name the package that would provide it, if apt knows one.
        hint="$(dpkg -S "${qml_root}/${rel}*/qmldir" 2>/dev/null | head -n1 | cut -d: -f1 || true)"
        echo "check-deps: QML module ${module} ${version} is not installed${hint:+ (package ${hint})}" >&2
        missing_library=1
        continue
    fi
    note "${found}/qmldir" "QML import ${module} ${version}"
    while IFS= read -r -d '' file; do
        note "$file" "QML import ${module} ${version}"
        add_libraries_of "$file" "QML module ${module}"
    done < <(find "$found" -maxdepth 1 -name '*.so' -print0)
done <<< "$qml_modules"

# 3. Qt plug-ins and drivers loaded at run time, with what needs each.
runtime_files=(
    "${plugin_root}/platforms/libqoffscreen.so|headless tests and the main job"
    "${plugin_root}/platforms/libqxcb.so|the QML rendering test under Xvfb"
    "${plugin_root}/xcbglintegrations/libqxcb-glx-integration.so|OpenGL under Xvfb"
    "/usr/lib/${multiarch}/dri/swrast_dri.so|OpenGL under Xvfb (software driver)"
    "${plugin_root}/imageformats/libqsvg.so|the SVG icons"
    "${plugin_root}/iconengines/libqsvgicon.so|the SVG icons"
    "${plugin_root}/imageformats/libqgif.so|the busy spinner"
    "${plugin_root}/imageformats/libqjpeg.so|JPEG image files"
    "${plugin_root}/mediaservice/libgstmediaplayer.so|the QML video output"
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf|text in the pictures"
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc|Chinese, Japanese and Korean text in the pictures"
    "${qtlib}/bin/lupdate|the lupdate test of the catalogues"
)
for entry in "${runtime_files[@]}"; do
    file="${entry%%|*}" who="${entry#*|}"
    if [ ! -e "$file" ]; then
        echo "check-deps: ${file} (${who}) is not installed" >&2
        missing_library=1
        continue
    fi
    note "$file" "$who"
    case "$file" in *.so) add_libraries_of "$file" "$who" ;; esac
done

# 4. Programs the build, the test scripts and the main job start.
for program in cmake c++ make ldd readelf Xvfb xauth; do
    path="$(command -v "$program" || true)"
    if [ -z "$path" ]; then
        echo "check-deps: program ${program} is not installed" >&2
        missing_library=1
        continue
    fi
    note "$(readlink -f "$path")" "program ${program}"
done

# Everything the listed packages pull in, recursively, through Depends and Pre-Depends.
mapfile -t listed < <(bash "$root/scripts/install-deps.sh" --list)
declare -A installed_by=()
while read -r name; do
    name="${name%%:*}"
    installed_by["$name"]=1
done < <(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
            --no-replaces --no-enhances "${listed[@]}" 2>/dev/null | grep -v '^ ' | tr -d '<>')
for p in "${listed[@]}"; do installed_by["$p"]=1; done

# Essential packages are on every Debian system.
while read -r name essential; do
    [ "$essential" = "yes" ] && installed_by["$name"]=1
done < <(dpkg-query -W -f='${Package} ${Essential}\n')

# The package of each file, in two batched dpkg queries: first under the path the loader reports, then,
# on a merged /usr system, under the other spellings of that path (dpkg knows a file only under the
# path its package ships).
declare -A package_for=()
query_packages() {
    local line
    while IFS= read -r line; do
        case "$line" in diversion*) continue ;; esac
        package_for["${line#*: }"]="${line%%:*}"
    done < <(dpkg -S "$@" 2>/dev/null || true)
}
spellings_of() {
    local file="$1" real
    real="$(readlink -f "$file")"
    printf '%s\n' "$real" "${file#/usr}" "/usr${file}" "${real#/usr}" "/usr${real}" | sort -u
}
mapfile -t files < <(printf '%s\n' "${!user_of[@]}" | sort)
query_packages "${files[@]}"
declare -A spelling_of=()
others=()
for file in "${files[@]}"; do
    [ -z "${package_for[$file]:-}" ] || continue
    while read -r spelling; do
        [ "$spelling" = "$file" ] && continue
        spelling_of["$spelling"]="$file"
        others+=("$spelling")
    done < <(spellings_of "$file")
done
if ((${#others[@]})); then
    query_packages "${others[@]}"
    for spelling in "${others[@]}"; do
        file="${spelling_of[$spelling]}"
        [ -n "${package_for[$spelling]:-}" ] && [ -z "${package_for[$file]:-}" ] && package_for["$file"]="${package_for[$spelling]}"
    done
fi

declare -A packages=()
failures=0
for file in "${files[@]}"; do
    package="${package_for[$file]:-}"
    if [ -z "$package" ]; then
        echo "check-deps: ${file} (${user_of[$file]}) belongs to no Debian package" >&2
        failures=$((failures + 1))
        continue
    fi
    packages["$package"]=1
    if [ -z "${installed_by[$package]:-}" ]; then
        echo "check-deps: package ${package} provides ${file} (${user_of[$file]}), but scripts/install-deps.sh neither lists it nor pulls it in" >&2
        failures=$((failures + 1))
    fi
done

if ((failures > 0 || missing_library > 0)); then
    echo "check-deps: FAILED: add the packages named above to scripts/install-deps.sh" >&2
    exit 1
fi
echo "check-deps: ${#user_of[@]} run-time files from ${#packages[@]} packages (${elf_count} built files), all installed by scripts/install-deps.sh"
