// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/documents/pagetext.h"

#include <cstring>

namespace {
// Compared with the head of a UTF-8 page in settledFormat() to tell whether it starts with a byte
// order mark.
const char Bom[] = "\xEF\xBB\xBF";

// Where a UTF-8 sequence that the end of bytes cuts short begins; bytes.size() when none is.
qsizetype cutSequenceStart(QByteArrayView bytes) {
    const qsizetype size = bytes.size();
    // Looks back over at most the last four bytes, the longest sequence; with bytes E2 82 at the
    // end, the lead E2 wants three bytes but has two, so the cut starts two bytes from the end.
    for (qsizetype i = size - 1; i >= 0 && i >= size - 4; --i) {
        const auto c = static_cast<uchar>(bytes[i]);
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte: look further back for its lead
        if (c < 0xC0)
            return size;
        // Any lead from 0xF0 up counts as four bytes; whether the lead itself is valid is left to
        // isValidUtf8().
        const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        return size - i < length ? i : size;
    }
    return size;
}

// Writes a code point as a decimal reference: U+20AC becomes &#8364;.
void appendCharacterReference(QByteArray &out, uint codePoint) {
    out += "&#";
    out += QByteArray::number(codePoint);
    out += ';';
}

// A single-byte set has no Qt converter of its own; UTF-8 is returned only so the decoder and
// encoder can be built, and they go unused while m_charset is set.
QStringConverter::Encoding converterFor(PageFormat::Encoding encoding) {
    switch (encoding) {
    case PageFormat::Encoding::Utf16Le:
        return QStringConverter::Utf16LE;
    case PageFormat::Encoding::Utf16Be:
        return QStringConverter::Utf16BE;
    case PageFormat::Encoding::Utf32Le:
        return QStringConverter::Utf32LE;
    case PageFormat::Encoding::Utf32Be:
        return QStringConverter::Utf32BE;
    case PageFormat::Encoding::Utf8:
    case PageFormat::Encoding::SingleByte:
        break;
    }
    return QStringConverter::Utf8;
}

// The bytes of mark that PageDecoder skips, and nonzero when PageEncoder writes one; zero for a
// single-byte set even when byteOrderMark is set.
qsizetype byteOrderMarkSize(const PageFormat &format) {
    if (!format.byteOrderMark)
        return 0;
    switch (format.encoding) {
    case PageFormat::Encoding::Utf8:
        return 3;
    case PageFormat::Encoding::Utf16Le:
    case PageFormat::Encoding::Utf16Be:
        return 2;
    case PageFormat::Encoding::Utf32Le:
    case PageFormat::Encoding::Utf32Be:
        return 4;
    case PageFormat::Encoding::SingleByte:
        break;
    }
    return 0;
}

// A single-byte page's set; Windows-1252 where the name is unknown here.
const SingleByteCharset &charsetOf(const PageFormat &format) {
    const SingleByteCharset *set = SingleByteCharset::byName(format.charset);
    return set ? *set : SingleByteCharset::windows1252();
}
} // namespace

QString encodingName(const PageFormat &format) {
    switch (format.encoding) {
    case PageFormat::Encoding::Utf8:
        return format.byteOrderMark ? QStringLiteral("UTF-8 BOM") : QStringLiteral("UTF-8");
    case PageFormat::Encoding::Utf16Le:
        return QStringLiteral("UTF-16LE");
    case PageFormat::Encoding::Utf16Be:
        return QStringLiteral("UTF-16BE");
    case PageFormat::Encoding::Utf32Le:
        return QStringLiteral("UTF-32LE");
    case PageFormat::Encoding::Utf32Be:
        return QStringLiteral("UTF-32BE");
    case PageFormat::Encoding::SingleByte:
        break;
    }
    return QString::fromLatin1(charsetOf(format).name());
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
            // Any byte with its top bit set stops the fast step, and that byte is then checked
            // alone below.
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
        // end - p <= more means fewer than more bytes follow the lead, so a sequence cut short by
        // the end fails here; that is why scanBytes() holds such a tail back first.
        if (end - p <= more || p[1] < low || p[1] > high)
            return false;
        for (int i = 2; i <= more; ++i)
            if ((p[i] & 0xC0) != 0x80)
                return false;
        p += more + 1;
    }
    return true;
}

// Fed one character at a time until found(): a CR settles the break only with the character after
// it, CR LF when that is a line feed and CR alone otherwise.
void PageScanner::FirstBreak::add(char32_t c) {
    if (m_lastWasCr) {
        m_end = c == '\n' ? PageFormat::LineEnd::CrLf : PageFormat::LineEnd::Cr;
        m_found = true;
    } else if (c == '\n') {
        m_end = PageFormat::LineEnd::Lf;
        m_found = true;
    } else {
        m_lastWasCr = c == '\r';
    }
}

PageFormat::LineEnd PageScanner::FirstBreak::end() const {
    if (m_found)
        return m_end;
    // The page ends with its only break, a CR; or has none, and a new line takes CR LF.
    return m_lastWasCr ? PageFormat::LineEnd::Cr : PageFormat::LineEnd::CrLf;
}

