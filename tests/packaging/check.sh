#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The packaging checks that ctest runs (tests/packaging/CMakeLists.txt):
#   check.sh CHECK SOURCE_DIR BUILD_DIR PREFIX
# CHECK is install, files, desktop_entry, metainfo, man_page, installed_program, uninstall,
# deb or lintian. Exit 77 is a skip (a tool is missing); the reason is printed.
#
# deb builds the package as ./dev deb does (packaging/build-deb.sh, Debian's hardening flags)
# in BUILD_DIR/deb, and checks it: the program's hardening, the package's dependencies and
# files, and the unpacked program starting; lintian then reads that package.
set -euo pipefail
check=$1 source=$2 build=$3 prefix=$4
app_id=org.example.Tollivane
icon_sizes=(16 32 48 64 128 256)

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIPPED: $tool is not installed (./dev test installs it)"
            exit 77
        fi
    done
}

scratch() {
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
}

# Every file an install puts under its prefix, sorted.
expected_files() {
    {
        echo bin/tollivane
        [ -z "${PREVIEW_PLUGIN:-}" ] || echo "$PREVIEW_PLUGIN"
        echo share/tollivane/TVLK1
        (cd "$source/data" && find AniGifs -type f) | sed 's|^|share/tollivane/|'
        echo "share/applications/$app_id.desktop"
        echo "share/metainfo/$app_id.metainfo.xml"
        echo "share/icons/hicolor/scalable/apps/$app_id.svg"
        for size in "${icon_sizes[@]}"; do
            echo "share/icons/hicolor/${size}x$size/apps/$app_id.png"
        done
        echo share/man/man1/tollivane.1.gz
    } | LC_ALL=C sort
}

# The files and links under a folder, relative to it, sorted.
files_under() {
    (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
}

# "width height" of a PNG file, from its header.
png_size() {
    local bytes
    read -ra bytes < <(od -An -tu1 -j16 -N8 "$1")
    echo $(((bytes[0] << 24) + (bytes[1] << 16) + (bytes[2] << 8) + bytes[3])) \
        $(((bytes[4] << 24) + (bytes[5] << 16) + (bytes[6] << 8) + bytes[7]))
}

# The hardening Debian's build flags give a program (as hardening-check reads it, without its
# many dependencies): PIE, RELRO, BIND_NOW and the stack protector from the program's ELF
# headers and symbols. _FORTIFY_SOURCE shows in a program only where a call's buffer size is
# known when compiling (here none is: the program's C library calls are memcpy and the like,
# whose checks the compiler settles itself), so it is read from every compile command of the
# build instead, with the optimisation it needs.
check_hardening() {
    local program=$1 build=$2 header dynamic segments symbols
    header=$(readelf --file-header --wide "$program")
    dynamic=$(readelf --dynamic --wide "$program")
    segments=$(readelf --program-headers --wide "$program")
    symbols=$(readelf --dyn-syms --wide "$program")
    grep -qE 'Type:[[:space:]]+DYN' <<<"$header" && grep -qE 'FLAGS_1.*\bPIE\b' <<<"$dynamic" ||
        fail "$program is no position independent executable (PIE)"
    grep -qw GNU_RELRO <<<"$segments" || fail "$program has no read-only relocations (RELRO)"
    grep -qE '\(FLAGS\).*\bBIND_NOW\b|\(FLAGS_1\).*\bNOW\b' <<<"$dynamic" ||
        fail "$program is not bound at start (BIND_NOW)"
    grep -qw __stack_chk_fail <<<"$symbols" || fail "$program has no stack protector"
    grep -qE ', stripped(,|$)' <<<"$(file "$program")" || fail "$program is not stripped"
    local commands unfortified
    commands=$(grep '"command":' "$build/compile_commands.json")
    [ -n "$commands" ] || fail "no compile commands in $build"
    unfortified=$(grep -vE -- '-D_FORTIFY_SOURCE=2 .*-O2 .*-fstack-protector-strong ' <<<"$commands" || true)
    [ -z "$unfortified" ] || fail "compiled without _FORTIFY_SOURCE=2, -O2 and the stack protector: $unfortified"
    echo "hardening of $program: PIE, RELRO, BIND_NOW, stack protector, stripped;" \
        "$(wc -l <<<"$commands") sources compiled with _FORTIFY_SOURCE=2 -O2 -fstack-protector-strong"
}

# Starts an installed program offscreen with a page on its command line, in a home of its own,
# with its start-up report turned on; waits for the report to name the page it opened, ends
# the program (it never ends by itself) and checks that it found its data in data_folder and
# filled the tag box and the icon box from there.
check_program_starts() {
    local program=$1 data_folder=$2 work=$3
    local home=$work/home page=$work/page.html log=$work/stderr
    mkdir -p "$home/config" "$home/data" "$home/cache" "$home/run" "$work/no-data-dirs"
    chmod 700 "$home/run"
    printf '<HTML><BODY>An installed page</BODY></HTML>\r\n' >"$page"
    env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_CONFIG_HOME="$home/config" \
        XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" XDG_CACHE_HOME="$home/cache" \
        XDG_RUNTIME_DIR="$home/run" \
        XDG_DATA_DIRS="$work/no-data-dirs" QT_QPA_PLATFORM=offscreen \
        QT_LOGGING_RULES="tollivane.startup=true" "$program" "$page" 2>"$log" &
    local pid=$! waited=0
    # A sanitizer build takes a few seconds to start; give up after two minutes.
    until grep -q 'opened page' "$log"; do
        kill -0 "$pid" 2>/dev/null || break
        ((waited++ < 1200)) || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "--- the program's standard error:"
    cat "$log"
    echo "---"
    grep -qxF "tollivane.startup: data folder $data_folder" "$log" ||
        fail "the program did not report its data folder as $data_folder"
    grep -qxE "tollivane.startup: tag library ${data_folder}TVLK1 read: [1-9][0-9]* tags, [1-9][0-9]* in the tag box" "$log" ||
        fail "the program did not fill its tag box from ${data_folder}TVLK1"
    grep -qxE "tollivane.startup: animated icons ${data_folder}AniGifs: [1-9][0-9]* in the icon box" "$log" ||
        fail "the program did not fill its icon box from ${data_folder}AniGifs"
    grep -qxF "tollivane.startup: opened page $page" "$log" ||
        fail "the program did not open $page"
}

case $check in
install)
    rm -rf "$prefix"
    "$CMAKE_COMMAND" --install "$build" --prefix "$prefix"
    ;;
