// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/preview/pagesnapshot.h"

namespace {

// True only for the two UTF-32 encodings, the ones makePageSnapshot serves as UTF-8 instead.
bool isWide32(PageFormat::Encoding encoding) {
    return encoding == PageFormat::Encoding::Utf32Le || encoding == PageFormat::Encoding::Utf32Be;
}

} // namespace

// The UTF-16 labels name their byte order, so the browser reads the units the right way round. A
// single-byte page gives its own charset in lower case, or windows-1252 when it records none.
// UTF-8 and both UTF-32 encodings fall through to "utf-8".
QByteArray previewCharset(const PageFormat &format) {
    switch (format.encoding) {
    case PageFormat::Encoding::Utf16Le:
        return QByteArrayLiteral("utf-16le");
    case PageFormat::Encoding::Utf16Be:
        return QByteArrayLiteral("utf-16be");
    case PageFormat::Encoding::SingleByte:
        if (!format.charset.isEmpty())
            return format.charset.toLower();
        return QByteArrayLiteral("windows-1252");
    case PageFormat::Encoding::Utf8:
    case PageFormat::Encoding::Utf32Le:
    case PageFormat::Encoding::Utf32Be:
        break;
    }
    return QByteArrayLiteral("utf-8");
}

PageSnapshot makePageSnapshot(QStringView text, const PageFormat &format) {
    // The page is encoded as `served`, not as `format`. A UTF-32 page becomes UTF-8 without a
    // mark, so its bytes agree with the "utf-8" label that previewCharset gives it.
    PageFormat served = format;
    if (isWide32(served.encoding)) {
        served.encoding = PageFormat::Encoding::Utf8;
        served.byteOrderMark = false;
    }
    PageSnapshot snapshot;
    // For example "text/html;charset=utf-16le" for a little-endian UTF-16 page.
    snapshot.contentType = QByteArrayLiteral("text/html;charset=") + previewCharset(served);
    PageEncoder encoder(served);
    QByteArray &out = snapshot.bytes;
    // A first guess at the size: for 800 characters, 800 + 100 + 16 = 916 bytes. The array still
    // grows if the encoding needs more.
    out.reserve(text.size() + text.size() / 8 + 16);
    out += encoder.start();
    const qsizetype size = text.size();
    qsizetype from = 0;
    while (from < size) {
        qsizetype end = from;
        // Scans to the next CR or LF, or to the end of the text.
        while (end < size && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QStringView line = text.sliced(from, end - from);
        if (end >= size) {
            // The last line has no break of its own: none is added, so the bytes are the text.
            QByteArray last;
            encoder.addLine(last, line, PageFormat::LineEnd::Lf);
            // addLine was asked for one LF, which is 1 byte in UTF-8 and single-byte encodings and
            // 2 in UTF-16. UTF-32 can no longer occur here, because `served` replaced it. When the
            // text ends with a break, the loop ends at that break and no empty last line is
            // written.
            last.chop(served.encoding == PageFormat::Encoding::Utf8 ||
                              served.encoding == PageFormat::Encoding::SingleByte
                          ? 1
                          : 2);
            out += last;
            break;
        }
        PageFormat::LineEnd lineEnd = PageFormat::LineEnd::Lf;
        qsizetype next = end + 1;
        // CR followed by LF is one CrLf break, and a lone CR stays Cr. In "a\r\nb", end is 1, next
        // becomes 3, and the next line starts at "b".
        if (text[end] == u'\r') {
            lineEnd = PageFormat::LineEnd::Cr;
            if (next < size && text[next] == u'\n') {
                lineEnd = PageFormat::LineEnd::CrLf;
                ++next;
            }
        }
        encoder.addLine(out, line, lineEnd);
        from = next;
    }
    // Read from the editor's text itself, not from the encoded bytes.
    snapshot.elements = ElementLines::read(text);
    return snapshot;
}
