#include "core/documents/pagetext.h"

#include <cstring>

namespace {
const char Bom[] = "\xEF\xBB\xBF";

// Where a UTF-8 sequence that the end of bytes cuts short begins; bytes.size() when none is.
qsizetype cutSequenceStart(QByteArrayView bytes) {
    const qsizetype size = bytes.size();
    for (qsizetype i = size - 1; i >= 0 && i >= size - 4; --i) {
        const auto c = static_cast<uchar>(bytes[i]);
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte: look further back for its lead
        if (c < 0xC0)
            return size;
        const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        return size - i < length ? i : size;
    }
    return size;
}

void appendCharacterReference(QByteArray &out, uint codePoint) {
    out += "&#";
    out += QByteArray::number(codePoint);
    out += ';';
}

// Latin-1 for every character that fits in a byte, a character reference for the others.
void appendLatin1(QByteArray &out, QStringView line) {
    const qsizetype start = out.size();
    out.resize(start + line.size());
    char *to = out.data() + start;
    qsizetype i = 0;
    for (; i < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        if (c > 0xFF)
            break;
        *to++ = static_cast<char>(c);
    }
    if (i == line.size())
        return;
    out.resize(to - out.constData());
    for (; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c.unicode() <= 0xFF) {
            out += static_cast<char>(c.unicode());
        } else if (c.isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate()) {
            appendCharacterReference(out, QChar::surrogateToUcs4(c, line[i + 1]));
            ++i;
        } else {
            appendCharacterReference(out, c.unicode());
        }
    }
}
} // namespace

QString encodingName(const PageFormat &format) {
    if (format.encoding == PageFormat::Encoding::Latin1)
        return QStringLiteral("Latin-1");
    return format.byteOrderMark ? QStringLiteral("UTF-8 BOM") : QStringLiteral("UTF-8");
}

QString lineEndName(PageFormat::LineEnd end) {
    switch (end) {
    case PageFormat::LineEnd::Lf:
        return QStringLiteral("LF");
    case PageFormat::LineEnd::Cr:
        return QStringLiteral("CR");
    case PageFormat::LineEnd::CrLf:
        break;
    }
    return QStringLiteral("CRLF");
}

bool isValidUtf8(QByteArrayView bytes) {
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const auto *end = p + bytes.size();
    while (p < end) {
        // Pages are mostly ASCII: step over it eight bytes at a time.
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const uchar c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more;
        uchar low = 0x80, high = 0xBF; // the range of the byte after the lead
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0)
                low = 0xA0; // overlong
            else if (c == 0xED)
                high = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0)
                low = 0x90; // overlong
            else if (c == 0xF4)
                high = 0x8F; // past U+10FFFF
        } else {
            return false;
        }
        if (end - p <= more || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i <= more; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += more + 1;
    }
    return true;
}

void PageScanner::add(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return;
    m_size += bytes.size();
    if (m_head.size() < 3)
        m_head += bytes.first(qMin<qsizetype>(bytes.size(), 3 - m_head.size()));

    if (!m_breakFound) {
        if (m_lastWasCr) {
            m_lineEnd = bytes[0] == '\n' ? PageFormat::LineEnd::CrLf : PageFormat::LineEnd::Cr;
            m_breakFound = true;
        } else {
            for (qsizetype i = 0; i < bytes.size(); ++i) {
                if (bytes[i] == '\n') {
                    m_lineEnd = PageFormat::LineEnd::Lf;
                    m_breakFound = true;
                    break;
                }
                if (bytes[i] == '\r') {
                    if (i + 1 < bytes.size()) {
                        m_lineEnd = bytes[i + 1] == '\n' ? PageFormat::LineEnd::CrLf
                                                         : PageFormat::LineEnd::Cr;
                        m_breakFound = true;
                    } else {
                        m_lastWasCr = true; // the next piece tells
                    }
                    break;
                }
            }
        }
    }

    if (m_utf8) {
        QByteArray joined;
        QByteArrayView data = bytes;
        if (!m_pending.isEmpty()) {
            joined = m_pending;
            joined += bytes;
            data = joined;
        }
        const qsizetype cut = cutSequenceStart(data);
        m_utf8 = isValidUtf8(data.first(cut));
        m_pending = data.sliced(cut).toByteArray();
    }
}

PageFormat PageScanner::format() const {
    PageFormat format;
    format.encoding =
        m_utf8 && m_pending.isEmpty() ? PageFormat::Encoding::Utf8 : PageFormat::Encoding::Latin1;
    format.byteOrderMark =
        format.encoding == PageFormat::Encoding::Utf8 && m_head == QByteArrayView(Bom);
    if (m_breakFound)
        format.lineEnd = m_lineEnd;
    else if (m_lastWasCr)
        format.lineEnd = PageFormat::LineEnd::Cr; // the file ends with its only break, a CR
    return format;
}

PageDecoder::PageDecoder(const PageFormat &format)
    : m_format(format),
      // The mark itself is dropped below; a second one after it is text and stays.
      m_utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom),
      m_skip(format.byteOrderMark ? 3 : 0) {}

QString PageDecoder::decode(QByteArrayView bytes) {
    const qsizetype skip = qMin(m_skip, bytes.size());
    bytes = bytes.sliced(skip);
    m_skip -= skip;
    QString text = m_format.encoding == PageFormat::Encoding::Utf8 ? m_utf8.decode(bytes)
                                                                   : QString::fromLatin1(bytes);
    if (m_heldCr)
        text.prepend(QLatin1Char('\r'));
    m_heldCr = text.endsWith(QLatin1Char('\r'));
    if (m_heldCr)
        text.chop(1);
    return text;
}

QString PageDecoder::finish() {
    const bool held = m_heldCr;
    m_heldCr = false;
    return held ? QStringLiteral("\r") : QString();
}

PageEncoder::PageEncoder(const PageFormat &format)
    : m_format(format), m_utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless) {}

QByteArray PageEncoder::start() const {
    return m_format.encoding == PageFormat::Encoding::Utf8 && m_format.byteOrderMark
               ? QByteArray(Bom)
               : QByteArray();
}

void PageEncoder::addLine(QByteArray &out, QStringView line, PageFormat::LineEnd end) {
    if (m_format.encoding == PageFormat::Encoding::Latin1) {
        appendLatin1(out, line);
    } else {
        const qsizetype start = out.size();
        out.resize(start + m_utf8.requiredSpace(line.size()));
        char *end = m_utf8.appendToBuffer(out.data() + start, line);
        out.resize(end - out.constData());
    }
    switch (end) {
    case PageFormat::LineEnd::CrLf:
        out += "\r\n";
        break;
    case PageFormat::LineEnd::Lf:
        out += '\n';
        break;
    case PageFormat::LineEnd::Cr:
        out += '\r';
        break;
    }
}
