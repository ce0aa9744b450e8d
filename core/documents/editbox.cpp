// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/documents/editbox.h"

// Walks the fragment once: braces are dropped, a \par not followed by a letter becomes CR LF and
// takes one following blank, and the rest is copied. For example, "{a\par b}" gives "a\r\nb",
// while "\pard" is kept as it stands.
QString textOfRtfFragment(const QString &fragment) {
    static const QLatin1String par("\\par");
    QString text;
    text.reserve(fragment.size());
    for (qsizetype i = 0; i < fragment.size();) {
        const QChar c = fragment[i];
        if (c == QLatin1Char('{') || c == QLatin1Char('}')) {
            ++i;
        } else if (QStringView(fragment).mid(i).startsWith(par) &&
                   (i + 4 == fragment.size() || !fragment[i + 4].isLetter())) {
            text += QStringLiteral("\r\n");
            i += 4;
            if (i < fragment.size() && fragment[i] == QLatin1Char(' '))
                ++i;
        } else {
            text += c;
            ++i;
        }
    }
    return text;
}
