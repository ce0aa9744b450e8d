#!/usr/bin/env bash
# The packaging checks that ctest runs (tests/packaging/CMakeLists.txt):
#   check.sh CHECK SOURCE_DIR BUILD_DIR PREFIX
# CHECK is install, files, desktop_entry, metainfo, man_page, installed_program, uninstall or
# deb. Exit 77 is a skip (a tool is missing); the reason is printed.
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
    for text in NAME SYNOPSIS --help --version --check FILES Tollivane.conf TVLK1; do
        grep -qF -- "$text" "$scratch/page" || fail "the man page does not mention $text"
    done
    ;;
installed_program)
    scratch
    check_program_starts "$prefix/bin/tollivane" "$prefix/share/tollivane/" "$scratch"
    ;;
deb)
    need dpkg-deb dpkg-shlibdeps file
    scratch
    "$CPACK_COMMAND" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" ||
        { cat "$scratch/cpack.log"; fail "cpack could not build the package"; }
    packages=("$scratch"/out/tollivane_*.deb)
    [ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made no one tollivane_*.deb"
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
    [ "$(dpkg-deb --field "$package" Recommends)" = "hunspell-en-us | hunspell-dictionary" ] ||
        fail "the package does not recommend a spelling dictionary"
    [ "$(dpkg-deb --field "$package" Maintainer)" = "The Tollivane team <bugs@tollivane.example.com>" ] ||
        fail "the package has another maintainer"
    root=$scratch/root
    dpkg-deb -x "$package" "$root"
    diff -u <(expected_files | sed 's|^|usr/|') <(files_under "$root") ||
        fail "the package's files differ (- expected, + packaged)"
    check_program_starts "$root/usr/bin/tollivane" "$root/usr/share/tollivane/" "$scratch"
    ;;
*)
    fail "no check named $check"
    ;;
esac
echo "PASS: $check"
