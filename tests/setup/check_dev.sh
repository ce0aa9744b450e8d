#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./dev as a newcomer meets it, run on a copy of itself with stand-ins for the commands that
# would change the machine (apt-get, sudo, cmake) or wait (sleep), and for dpkg-query and id
# to set the scene: nothing is installed, built or waited for. Each stand-in notes its call.
#   check_dev.sh SOURCE_DIR
set -euo pipefail
source=${1:?usage: $0 SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One stand-in for every command; what it does depends on the name it is called by and on
# STUB_* variables of the case:
#   STUB_MISSING      packages dpkg-query calls not installed (space-separated)
#   STUB_LOCKED       how many times apt-get update finds the lock held (-1: always)
#   STUB_UPDATE_ERROR another error apt-get update fails with
#   STUB_UID          the user id that id -u gives
mkdir "$work/bin"
cat >"$work/bin/stub" <<'STUB'
#!/usr/bin/env bash
name=${0##*/}
case $name in
dpkg-query)
    package=${*: -1}
    [[ " ${STUB_MISSING:-} " == *" $package "* ]] && exit 1
    echo 'install ok installed'
    exit 0
    ;;
id)
    echo "${STUB_UID:-0}"
    exit 0
    ;;
esac
echo "$name $*" >>"$STUB_CALLS"
case $name in
sudo) exec "$@" ;;
sleep) exit 0 ;;
cmake) exit 1 ;; # the build is not the subject here: ./dev stops at it
apt-get)
    if [[ " $* " == *" update "* ]]; then
        count=$(($(cat "$STUB_CALLS.locked" 2>/dev/null || echo 0) + 1))
        echo "$count" >"$STUB_CALLS.locked"
        if [ "${STUB_LOCKED:-0}" -lt 0 ] || [ "$count" -le "${STUB_LOCKED:-0}" ]; then
            echo "$STUB_LOCKED_ERROR" >&2
            exit 100
        fi
        if [ -n "${STUB_UPDATE_ERROR:-}" ]; then
            echo "$STUB_UPDATE_ERROR" >&2
            exit 100
        fi
    fi
    exit 0
    ;;
esac
STUB
chmod +x "$work/bin/stub"
for name in dpkg-query id sudo sleep cmake apt-get; do
    ln -s stub "$work/bin/$name"
done

locked='E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)'
refusal='./dev run needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.'
lock='-o DPkg::Lock::Timeout=600'
update="apt-get $lock update -qq"
install="apt-get $lock install -y -qq --no-install-recommends"
usage="usage: ./dev run [files...] | test | bench | deb | fuzz [seconds]"

failures=0
# check NAME ARGUMENTS ENVIRONMENT STATUS ERRORS CALLS: runs ./dev ARGUMENTS with ENVIRONMENT
# (VAR=value words) in an otherwise empty environment and checks its exit STATUS, its standard
# error (ERRORS: "=" and the whole of it, else a line it holds) and its CALLS, one per ";"
# ("..." at the end: what follows is not checked).
check() {
    local name=$1 args=$2 environment=$3 status=$4 errors=$5 calls=$6
    local dir=$work/case actual_status=0 words variables lines problems=()
    rm -rf "$dir" && mkdir -p "$dir/home"
    cp "$source/dev" "$dir/dev"
    : >"$dir/calls"
    read -ra words <<<"$args"
    read -ra variables <<<"$environment"
    (cd "$dir" && env -i PATH="$work/bin:/usr/bin:/bin" HOME="$dir/home" STUB_CALLS="$dir/calls" \
        STUB_LOCKED_ERROR="$locked" "${variables[@]}" bash ./dev "${words[@]}" \
        >"$dir/stdout" 2>"$dir/stderr") || actual_status=$?
    [ "$actual_status" = "$status" ] || problems+=("status $actual_status, not $status")
    if [[ $errors == =* ]]; then
        [ "$(cat "$dir/stderr")" = "${errors#=}" ] || problems+=("standard error is not just: ${errors#=}")
    elif [ -n "$errors" ]; then
        grep -qxF -- "$errors" "$dir/stderr" || problems+=("standard error lacks: $errors")
    fi
    # The calls that were made, cmake's cut to its first argument, and as many as are expected
    # when the rest is not checked.
    local expected=${calls%...}
    IFS=';' read -ra lines <<<"${expected%;}"
    printf '%s\n' "${lines[@]}" | sed '/^$/d' >"$dir/expected"
    sed -E 's/^(cmake [^ ]*).*/\1/' "$dir/calls" >"$dir/made"
    if [ "$expected" != "$calls" ]; then
        head -n "$(wc -l <"$dir/expected")" "$dir/made" >"$dir/compared"
    else
        cp "$dir/made" "$dir/compared"
    fi
    cmp -s "$dir/expected" "$dir/compared" ||
        problems+=("calls differ (- expected, + made): $(diff -u "$dir/expected" "$dir/compared" | tail -n +3 || true)")
    if [ ${#problems[@]} -eq 0 ]; then
        echo "PASS: $name"
    else
        failures=$((failures + 1))
        echo "FAIL: $name"
        printf '    %s\n' "${problems[@]}"
        echo "    standard error:"
        sed 's/^/      /' "$dir/stderr"
    fi
}

check "run without a display" run "" 1 "=$refusal" ""
check "run asking for X without a display" run QT_QPA_PLATFORM=xcb 1 "=$refusal" ""
check "run asking for Wayland without a display" run QT_QPA_PLATFORM=wayland-egl 1 "=$refusal" ""
check "run refuses before installing" run STUB_MISSING=cmake 1 "=$refusal" ""
check "run on X" run DISPLAY=:0 1 "" "cmake -S;..."
check "run on Wayland" run WAYLAND_DISPLAY=wayland-0 1 "" "cmake -S;..."
check "run offscreen, asked for by name" run QT_QPA_PLATFORM=offscreen 1 "" "cmake -S;..."
check "nothing missing, nothing installed" test "" 1 "" "cmake -S;..."
check "installs what is missing" test STUB_MISSING=lintian 1 "" "$update;$install lintian;cmake -S;..."
check "the lock of another update is waited for" test "STUB_MISSING=lintian STUB_LOCKED=2" 1 "" \
    "$update;sleep 10;$update;sleep 10;$update;$install lintian;cmake -S;..."
check "as a user, through sudo" test "STUB_MISSING=lintian STUB_UID=1000" 1 "" \
    "sudo $update;$update;sudo $install lintian;$install lintian;cmake -S;..."
check "another error ends at once" test "STUB_MISSING=lintian STUB_UPDATE_ERROR=E:_no_network" 1 \
    E:_no_network "$update"
check "a lock never let go ends after a while" test "STUB_MISSING=lintian STUB_LOCKED=-1" 1 \
    "$locked" "$update;sleep 10;..."
check "no command" "" "" 2 "=$usage" ""
check "an unknown command" tset "" 2 "=$usage" ""
[ "$failures" -eq 0 ]
