#!/bin/sh
# Runs tools/lint over a small project of two files, one of which includes a header, and checks which files clang-tidy
# looks at again: those whose header or flags changed, every file that it found fault with, and all with FULL_LINT=1.
# Usage: lint_cache.sh SOURCE_FOLDER
set -eu

source=$1
# The check that CI runs asks for a full lint; the cases below must see the cache at work.
unset FULL_LINT
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools" "$work/src" "$work/tests"
cp "$source/tools/lint" "$work/tools/"
cp "$source/.clang-format" "$work/"
cd "$work"

printf 'Checks: "-*,modernize-use-nullptr"\nWarningsAsErrors: "*"\nHeaderFilterRegex: ".*"\n' >.clang-tidy
printf 'cmake_minimum_required(VERSION 3.20)\nproject(fixture CXX)\nadd_library(fixture src/a.cpp src/b.cpp)\n' \
    >CMakeLists.txt
# header [LINE] [VALUE]: the header, with a line more or another value.
header() {
    {
        echo '#pragma once'
        [ -z "${1-}" ] || echo "$1"
        printf 'inline int* first() {\n    return %s;\n}\n' "${2:-nullptr}"
    } >src/h.h
}
header
printf '#include "h.h"\nint* a() {\n    return first();\n}\n' >src/a.cpp
printf 'int b() {\n    return 1;\n}\n' >src/b.cpp
cmake -S . -B build/release -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >cmake.log ||
    { cat cmake.log && exit 1; }

failures=0
# lint EXPECTED_STATUS EXPECTED_FILES WHY: builds, lints, and compares what clang-tidy looked at.
lint() {
    cmake --build build/release >/dev/null
    tools/lint >out 2>&1 && got=0 || got=$?
    looked=$(sed -n 's/^\[[0-9]*\/[0-9]*\] //p' out | sort | tr '\n' ' ')
    # Counted as the build counts: 1/N to N/N, in turn.
    counted=$(sed -n 's/^\[\([0-9]*\/[0-9]*\)\] .*/\1/p' out | tr '\n' ' ')
    total=$(echo "$2" | wc -w)
    count=$(seq "$total" | sed "s|\$|/$total|" | tr '\n' ' ')
    if [ "$got" -ne "$1" ] || [ "$looked" != "$2" ] || [ "$counted" != "$count" ]; then
        echo "$3: status $got, looked at '$looked' and counted '$counted', not $1, '$2' and '$count'"
        failures=$((failures + 1))
        sed 's/^/    /' out
    fi
}

lint 0 'src/a.cpp src/b.cpp ' "At first"
lint 0 '' "With nothing changed"
header '// One line more.'
lint 0 'src/a.cpp ' "With the header changed"
header '' 0
lint 1 'src/a.cpp ' "With a fault in the header"
lint 1 'src/a.cpp ' "With the fault still there"
header
lint 0 'src/a.cpp ' "With the fault mended"
printf 'set_source_files_properties(src/b.cpp PROPERTIES COMPILE_DEFINITIONS ONE=1)\n' >>CMakeLists.txt
lint 0 'src/b.cpp ' "With b's flags changed"
export FULL_LINT=1
lint 0 'src/a.cpp src/b.cpp ' "With FULL_LINT=1"

[ "$failures" -eq 0 ] || exit 1
echo "clang-tidy looked again at what had changed"