uninstall)
    rm -rf "$prefix"
    ;;
files)
    diff -u <(expected_files) <(files_under "$prefix") || fail "the installed files differ (- expected, + installed)"
    [ -x "$prefix/bin/tollivane" ] || fail "the program is not executable"
    cmp "$source/shell/icons/tollivane.svg" "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg"
    for size in "${icon_sizes[@]}"; do
        png="$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png"
        [ "$(png_size "$png")" = "$size $size" ] || fail "$png is $(png_size "$png") pixels, not $size"
    done
    ;;
desktop_entry)
    need desktop-file-validate
    entry=$prefix/share/applications/$app_id.desktop
    # Hints are advice; errors and warnings fail.
    complaints=$(desktop-file-validate "$entry") || fail "desktop-file-validate: $complaints"
    echo "$complaints"
    ! grep -qE 'error|warning' <<<"$complaints" || fail "desktop-file-validate complains"
    for line in 'Exec=tollivane %F' "Icon=$app_id" 'MimeType=text/html;application/xhtml+xml;' \
        'Categories=Development;WebDevelopment;'; do
        grep -qxF "$line" "$entry" || fail "the desktop entry lacks $line"
    done
    ;;
metainfo)
    need appstreamcli
    appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" ||
        fail "appstreamcli finds errors or warnings"
    ;;
man_page)
    need man
    scratch
    MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/tollivane.1.gz" >"$scratch/page" 2>"$scratch/warnings"
    cat "$scratch/page"
    [ ! -s "$scratch/warnings" ] || fail "man warns: $(cat "$scratch/warnings")"
    # Every file the program writes is named, and the licence (justified lines have blanks
    # widened).
    page=$(tr -s ' ' <"$scratch/page")
    for text in NAME SYNOPSIS --help --version --check FILES Tollivane.conf Tollivane/recovery \
        XDG_RUNTIME_DIR TVLK1 'GNU General Public License'; do
        grep -qF -- "$text" <<<"$page" || fail "the man page does not mention $text"
    done
    ;;
