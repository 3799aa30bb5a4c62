#!/usr/bin/env bash
# Builds a release with Debian's hardening flags and makes the Debian
# package build/release/aritmetika_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

# CPack's permission settings are masked by the umask; Debian wants 0755
# folders and 0644 files whatever the caller's umask is.
umask 022

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# CMake reads no CPPFLAGS, so the preprocessor's (_FORTIFY_SOURCE) go with
# the compiler's.
# They are passed as cache values, which a second configure of the same
# folder takes too (CMake reads CXXFLAGS and LDFLAGS only the first time).
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

dir=build/release
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$ldflags"
cmake --build "$dir" --parallel "$(nproc)"
(cd "$dir" && cpack -G DEB)
ls "$dir"/aritmetika_*.deb
