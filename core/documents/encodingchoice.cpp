// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/documents/encodingchoice.h"

#include "core/documents/charset.h"

namespace {
using Encoding = PageFormat::Encoding;

// Builds the lists of encodings a page may be read or saved in, and tests a page's bytes against a
// chosen encoding. readBytesAs decodes the bytes with PageDecoder, encodes the text again line by
// line with PageEncoder, and accepts the choice only if the very same bytes come back.
// firstUnencodable walks a page's lines through the caller's LineWalk to find the first character
// a single-byte set cannot hold. readingChoices and savingChoices share unicodeChoices and differ
// only in offering UTF-8 with a mark.
QList<EncodingChoice> unicodeChoices(bool utf8WithMark) {
    QList<EncodingChoice> choices{{QStringLiteral("UTF-8"), Encoding::Utf8, {}, false}};
    if (utf8WithMark)
        choices.append({QStringLiteral("UTF-8 BOM"), Encoding::Utf8, {}, true});
    choices.append({{QStringLiteral("UTF-16LE"), Encoding::Utf16Le, {}, true},
                    {QStringLiteral("UTF-16BE"), Encoding::Utf16Be, {}, true},
                    {QStringLiteral("UTF-32LE"), Encoding::Utf32Le, {}, true},
                    {QStringLiteral("UTF-32BE"), Encoding::Utf32Be, {}, true}});
    for (const QByteArray &name : singleByteCharsetNames())
        choices.append({QString::fromLatin1(name), Encoding::SingleByte, name, false});
    return choices;
}

QByteArray markOf(Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf8:
        return QByteArray("\xEF\xBB\xBF");
    case Encoding::Utf16Le:
        return QByteArray("\xFF\xFE", 2);
    case Encoding::Utf16Be:
        return QByteArray("\xFE\xFF", 2);
    case Encoding::Utf32Le:
        // The lengths are given explicitly because the UTF-32 marks hold zero bytes, which a
        // length-less constructor would stop at.
        return QByteArray("\xFF\xFE\0\0", 4);
    case Encoding::Utf32Be:
        return QByteArray("\0\0\xFE\xFF", 4);
    case Encoding::SingleByte:
        break;
    }
    // A single-byte set has no mark, so readBytesAs leaves byteOrderMark false for it.
    return {};
}

// The break at text[i], its length and style.
std::pair<int, PageFormat::LineEnd> breakAt(QStringView text, qsizetype i) {
    // Called only where text[i] is CR or LF: "\r\n" counts as one CrLf break of length 2, while a
    // CR alone or an LF alone is a break of length 1.
    if (text[i] == QLatin1Char('\n'))
        return {1, PageFormat::LineEnd::Lf};
    if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
        return {2, PageFormat::LineEnd::CrLf};
    return {1, PageFormat::LineEnd::Cr};
}
} // namespace

QList<EncodingChoice> readingChoices() {
    return unicodeChoices(false);
}

QList<EncodingChoice> savingChoices() {
    return unicodeChoices(true);
}

bool isChoiceOf(const EncodingChoice &choice, const PageFormat &format) {
    if (choice.encoding != format.encoding)
        return false;
    if (choice.encoding == Encoding::SingleByte)
        return choice.charset == format.charset;
    // A UTF-8 choice matches only with the same mark, which tells "UTF-8" from "UTF-8 BOM"; other
    // Unicode choices match by encoding alone.
    return choice.encoding != Encoding::Utf8 || choice.byteOrderMark == format.byteOrderMark;
}

std::optional<BytesRead> readBytesAs(QByteArrayView bytes, const EncodingChoice &choice) {
    PageFormat format;
    format.encoding = choice.encoding;
    format.charset = choice.charset;
    const QByteArray mark = markOf(choice.encoding);
    // The mark is recorded only if the bytes really start with it; UTF-16LE bytes without FF FE
    // are read with byteOrderMark false.
    format.byteOrderMark = !mark.isEmpty() && bytes.startsWith(mark);
    // A set the system's converters do not know cannot be read.
    if (choice.encoding == Encoding::SingleByte && !SingleByteCharset::byName(choice.charset))
        return std::nullopt;
    if (choice.encoding == Encoding::Utf8 && !isValidUtf8(bytes))
        return std::nullopt;
    PageDecoder decoder(format);
    QString text = decoder.decode(bytes);
    text += decoder.finish(); // after decode: what it held back

    // Written back as it was read, the text must give the very same bytes: nothing the user
    // did not touch may change.
    bool foundBreak = false;
    PageEncoder encoder(format);
    QByteArray again = encoder.start();
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n'))
            continue;
        const auto [length, end] = breakAt(text, i);
        // The first break sets the main line end, but each line is still encoded with its own
        // break, so mixed breaks round-trip.
        if (!foundBreak) {
            format.lineEnd = end;
            foundBreak = true;
        }
        encoder.addLine(again, QStringView(text).sliced(start, i - start), end);
        // Skips the LF of a CR LF; the loop's ++i then moves past the break.
        i += length - 1;
        start = i + 1;
    }
    QByteArray last;
    // The last line has no break, but addLine always adds one; that line is encoded with an LF,
    // and lf holds what an empty line with an LF gives, so chopping that many bytes leaves the
    // line alone.
    encoder.addLine(last, QStringView(text).sliced(start), PageFormat::LineEnd::Lf);
    QByteArray lf;
    encoder.addLine(lf, QStringView(), PageFormat::LineEnd::Lf);
    again += last.chopped(lf.size());
    // Any difference, such as an undefined byte or a cut sequence, rejects the choice.
    if (again != bytes)
        return std::nullopt;
    return BytesRead{std::move(text), format};
}

std::optional<Unencodable> firstUnencodable(const LineWalk &lines, const PageFormat &format) {
    if (format.encoding != Encoding::SingleByte)
        return std::nullopt; // UTF-8, UTF-16 and UTF-32 hold every character
    const SingleByteCharset *set = SingleByteCharset::byName(format.charset);
    // LineWalk cannot be stopped, so once something is found, the remaining lines are counted and
    // skipped.
    std::optional<Unencodable> found;
    int number = 0;
    lines([&](QStringView line) {
        ++number;
        if (found)
            return;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            // ASCII always fits; where the set is unknown, every other character counts as
            // unencodable.
            if (c.unicode() < 0x80 || (set && set->byteFor(c.unicode()) >= 0))
                continue;
            char32_t character = c.unicode();
            // A surrogate pair is reported as one code point: D83D DE00 gives U+1F600.
            if (c.isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
                character = QChar::surrogateToUcs4(c, line[i + 1]);
            found = Unencodable{number, character};
            return;
        }
    });
    return found;
}