installed_program)
    scratch
    check_program_starts "$prefix/bin/tollivane" "$prefix/share/tollivane/" "$scratch"
    ;;
deb)
    need dpkg-deb dpkg-shlibdeps dpkg-buildflags file readelf ninja
    scratch
    out=$build/deb
    rm -f "$out"/tollivane_*.deb
    launcher=()
    [ -z "${TOLLIVANE_LAUNCHER:-}" ] || launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$TOLLIVANE_LAUNCHER")
    "$source/packaging/build-deb.sh" "$source" "$out" "${launcher[@]}" >"$scratch/build.log" 2>&1 ||
        { tail -n 60 "$scratch/build.log"; fail "packaging/build-deb.sh could not build the package"; }
    packages=("$out"/tollivane_*.deb)
    [ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "no one tollivane_*.deb was built"
    package=${packages[0]}
    dpkg-deb --info "$package"
    depends=$(dpkg-deb --field "$package" Depends)
    libraries=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libtidy5deb1)
    # The preview's plugin brings Qt WebEngine's libraries in.
    [ -z "${PREVIEW_PLUGIN:-}" ] || libraries+=(libqt6webenginecore6 libqt6webenginewidgets6)
    for library in "${libraries[@]}"; do
        grep -qE "(^|, )$library( |,|$)" <<<"$depends" ||
            fail "the package does not depend on $library: $depends"
    done
    [ "$(dpkg-deb --field "$package" Recommends)" = "hunspell-en-us | hunspell-dictionary, qt6-translations-l10n" ] ||
        fail "the package does not recommend a spelling dictionary and Qt's translations"
    maintainer=$(dpkg-deb --field "$package" Maintainer)
    [ "$maintainer" = "$(sed -n 's/^TOLLIVANE_DEB_MAINTAINER:STRING=//p' "$out/CMakeCache.txt")" ] ||
        fail "the package's maintainer is $maintainer"
    root=$scratch/root
    dpkg-deb -x "$package" "$root"
    # Under /usr the plugin goes to the multiarch library folder, which the package's own
    # build chose.
    if [ -n "${PREVIEW_PLUGIN:-}" ]; then
        PREVIEW_PLUGIN=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$out/CMakeCache.txt")/tollivane/tollivane_webpreview.so
    fi
    diff -u <({ expected_files | sed 's|^|usr/|'; printf '%s\n' usr/share/doc/tollivane/changelog.Debian.gz \
        usr/share/doc/tollivane/copyright usr/share/lintian/overrides/tollivane; } | LC_ALL=C sort) <(files_under "$root") ||
        fail "the package's files differ (- expected, + packaged)"
    cmp "$source/packaging/debian/copyright" "$root/usr/share/doc/tollivane/copyright"
    zcat "$root/usr/share/doc/tollivane/changelog.Debian.gz" | head -n 1 |
        grep -qxF "tollivane ($(dpkg-deb --field "$package" Version)) unstable; urgency=medium" ||
        fail "the changelog's first entry is not that of the package's version"
    check_hardening "$root/usr/bin/tollivane" "$out"
    check_program_starts "$root/usr/bin/tollivane" "$root/usr/share/tollivane/" "$scratch"
    ;;
lintian)
    need lintian dpkg-deb dpkg-shlibdeps dpkg-buildflags file readelf ninja
    scratch
    packages=("$build"/deb/tollivane_*.deb)
    [ -f "${packages[0]}" ] || fail "no package in $build/deb (packaging_deb builds it)"
    # Errors and warnings fail; the rest is shown.
    lintian --info --display-info --fail-on error,warning "${packages[0]}" | tee "$scratch/lintian" ||
        fail "lintian fails the package"
    ! grep -qE '^[EW]: ' "$scratch/lintian" || fail "lintian reports errors or warnings"
    ;;
*)
    fail "no check named $check"
    ;;
esac
echo "PASS: $check"
