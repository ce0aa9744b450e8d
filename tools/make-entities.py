#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes core/html/entities.tsv: every named character reference of HTML and the characters
it stands for.

Run from anywhere:  python3 tools/make-entities.py [output-file]
The source is Python's own html.entities.html5, a faithful copy of the named character
references of the WHATWG HTML Living Standard (its entities.json): 2,231 names, 106 of them
also without their semicolon, as pages from before HTML5 may write them. Every run with the
same Python writes the same bytes, so the file can be rebuilt and diffed.

One line per name: the name as written after "&" (with its ";" where it has one), a tab, and
the characters as hexadecimal code points separated by blanks (never the characters
themselves: some are tabs, line breaks or combining marks).
"""

import html.entities
import sys
from pathlib import Path


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else \
        Path(__file__).resolve().parent.parent / "core" / "html" / "entities.tsv"
    lines = [
        "# SPDX-License-Identifier: GPL-3.0-or-later",
        "# Named character references, written by tools/make-entities.py from Python's",
        "# html.entities.html5 (the WHATWG HTML Living Standard's list). Do not edit by hand.",
    ]
    # Sorted as the completion list shows them: by name ignoring case, then lower case first.
    for name in sorted(html.entities.html5, key=lambda n: (n.lower(), n.swapcase())):
        points = " ".join("%X" % ord(c) for c in html.entities.html5[name])
        lines.append(name + "\t" + points)
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print("%s: %d names" % (out, len(html.entities.html5)))


if __name__ == "__main__":
    main()
