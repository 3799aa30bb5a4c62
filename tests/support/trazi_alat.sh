#!/bin/bash
# Runs a test's command only when the tools it needs are there; otherwise the
# test fails and names what is missing and the Debian package that brings it,
# so that a machine without a tool never passes the suite by leaving its
# tests out.
#   trazi_alat.sh [--alat COMMAND PACKAGE]... [--python PYTHON MODULE PACKAGE]...
#                 -- COMMAND [ARGUMENT]...
set -euo pipefail

nedostaje=()
while (($# > 0)); do
    case $1 in
        --alat)
            if ! command -v "$2" >/dev/null 2>&1; then
                nedostaje+=("$2 is missing (scripts/setup.sh installs $3)")
            fi
            shift 3
            ;;
        --python)
            if ! command -v "$2" >/dev/null 2>&1; then
                nedostaje+=("$2 is missing (scripts/setup.sh installs $4)")
            elif ! "$2" -c "import $3" >/dev/null 2>&1; then
                nedostaje+=("$3 is missing (scripts/setup.sh installs $4)")
            fi
            shift 4
            ;;
        --)
            shift
            break
            ;;
        *)
            echo "trazi_alat.sh: unknown option '$1'" >&2
            exit 2
            ;;
    esac
done

if ((${#nedostaje[@]} > 0)); then
    printf 'FAILED: %s\n' "${nedostaje[@]}" >&2
    exit 1
fi
exec "$@"
