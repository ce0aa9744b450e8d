// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/documents/textlines.h"

// Walks the text once and cuts it at each break, stepping over the LF of a CR LF pair so that the
// pair ends only one line.
QList<TextLine> textLines(QStringView text) {
    QList<TextLine> lines;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        PageFormat::LineEnd end = PageFormat::LineEnd::Lf;
        if (c == u'\r') {
            // A CR counts as CrLf only when an LF follows it at once; a CR at the very end of the
            // text is a lone Cr.
            end = i + 1 < text.size() && text[i + 1] == u'\n' ? PageFormat::LineEnd::CrLf
                                                              : PageFormat::LineEnd::Cr;
        }
        lines.append({text.sliced(begin, i - begin), end});
        if (end == PageFormat::LineEnd::CrLf)
            ++i;
        begin = i + 1;
    }
    // The text after the last break is always a line: "a\r\nb" gives "a" (CrLf) and "b" (none),
    // while "a\n" and an empty text each end with an empty line.
    lines.append({text.sliced(begin), std::nullopt});
    return lines;
}