void PageScanner::add(QByteArrayView bytes) {
    // The first HeadBytes bytes are gathered before anything is scanned, since settle() must know
    // the page's mark and declared set first; m_size still counts every byte given.
    if (bytes.isEmpty())
        return;
    m_size += bytes.size();
    if (!m_settled) {
        const qsizetype take = qMin(bytes.size(), HeadBytes - m_head.size());
        m_head += bytes.first(take);
        bytes = bytes.sliced(take);
        if (m_head.size() < HeadBytes)
            return;
        // settle() scans the head itself, so only the rest of this piece is scanned below.
        settle();
    }
    scanBytes(bytes);
    if (m_unitBytes)
        scanUnits(bytes);
}

// Decides from the first bytes whether the page may be UTF-16 or UTF-32 and which set it
// declares, then looks at those bytes like all the others.
void PageScanner::settle() {
    m_settled = true;
    const QByteArrayView head(m_head);
    // The four-byte marks are tried first: the first begins with the same two bytes as the third,
    // and would otherwise be taken as UTF-16.
    if (head.startsWith(QByteArrayView("\xFF\xFE\0\0", 4))) {
        m_wide = PageFormat::Encoding::Utf32Le;
    } else if (head.startsWith(QByteArrayView("\0\0\xFE\xFF", 4))) {
        m_wide = PageFormat::Encoding::Utf32Be;
    } else if (head.startsWith("\xFF\xFE")) {
        m_wide = PageFormat::Encoding::Utf16Le;
    } else if (head.startsWith("\xFE\xFF")) {
        m_wide = PageFormat::Encoding::Utf16Be;
    } else {
        // A declared set is looked for only without a wide mark; a label that gives no name leaves
        // m_declared unset.
        const QByteArray name = charsetNameForLabel(declaredCharset(head));
        if (!name.isEmpty())
            m_declared = SingleByteCharset::byName(name);
    }
    // Only a wide mark gives units to check; otherwise add() and settle() do not call scanUnits().
    if (m_wide == PageFormat::Encoding::Utf16Le || m_wide == PageFormat::Encoding::Utf16Be)
        m_unitBytes = 2;
    else if (m_wide != PageFormat::Encoding::Utf8)
        m_unitBytes = 4;
    scanBytes(head);
    if (m_unitBytes)
        scanUnits(head);
}

void PageScanner::scanBytes(QByteArrayView bytes) {
    // The byte break is looked for in every page, since settledFormat() falls back to it whenever
    // the page is not read as UTF-16 or UTF-32.
    for (qsizetype i = 0; i < bytes.size() && !m_byteBreak.found(); ++i)
        m_byteBreak.add(uchar(bytes[i]));

    // Once a piece fails, m_utf8 stays false and later pieces are not checked; a sequence cut by
    // the piece's end waits in m_pending and is joined to the next piece.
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

    // Only a page that declares a set with undefined bytes needs this; it is rare.
    if (m_declared && m_declaredFits && m_declared->undefined().any()) {
        const std::bitset<256> &undefined = m_declared->undefined();
        for (const char c : bytes)
            if (undefined[uchar(c)]) {
                m_declaredFits = false;
                break;
            }
    }
}

void PageScanner::scanUnits(QByteArrayView bytes) {
    if (!m_wideValid)
        return;
    QByteArray joined;
    if (!m_partialUnit.isEmpty()) {
        joined = m_partialUnit;
        joined += bytes;
        bytes = joined;
    }
    // A unit cut by the piece's end is kept for the next call: a 5-byte piece of UTF-16 checks two
    // units and keeps one byte.
    const qsizetype whole = bytes.size() - bytes.size() % m_unitBytes;
    m_partialUnit = bytes.sliced(whole).toByteArray();
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const bool little =
        m_wide == PageFormat::Encoding::Utf16Le || m_wide == PageFormat::Encoding::Utf32Le;
    for (qsizetype i = 0; i < whole; i += m_unitBytes) {
        const uchar *u = p + i;
        char32_t unit;
        if (m_unitBytes == 2)
            unit = little ? u[0] | u[1] << 8 : u[0] << 8 | u[1];
        else
            unit = little ? u[0] | u[1] << 8 | u[2] << 16 | char32_t(u[3]) << 24
                          : char32_t(u[0]) << 24 | u[1] << 16 | u[2] << 8 | u[3];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        // What the editor could not hold as it is, or would not give back the same bytes for,
        // is not read as UTF-16 or UTF-32: unpaired surrogates, code points past U+10FFFF.
        if (m_unitBytes == 2) {
            // A unit after a high surrogate must be low, and a low one may only follow a high one:
            // high then high, or low after an ordinary unit, fails.
            if (m_highSurrogate != low) {
                m_wideValid = false;
                return;
            }
            m_highSurrogate = high;
        } else if (high || low || unit > 0x10FFFF) {
            m_wideValid = false;
            return;
        }
        if (!m_unitBreak.found())
            m_unitBreak.add(unit);
    }
}

