// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/html/linetags.h"

LineTags tagsOfLine(QStringView line, LexState state) {
    LineTags out;
    out.after = lexLine(line, state, &out.spans);
    for (const Span &span : std::as_const(out.spans)) {
        if (span.kind == SpanKind::TagName) {
            const bool closing = span.start >= 2 && line[span.start - 1] == u'/';
            out.tags.append({span.start, span.length, closing});
        } else if (span.kind == SpanKind::Bracket) {
            // A bracket span that begins with > or /> ends the tag before it; adjacent
            // brackets are merged (></), so the end is read from the span's first character.
            const QChar first = line[span.start];
            if (first != u'>' && first != u'/')
                continue;
            const bool self = first == u'/';
            const int end = span.start + (self ? 2 : 1);
            if (!out.tags.isEmpty()) {
                LineTag &tag = out.tags.last();
                if (tag.end < 0) {
                    tag.end = end;
                    tag.selfClosing = self;
                }
            } else if (out.carriedEnd < 0) {
                out.carriedEnd = end;
                out.carriedSelfClosing = self;
            }
        }
    }
    return out;
}

QStringView leadingBlanks(QStringView line) {
    qsizetype k = 0;
    while (k < line.size() && (line[k] == u' ' || line[k] == u'\t'))
        ++k;
    return line.first(k);
}

bool isBlank(QStringView text) {
    return leadingBlanks(text).size() == text.size();
}
