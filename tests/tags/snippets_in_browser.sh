#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Loads every snippet (*.html) of the folder given as $1 in headless Chromium
# and reports script errors.
#
# For each snippet a test page is built: a head with a title, an error
# recorder script (installed first), the snippet, and a closing part. The
# recorder collects window errors and unhandled promise rejections, makes
# alert/confirm/prompt return at once, and after the load event moves the
# mouse over/out of every element with such handlers. The test page runs in
# an iframe of a host page; the recorder sends its findings to the host with
# postMessage, so a snippet that leaves the page (a refresh tag, a history
# step, document.write after loading) cannot take the results with it. The
# host writes everything into <pre> elements, which are read back from the
# DOM that Chromium dumps. Failed network loads are not script errors and do
# not count.
#
# The browser keeps off the network (the snippets name addresses of their own:
# every name fails to resolve and every connection goes to a proxy that is not
# there) and off the user's home: its profile, its home and its XDG folders
# are in a temporary folder, removed at the end.
#
# Exit status: 0 all passed, 1 some failed, 77 Chromium not installed,
# 2 wrong use.

dir=${1:?usage: $0 SNIPPET_FOLDER}
if [ ! -d "$dir" ]; then
    echo "$0: no such folder: $dir" >&2
    exit 2
fi

browser=""
for candidate in chromium chromium-browser; do
    if command -v "$candidate" >/dev/null 2>&1; then
        browser=$(command -v "$candidate")
        break
    fi
done
if [ -z "$browser" ]; then
    echo "chromium is not installed: skipping"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home=$work/home
mkdir -p "$home/config" "$home/cache" "$home/data" "$home/state" "$home/run"
chmod 700 "$home/run"

cat > "$work/head.html" <<'HEAD'
<HTML>
<HEAD>
<TITLE>Snippet test</TITLE>
<SCRIPT>
(function () {
  function report(kind, text) {
    try { parent.postMessage({ snippetCheck: kind, text: String(text) }, "*"); } catch (e) {}
  }
  window.addEventListener("error", function (event) {
    if (event instanceof ErrorEvent) {
      report("error", event.message + " (line " + event.lineno + ")");
    }
  });
  window.addEventListener("unhandledrejection", function (event) {
    report("error", "unhandled rejection: " + event.reason);
  });
  window.alert = function () {};
  window.confirm = function () { return true; };
  window.prompt = function (question, answer) { return answer === undefined ? "" : String(answer); };
  window.addEventListener("load", function () {
    setTimeout(function () {
      var elements = document.querySelectorAll("[onmouseover], [onmouseout]");
      for (var i = 0; i < elements.length; i++) {
        elements[i].dispatchEvent(new MouseEvent("mouseover", { bubbles: true }));
        elements[i].dispatchEvent(new MouseEvent("mouseout", { bubbles: true }));
      }
      report("loaded", "");
    }, 500);
  });
})();
</SCRIPT>
HEAD

printf '\n</BODY>\n</HTML>\n' > "$work/tail.html"
head_lines=$(wc -l < "$work/head.html")

cat > "$work/host.html" <<'HOST'
<!DOCTYPE html>
<html><head><title>host</title></head><body>
<pre id="state">waiting</pre>
<pre id="errors"></pre>
<script>
window.addEventListener("message", function (event) {
  var data = event.data;
  if (!data || typeof data.snippetCheck !== "string") return;
  if (data.snippetCheck === "loaded") {
    document.getElementById("state").textContent = "loaded";
  } else {
    // one line per page, entries separated by " ;; ", so the shell can cut it out
    var errors = document.getElementById("errors");
    errors.textContent += (errors.textContent ? " ;; " : "") + data.text.replace(/\s+/g, " ");
  }
});
</script>
<iframe src="page.html" width="800" height="600"></iframe>
</body></html>
HOST

passed=0
failed=0
shopt -s nullglob
files=("$dir"/*.html)
if [ ${#files[@]} -eq 0 ]; then
    echo "$0: no snippets in $dir" >&2
    exit 2
fi

for snippet in "${files[@]}"; do
    name=$(basename "$snippet")
    cat "$work/head.html" "$snippet" "$work/tail.html" > "$work/page.html"
    profile=$work/profile
    dom=$(env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
        XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/run" \
        GSETTINGS_BACKEND=memory DBUS_SESSION_BUS_ADDRESS=disabled: \
        timeout 60 "$browser" --headless --no-sandbox --disable-gpu --disable-quic \
        --no-first-run --disable-background-networking --disable-component-update \
        --disable-sync --disable-domain-reliability --no-pings --no-default-browser-check \
        --host-resolver-rules="MAP * ~NOTFOUND" \
        --proxy-server=127.0.0.1:9 --proxy-bypass-list="<-loopback>" \
        --user-data-dir="$profile" --allow-file-access-from-files \
        --virtual-time-budget=3000 --dump-dom "file://$work/host.html" 2>/dev/null)
    rm -rf "$profile"
    state=$(printf '%s\n' "$dom" | sed -n 's:.*<pre id="state">\(.*\)</pre>.*:\1:p')
    errors=$(printf '%s\n' "$dom" | sed -n 's:.*<pre id="errors">\(.*\)</pre>.*:\1:p')
    if [ "$state" = "loaded" ] && [ -z "$errors" ]; then
        echo "PASS $name"
        passed=$((passed + 1))
    else
        echo "FAIL $name"
        if [ "$state" != "loaded" ]; then
            echo "    page did not finish loading (state: ${state:-no result})"
        fi
        if [ -n "$errors" ]; then
            echo "    (line numbers are of the test page; the snippet starts at line $((head_lines + 1)))"
            printf '%s\n' "$errors" | sed -e 's/ ;; /\n/g' -e 's/&lt;/</g' -e 's/&gt;/>/g' \
                -e 's/&quot;/"/g' -e 's/&amp;/\&/g' | sed 's/^/    error: /'
        fi
        failed=$((failed + 1))
    fi
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
