#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as Debian builds its own: with the compiler and linker flags of
# dpkg-buildflags, every hardening feature on (stack protector, _FORTIFY_SOURCE, RELRO and
# BIND_NOW, PIE), in place of CMake's release flags.
#   build-deb.sh SOURCE_DIR BUILD_DIR [cmake options...]
# The package is left in BUILD_DIR; ./dev deb and the packaging test both build it this way.
set -euo pipefail
source=$(cd "${1:?usage: $0 SOURCE_DIR BUILD_DIR [cmake options...]}" && pwd)
build=${2:?usage: $0 SOURCE_DIR BUILD_DIR [cmake options...]}
shift 2

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# Asked in the source folder: the flags map it to "." in the debugging information.
flag() { (cd "$source" && dpkg-buildflags --get "$1"); }
# CMake reads no CPPFLAGS: the preprocessor's flags go with the compiler's.
cxxflags="$(flag CPPFLAGS) $(flag CXXFLAGS)"
ldflags=$(flag LDFLAGS)

# Build type None: no flags of CMake's own beside these.
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
    -DTOLLIVANE_TESTS=OFF -DTOLLIVANE_BENCH=OFF -DTOLLIVANE_SANITIZE=OFF "$@"
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)"
(cd "$build" && cpack -G DEB)