PageFormat PageScanner::format() const {
    if (!m_settled) {
        // A page shorter than HeadBytes never reached settle(); a copy is settled so format()
        // stays const and later add() calls still gather the head.
        PageScanner whole(*this); // a page shorter than its head: cheap to copy
        whole.settle();
        return whole.settledFormat();
    }
    return settledFormat();
}

PageFormat PageScanner::settledFormat() const {
    PageFormat format;
    // Wide only when every unit checked and none was left over: a trailing odd byte or a high
    // surrogate at the end falls through to the byte tests.
    if (m_unitBytes && m_wideValid && m_partialUnit.isEmpty() && !m_highSurrogate) {
        format.encoding = m_wide;
        format.byteOrderMark = true;
        format.lineEnd = m_unitBreak.end();
        return format;
    }
    format.lineEnd = m_byteBreak.end();
    // UTF-8 needs no sequence left cut at the end; otherwise the page is single-byte, in the
    // declared set when every byte is defined in it.
    if (m_utf8 && m_pending.isEmpty()) {
        format.byteOrderMark = m_head.startsWith(Bom);
        return format;
    }
    format.encoding = PageFormat::Encoding::SingleByte;
    format.charset =
        m_declared && m_declaredFits ? m_declared->name() : SingleByteCharset::windows1252().name();
    return format;
}

PageDecoder::PageDecoder(const PageFormat &format)
    : m_charset(format.encoding == PageFormat::Encoding::SingleByte ? &charsetOf(format) : nullptr),
      // The mark itself is dropped below; a second one after it is text and stays.
      m_decoder(converterFor(format.encoding), QStringDecoder::Flag::ConvertInitialBom),
      m_skip(byteOrderMarkSize(format)) {}

QString PageDecoder::decode(QByteArrayView bytes) {
    // The mark may span pieces: with a 3-byte mark and a first piece of one byte, one byte is
    // skipped now and two from the next.
    const qsizetype skip = qMin(m_skip, bytes.size());
    bytes = bytes.sliced(skip);
    m_skip -= skip;
    QString text;
    if (m_charset) {
        text.resize(bytes.size());
        QChar *to = text.data();
        for (const char c : bytes)
            *to++ = m_charset->toUnicode(uchar(c));
    } else {
        text = m_decoder.decode(bytes);
    }
    // A CR at a piece's end is held back and put before the next piece, so a CR LF that the pieces
    // split reaches the caller in one piece.
    if (m_heldCr)
        text.prepend(QLatin1Char('\r'));
    m_heldCr = text.endsWith(QLatin1Char('\r'));
    if (m_heldCr)
        text.chop(1);
    return text;
}

// Gives back a CR still held when the bytes end, nothing otherwise; a second call gives nothing.
QString PageDecoder::finish() {
    const bool held = m_heldCr;
    m_heldCr = false;
    return held ? QStringLiteral("\r") : QString();
}

PageEncoder::PageEncoder(const PageFormat &format)
    : m_charset(format.encoding == PageFormat::Encoding::SingleByte ? &charsetOf(format) : nullptr),
      m_encoder(converterFor(format.encoding), QStringEncoder::Flag::Stateless) {
    // The mark is encoded once into m_start and each of the three breaks once into m_breaks, so
    // addLine() only copies a break's bytes.
    if (byteOrderMarkSize(format) > 0)
        append(m_start, QStringView(u"\uFEFF"));
    append(m_breaks[int(PageFormat::LineEnd::CrLf)], QStringView(u"\r\n"));
    append(m_breaks[int(PageFormat::LineEnd::Lf)], QStringView(u"\n"));
    append(m_breaks[int(PageFormat::LineEnd::Cr)], QStringView(u"\r"));
}

// An empty line gives the break's bytes alone, which breakBytes() in the writer relies on to chop
// the last break.
void PageEncoder::addLine(QByteArray &out, QStringView line, PageFormat::LineEnd end) {
    append(out, line);
    out += m_breaks[int(end)];
}

void PageEncoder::append(QByteArray &out, QStringView text) {
    const qsizetype start = out.size();
    if (!m_charset) {
        out.resize(start + m_encoder.requiredSpace(text.size()));
        char *end = m_encoder.appendToBuffer(out.data() + start, text);
        out.resize(end - out.constData());
        return;
    }
    // A byte for every character the set holds, a character reference for the others.
    out.resize(start + text.size());
    char *to = out.data() + start;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const int byte = m_charset->byteFor(text[i].unicode());
        if (byte < 0)
            break;
        *to++ = char(byte);
    }
    if (i == text.size())
        return;
    out.resize(to - out.constData());
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        const int byte = m_charset->byteFor(c.unicode());
        if (byte >= 0) {
            out += char(byte);
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            appendCharacterReference(out, QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else {
            appendCharacterReference(out, c.unicode());
        }
    }
}
