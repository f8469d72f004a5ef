#!/usr/bin/env bash
# Checks that every C++ source of the tree is as .clang-format formats it, with the clang-format
# release the file is written for (14: later releases format some constructs otherwise).
# Exits 77 (skipped) when that release is not installed; scripts/install-deps.sh installs it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
needed=14

formatter=""
for candidate in "clang-format-$needed" clang-format; do
    path="$(command -v "$candidate" || true)"
    [ -n "$path" ] || continue
    version="$("$path" --version | sed -n 's/.*clang-format version \([0-9]*\).*/\1/p')"
    if [ "$version" = "$needed" ]; then
        formatter="$path"
        break
    fi
done
if [ -z "$formatter" ]; then
    echo "check-format: skipped: clang-format $needed is not installed (scripts/install-deps.sh installs clang-format-$needed)"
    exit 77
fi

cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t files < <(find src platform tests bench -name '*.cpp' -o -name '*.h' | sort)
fi
# One formatter a file, on every core; the names of the files it would change.
mapfile -t unformatted < <(printf '%s\0' "${files[@]}" |
    xargs -0 -P "$(nproc)" -I{} sh -c '[ ! -f "$2" ] || "$1" --dry-run -Werror "$2" >/dev/null 2>&1 || echo "$2"' \
        _ "$formatter" {} | sort)
if ((${#unformatted[@]})); then
    echo "check-format: ${#unformatted[@]} of ${#files[@]} files differ from what $formatter makes of them:"
    printf '  %s\n' "${unformatted[@]}"
    echo "check-format: format them with: $formatter -i FILE"
    exit 1
fi
echo "check-format: all ${#files[@]} files formatted ($formatter)"
