// SPDX-License-Identifier: GPL-3.0-or-later
// Page bytes to text and back: encodings, declared sets, line ends, and bytes that are not
// text at all.
#include "core/documents/pagetext.h"
#include "encodedbytes.h"

#include <QSet>
#include <QTest>

using Encoding = PageFormat::Encoding;
using LineEnd = PageFormat::LineEnd;
// Declared so that the two enums can be columns of test data.
Q_DECLARE_METATYPE(PageFormat::Encoding)
Q_DECLARE_METATYPE(PageFormat::LineEnd)

namespace {
// A whole page at once, through the same scanner, decoder and encoder that read and save
// files piece by piece and line by line.
PageFormat detectPageFormat(QByteArrayView bytes) {
    // Takes the whole page in one add; formatFoundPieceByPiece compares this result with that of
    // many smaller adds.
    PageScanner scanner;
    scanner.add(bytes);
    return scanner.format();
}

QString decodePage(QByteArrayView bytes, const PageFormat &format) {
    PageDecoder decoder(format);
    QString text = decoder.decode(bytes);
    // finish gives what the decoder still held back after the last piece, such as a CR waiting for
    // a possible LF.
    return text + decoder.finish();
}

// A whole text whose line breaks may be CR LF, CR or LF, written as a page file: every break
// in the page's style, then one more break at the end.
QByteArray encodePage(QStringView text, const PageFormat &format) {
    // start gives the bytes that open the page, such as the mark.
    PageEncoder encoder(format);
    QByteArray out = encoder.start();
    // Only room reserved ahead; the size is a guess and does not limit the output.
    out.reserve(text.size() + text.size() / 8 + 8);
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        // Every break here is written in the format's style, whatever style it had in the text.
        encoder.addLine(out, text.sliced(begin, i - begin), format.lineEnd);
        // A CR LF is one break, so its LF is skipped.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        begin = i + 1;
    }
    // The rest after the last break, possibly empty, is also written with a break, which is the
    // one break added.
    encoder.addLine(out, text.sliced(begin), format.lineEnd);
    return out;
}

// The charset name reported for single-byte pages that are read as Windows-1252.
const QByteArray Windows1252("Windows-1252");
} // namespace

class TestPageText : public QObject {
    Q_OBJECT
private slots:
    void utf8Validity_data();
    void utf8Validity();
    void format_data();
    void format();
    void formatFoundPieceByPiece_data() { format_data(); }
    void formatFoundPieceByPiece();
    void bytesComeBackWithOneBreakAdded_data();
    void bytesComeBackWithOneBreakAdded();
    void textShownIsTheTextMeant_data();
    void textShownIsTheTextMeant();
    void eachLineTakesTheBreakGivenWithIt();
    void whatASetCannotHoldIsWrittenAsReferences_data();
    void whatASetCannotHoldIsWrittenAsReferences();
    void decodedPiecesNeverSplitALineBreak_data();
    void decodedPiecesNeverSplitALineBreak();
    void encodingNames_data();
    void encodingNames();
    void declaredCharset_data();
    void declaredCharset();
    void labelsAsBrowsersReadThem_data();
    void labelsAsBrowsersReadThem();
    void windows1252IsBijective();
    void declaredSetsRoundTripEveryDefinedByte_data();
    void declaredSetsRoundTripEveryDefinedByte();
};

void TestPageText::utf8Validity_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("ascii") << QByteArray("<P>plain text, long enough for words</P>") << true;
    QTest::newRow("two bytes") << QByteArray("caf\xC3\xA9") << true;
    QTest::newRow("three bytes") << QByteArray("\xE2\x82\xAC") << true;
    QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80") << true;
    QTest::newRow("largest") << QByteArray("\xF4\x8F\xBF\xBF") << true;
    // A NUL byte is valid UTF-8.
    QTest::newRow("nul") << QByteArray("a\0b", 3) << true;
    QTest::newRow("latin-1 e acute") << QByteArray("caf\xE9 ") << false;
    // Overlong forms, a character written in more bytes than it needs, are refused.
    QTest::newRow("overlong two") << QByteArray("\xC0\xAF") << false;
    QTest::newRow("overlong three") << QByteArray("\xE0\x80\xAF") << false;
    QTest::newRow("overlong four") << QByteArray("\xF0\x80\x80\xAF") << false;
    // An encoded surrogate is refused.
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    QTest::newRow("F5 lead") << QByteArray("\xF5\x80\x80\x80") << false;
    // The string is split so that the hex escape ends at 0x80; written together, "cd" would be
    // read as more hex digits.
    QTest::newRow("stray continuation") << QByteArray("ab\x80"
                                                      "cd")
                                        << false;
    // A sequence cut at the end of the bytes makes them invalid.
    QTest::newRow("cut at the end") << QByteArray("abcdefgh\xE2\x82") << false;
    QTest::newRow("cut by ascii") << QByteArray("\xE2\x82x") << false;
    // A bad byte after eight ASCII bytes must be found too.
    QTest::newRow("after eight ascii") << QByteArray("12345678\xFF") << false;
}

void TestPageText::utf8Validity() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(isValidUtf8(bytes), valid);
}

void TestPageText::format_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<LineEnd>("lineEnd");
    QTest::addColumn<QByteArray>("charset");
    const QByteArray none;
    // With no break in the bytes, the line end is CR LF; no bytes at all mean UTF-8 with no mark
    // and no charset.
    QTest::newRow("empty") << QByteArray() << Encoding::Utf8 << false << LineEnd::CrLf << none;
    QTest::newRow("one line") << QByteArray("<P>") << Encoding::Utf8 << false << LineEnd::CrLf
                              << none;
    QTest::newRow("lf") << QByteArray("a\nb\n") << Encoding::Utf8 << false << LineEnd::Lf << none;
    QTest::newRow("crlf") << QByteArray("a\r\nb") << Encoding::Utf8 << false << LineEnd::CrLf
                          << none;
    QTest::newRow("cr") << QByteArray("a\rb\r") << Encoding::Utf8 << false << LineEnd::Cr << none;
    // A CR at the very end, with nothing after it, still counts as a Cr break.
    QTest::newRow("only a final cr")
        << QByteArray("ab\r") << Encoding::Utf8 << false << LineEnd::Cr << none;
    // Only the first break decides the style, whatever follows.
    QTest::newRow("mixed, lf first")
        << QByteArray("a\nb\r\nc") << Encoding::Utf8 << false << LineEnd::Lf << none;
    QTest::newRow("mixed, crlf first")
        << QByteArray("a\r\nb\nc") << Encoding::Utf8 << false << LineEnd::CrLf << none;
    QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9\n") << Encoding::Utf8 << false << LineEnd::Lf
                           << none;
    QTest::newRow("byte order mark")
        << QByteArray("\xEF\xBB\xBFx\r\n") << Encoding::Utf8 << true << LineEnd::CrLf << none;
    // A mark followed by bytes that are not valid UTF-8: the page is single-byte and the mark is
    // not taken as one, so its bytes stay text.
    QTest::newRow("mark, then not utf-8")
        << QByteArray("\xEF\xBB\xBF\xE9\n") << Encoding::SingleByte << false << LineEnd::Lf
        << Windows1252;
    QTest::newRow("not utf-8") << QByteArray("caf\xE9\r\n") << Encoding::SingleByte << false
                               << LineEnd::CrLf << Windows1252;
    // A sequence cut at the end is enough for the page to be single-byte.
    QTest::newRow("cut sequence at the end") << QByteArray("ab\n\xE2\x82") << Encoding::SingleByte
                                             << false << LineEnd::Lf << Windows1252;
    // Split so that the escape 0x7F ends before 'E'; the explicit length keeps the NUL bytes.
    QTest::newRow("binary") << QByteArray("\x7F"
                                          "ELF\x02\x01\0\0\xFF\xFE\n",
                                          11)
                            << Encoding::SingleByte << false << LineEnd::Lf << Windows1252;

    QTest::newRow("utf-16le") << Utf16LeMark + utf16le(QStringLiteral("a\r\nb"))
                              << Encoding::Utf16Le << true << LineEnd::CrLf << none;
    QTest::newRow("utf-16be") << Utf16BeMark + utf16be(QStringLiteral("a\nb")) << Encoding::Utf16Be
                              << true << LineEnd::Lf << none;
    QTest::newRow("utf-32le") << Utf32LeMark + utf32(QStringLiteral("a\rb"), true)
                              << Encoding::Utf32Le << true << LineEnd::Cr << none;
    QTest::newRow("utf-32be") << Utf32BeMark + utf32(QStringLiteral("\U0001F600\r\n"), false)
                              << Encoding::Utf32Be << true << LineEnd::CrLf << none;
    // Only the mark: no break, so CR LF.
    QTest::newRow("utf-16, only the mark")
        << Utf16LeMark << Encoding::Utf16Le << true << LineEnd::CrLf << none;
    // The bytes 0A 0D of U+0D0A come first, but the first line break is the CR LF after it.
    QTest::newRow("utf-16le, letters holding break bytes")
        << Utf16LeMark + utf16le(Scripts + QStringLiteral("\r\n\n")) << Encoding::Utf16Le << true
        << LineEnd::CrLf << none;
    // Big-endian too: the letters holding break bytes come first, and the first real break is the
    // LF after them.
    QTest::newRow("utf-16be, letters holding break bytes")
        << Utf16BeMark + utf16be(Scripts + QStringLiteral("\n\r\n")) << Encoding::Utf16Be << true
        << LineEnd::Lf << none;
    QTest::newRow("utf-16, surrogate pair") << Utf16LeMark + utf16le(QStringLiteral("\U0001F600\n"))
                                            << Encoding::Utf16Le << true << LineEnd::Lf << none;
    // What is not whole UTF-16 or UTF-32 is read byte by byte, so that it comes back as it was.
    QTest::newRow("utf-16, odd length")
        << Utf16LeMark + QByteArray("a\0\n", 3) << Encoding::SingleByte << false << LineEnd::Lf
        << Windows1252;
    // Split so that the escape 0xD8 ends before 'a'.
    QTest::newRow("utf-16, unpaired high surrogate")
        << Utf16LeMark + QByteArray("\0\xD8"
                                    "a\0",
                                    4)
        << Encoding::SingleByte << false << LineEnd::CrLf << Windows1252;
    QTest::newRow("utf-16, unpaired low surrogate")
        << Utf16BeMark + QByteArray("\0a\xDC\0", 4) << Encoding::SingleByte << false
        << LineEnd::CrLf << Windows1252;
    // A high surrogate with nothing after it to pair with.
    QTest::newRow("utf-16, high surrogate at the end")
        << Utf16LeMark + QByteArray("a\0\0\xD8", 4) << Encoding::SingleByte << false
        << LineEnd::CrLf << Windows1252;
    // The value 0x110000 in UTF-32LE, past the last code point.
    QTest::newRow("utf-32, past U+10FFFF")
        << Utf32LeMark + QByteArray("\0\0\x11\0", 4) << Encoding::SingleByte << false
        << LineEnd::CrLf << Windows1252;
    QTest::newRow("utf-32, a surrogate")
        << Utf32BeMark + QByteArray("\0\0\xD8\0", 4) << Encoding::SingleByte << false
        << LineEnd::CrLf << Windows1252;

    // The declared label is reported by its name KOI8-R.
    QTest::newRow("declared koi8-r")
        << QByteArray("<meta charset=koi8-r>\n\xF0\xD2\xC9\xD7\xC5\xD4") << Encoding::SingleByte
        << false << LineEnd::Lf << QByteArray("KOI8-R");
    QTest::newRow("declared by http-equiv")
        << QByteArray("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                      "charset=windows-1251\">\r\n\xCF\xF0\xE8")
        << Encoding::SingleByte << false << LineEnd::CrLf << QByteArray("Windows-1251");
    QTest::newRow("declared iso-8859-2")
        << QByteArray("<meta charset='ISO-8859-2'>\xB1") << Encoding::SingleByte << false
        << LineEnd::CrLf << QByteArray("ISO-8859-2");
    // A page declaring iso-8859-1 is read as Windows-1252.
    QTest::newRow("declared iso-8859-1 is windows-1252")
        << QByteArray("<meta charset=iso-8859-1>\x80") << Encoding::SingleByte << false
        << LineEnd::CrLf << Windows1252;
    // When a byte of the page has no character in the declared set, the set is dropped and the
    // page is read as Windows-1252.
    QTest::newRow("declared set leaves a byte of the page undefined")
        << QByteArray("<meta charset=iso-8859-3>\xA5") << Encoding::SingleByte << false
        << LineEnd::CrLf << Windows1252;
    // The undefined byte comes after more than 1100 bytes and is still found, so every byte is
    // checked against the set, not only the head.
    QTest::newRow("declared set, undefined byte after the head")
        << QByteArray("<meta charset=iso-8859-3>\n") + QByteArray(1100, 'x') + "\xF0\xA5"
        << Encoding::SingleByte << false << LineEnd::Lf << Windows1252;
    // The same long page with only defined bytes keeps the declared set.
    QTest::newRow("declared set, long page")
        << QByteArray("<meta charset=iso-8859-3>\n") + QByteArray(1100, 'x') + "\xF1"
        << Encoding::SingleByte << false << LineEnd::Lf << QByteArray("ISO-8859-3");
    // A declared set of more than one byte per character is not used; the bytes are not UTF-8
    // either, so Windows-1252.
    QTest::newRow("declared multi-byte set")
        << QByteArray("<meta charset=shift_jis>\x82\xA0") << Encoding::SingleByte << false
        << LineEnd::CrLf << Windows1252;
    // Bytes valid as UTF-8 win over the declaration, and no charset is reported.
    QTest::newRow("declared set, but utf-8") << QByteArray("<meta charset=iso-8859-2>caf\xC3\xA9")
                                             << Encoding::Utf8 << false << LineEnd::CrLf << none;
    // In a UTF-16 page the declaration is ignored.
    QTest::newRow("declared set in a utf-16 page")
        << Utf16LeMark + utf16le(QStringLiteral("<meta charset=koi8-r>\u0444")) << Encoding::Utf16Le
        << true << LineEnd::CrLf << none;
}

void TestPageText::format() {
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    QFETCH(bool, bom);
    QFETCH(LineEnd, lineEnd);
    QFETCH(QByteArray, charset);
    const PageFormat found = detectPageFormat(bytes);
    QCOMPARE(found.encoding, encoding);
    QCOMPARE(found.byteOrderMark, bom);
    QCOMPARE(found.lineEnd, lineEnd);
    QCOMPARE(found.charset, charset);
}

// A page is read in pieces; a piece may end anywhere, even inside a character or a CR LF.
void TestPageText::formatFoundPieceByPiece() {
    QFETCH(QByteArray, bytes);
    // Sizes 1 to 3 cut characters, marks and CR LF pairs at every offset; 1023 and 1025 put a cut
    // just before and just after the first 1024 bytes.
    for (qsizetype size : {1, 2, 3, 1023, 1025}) {
        PageScanner scanner;
        for (qsizetype i = 0; i < bytes.size(); i += size)
            scanner.add(QByteArrayView(bytes).sliced(i, qMin(size, bytes.size() - i)));
        // The scanner counts every byte it was given.
        QCOMPARE(scanner.size(), bytes.size());
        // The whole format, not one field, must match that of the page taken at once.
        QVERIFY(scanner.format() == detectPageFormat(bytes));
    }
}

void TestPageText::bytesComeBackWithOneBreakAdded_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("appended");
    QByteArray everyByte;
    // The 255 byte values other than CR; LF, byte 10, is the first break, so LF is added.
    for (int b = 0; b < 256; ++b)
        if (b != '\r') // a lone CR would be a second style of line break
            everyByte += char(b);
    QTest::newRow("lf") << QByteArray("<P>\n</P>\n") << QByteArray("\n");
    QTest::newRow("crlf") << QByteArray("<P>\r\n\r\n</P>") << QByteArray("\r\n");
    QTest::newRow("cr") << QByteArray("a\rb") << QByteArray("\r");
    QTest::newRow("windows-1252") << QByteArray(
                                         "caf\xE9 \x93quoted\x94 \x80 \x81\x8D\x8F\x90\x9D\r\n")
                                  << QByteArray("\r\n");
    QTest::newRow("utf-8 four bytes")
        << QByteArray("\xF0\x9F\x98\x80 caf\xC3\xA9") << QByteArray("\r\n");
    // The mark is written again at the start.
    QTest::newRow("mark kept") << QByteArray("\xEF\xBB\xBF<P>\n") << QByteArray("\n");
    // Only the first mark is a mark; the second is text and comes back as the same bytes.
    QTest::newRow("second mark is text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QByteArray("\r\n");
    // NUL bytes are text like any other byte.
    QTest::newRow("nul bytes") << QByteArray("GIF89a\0\0\x01\n\0", 11) << QByteArray("\n");
    // Bytes 0x80 and above are not valid UTF-8 here, so the page is read as Windows-1252 and each
    // byte still comes back.
    QTest::newRow("every byte value") << everyByte << QByteArray("\n");
    // An empty page gets the default break, CR LF.
    QTest::newRow("empty") << QByteArray() << QByteArray("\r\n");

    QTest::newRow("utf-16le, crlf")
        << Utf16LeMark + utf16le(Scripts + QStringLiteral("\r\n<P>\r\n"))
        << utf16le(QStringLiteral("\r\n"));
    QTest::newRow("utf-16be, lf") << Utf16BeMark + utf16be(QStringLiteral("<P>\n") + Scripts)
                                  << utf16be(QStringLiteral("\n"));
    // In UTF-16 too, a U+FEFF after the mark is text; the only break is a lone CR.
    QTest::newRow("utf-16, second mark is text")
        << Utf16LeMark + utf16le(QStringLiteral("\uFEFFx\r")) << utf16le(QStringLiteral("\r"));
    QTest::newRow("utf-16, surrogate pair")
        << Utf16BeMark + utf16be(QStringLiteral("\U0001F600\r\n"))
        << utf16be(QStringLiteral("\r\n"));
    QTest::newRow("utf-32le") << Utf32LeMark + utf32(Scripts + QStringLiteral("\n\U0001F600"), true)
                              << utf32(QStringLiteral("\n"), true);
    QTest::newRow("utf-32be") << Utf32BeMark + utf32(QStringLiteral("a\r\n") + Scripts, false)
                              << utf32(QStringLiteral("\r\n"), false);
    // Not whole UTF-16, so it is read byte by byte, and one LF byte is added.
    QTest::newRow("odd utf-16") << Utf16LeMark + QByteArray("a\0\n", 3) << QByteArray("\n");
    QTest::newRow("koi8-r") << QByteArray("<meta charset=koi8-r>\n\xF0\xD2\xC9\xD7\xC5\xD4\n")
                            << QByteArray("\n");
    // ISO-8859-2 leaves no byte undefined, so the declared set is kept for all 255 bytes.
    QTest::newRow("iso-8859-2, every byte")
        << QByteArray("<meta charset=latin2>\n") + everyByte << QByteArray("\n");
    // The bytes Windows-1250 leaves undefined still come back as they were.
    QTest::newRow("windows-1250, its undefined bytes")
        << QByteArray("<meta charset=windows-1250>\n\x81\x83\x88\x90\x98\xB9") << QByteArray("\n");
}

void TestPageText::bytesComeBackWithOneBreakAdded() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, appended);
    const PageFormat format = detectPageFormat(bytes);
    // Decoded with the format found, then encoded with the same format: the bytes plus one break
    // of the main style.
    QCOMPARE(encodePage(decodePage(bytes, format), format), bytes + appended);
}

void TestPageText::textShownIsTheTextMeant_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9") << QStringLiteral("caf\u00E9");
    QTest::newRow("utf-8, mark not shown") << QByteArray("\xEF\xBB\xBFx") << QStringLiteral("x");
    QTest::newRow("windows-1252") << QByteArray("\x80 \x93q\x94 \x96 \xE9")
                                  << QStringLiteral("\u20AC \u201Cq\u201D \u2013 \u00E9");
    // The five bytes without a character are read as the C1 control of the same value.
    QTest::newRow("windows-1252, undefined bytes are C1 controls")
        << QByteArray("\x81\x8D\x8F\x90\x9D") << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
    QTest::newRow("utf-16le, mark not shown")
        << Utf16LeMark + utf16le(Scripts + QStringLiteral("\r\n"))
        << Scripts + QStringLiteral("\r\n");
    QTest::newRow("utf-16be") << Utf16BeMark + utf16be(Scripts) << Scripts;
    QTest::newRow("utf-32le") << Utf32LeMark + utf32(QStringLiteral("\U0001F600\n"), true)
                              << QStringLiteral("\U0001F600\n");
    // The declaration is text like the rest of the page.
    QTest::newRow("koi8-r") << QByteArray("<meta charset=koi8-r>\xF0\xD2\xC9\xD7\xC5\xD4")
                            << QStringLiteral("<meta charset=koi8-r>\u041F\u0440\u0438\u0432"
                                              "\u0435\u0442");
    QTest::newRow("iso-8859-2") << QByteArray("<meta charset=iso-8859-2>\xB1\xB6")
                                << QStringLiteral("<meta charset=iso-8859-2>\u0105\u015B");
    // The label latin9 reads the page in ISO-8859-15, the set the row is named for.
    QTest::newRow("iso-8859-15") << QByteArray("<meta charset=latin9>\xA4")
                                 << QStringLiteral("<meta charset=latin9>\u20AC");
}

void TestPageText::textShownIsTheTextMeant() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodePage(bytes, detectPageFormat(bytes)), text);
}

void TestPageText::eachLineTakesTheBreakGivenWithIt() {
    // Built without encodePage, so each line ends with the break given to addLine, whatever
    // format.lineEnd says, and no break is added after the last.
    const auto lines = [](const PageFormat &format) {
        PageEncoder encoder(format);
        QByteArray out = encoder.start();
        encoder.addLine(out, QStringLiteral("a"), LineEnd::CrLf);
        encoder.addLine(out, QStringLiteral("b"), LineEnd::Lf);
        encoder.addLine(out, QStringLiteral("c"), LineEnd::Cr);
        return out;
    };
    // The default format writes the three lines as plain ASCII bytes with no mark.
    QCOMPARE(lines(PageFormat{}), QByteArray("a\r\nb\nc\r"));
    // For UTF-16 and UTF-32 the mark comes first, from start, and the breaks still differ line by
    // line.
    QCOMPARE(lines(PageFormat{Encoding::Utf16Le, true, LineEnd::Lf, {}}),
             Utf16LeMark + utf16le(QStringLiteral("a\r\nb\nc\r")));
    QCOMPARE(lines(PageFormat{Encoding::Utf32Be, true, LineEnd::Lf, {}}),
             Utf32BeMark + utf32(QStringLiteral("a\r\nb\nc\r"), false));
}

void TestPageText::whatASetCannotHoldIsWrittenAsReferences_data() {
    QTest::addColumn<QByteArray>("charset");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("written");
    // What the set holds is one byte; what it lacks is a decimal reference to the code point. The
    // emoji, a surrogate pair, is one reference to 128512, not two.
    QTest::newRow("windows-1252") << Windows1252
                                  << QStringLiteral("\u00E9 \u20AC \u201C \u0105 \U0001F600 \u00FF")
                                  << QByteArray("\xE9 \x80 \x93 &#261; &#128512; \xFF");
    // A C1 control that Windows-1252 gives a character: only the five it leaves undefined are
    // bytes of their own.
    QTest::newRow("windows-1252, c1 controls")
        << Windows1252 << QStringLiteral("\u0080\u0081") << QByteArray("&#128;\x81");
    QTest::newRow("iso-8859-2") << QByteArray("ISO-8859-2")
                                << QStringLiteral("\u0105 \u20AC \u00E9")
                                << QByteArray("\xB1 &#8364; \xE9");
    QTest::newRow("koi8-r") << QByteArray("KOI8-R") << QStringLiteral("\u041F \u00E9")
                            << QByteArray("\xF0 &#233;");
    // A lone surrogate is written as a reference to its own value, 55296 being 0xD800.
    QTest::newRow("unpaired surrogate")
        << Windows1252 << QStringLiteral("a") + QChar(0xD800) << QByteArray("a&#55296;");
}

void TestPageText::whatASetCannotHoldIsWrittenAsReferences() {
    QFETCH(QByteArray, charset);
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    // A single-byte format breaking lines with LF, so the written bytes end with one LF.
    const PageFormat format{Encoding::SingleByte, false, LineEnd::Lf, charset};
    QCOMPARE(encodePage(typed, format), written + '\n');
    // The same characters in a UTF-8 or UTF-16 page are written as they are.
    if (typed.isValidUtf16()) {
        QCOMPARE(encodePage(typed, PageFormat{Encoding::Utf8, false, LineEnd::Lf, {}}),
                 typed.toUtf8() + '\n');
        QCOMPARE(encodePage(typed, PageFormat{Encoding::Utf16Le, true, LineEnd::Lf, {}}),
                 Utf16LeMark + utf16le(typed + QStringLiteral("\n")));
    }
}

void TestPageText::decodedPiecesNeverSplitALineBreak_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Two CR LF breaks and a lone CR at the very end; é makes the Latin-1 bytes invalid UTF-8, so
    // that row is read as Windows-1252.
    const QString text = QStringLiteral("one\r\ntwo caf\u00E9\r\nthree\r");
    QTest::newRow("utf-8") << text.toUtf8() << text;
    QTest::newRow("utf-16le") << Utf16LeMark + utf16le(text) << text;
    QTest::newRow("utf-32be") << Utf32BeMark + utf32(text, false) << text;
    QTest::newRow("windows-1252") << text.toLatin1() << text;
}

void TestPageText::decodedPiecesNeverSplitALineBreak() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const PageFormat format = detectPageFormat(bytes);
    // Piece sizes 1 to 9 cut the 2-byte é, the 2- and 4-byte units and the CR LF pairs at every
    // offset.
    for (qsizetype size = 1; size <= 9; ++size) {
        PageDecoder decoder(format);
        QString joined;
        for (qsizetype i = 0; i < bytes.size(); i += size) {
            const QString piece =
                decoder.decode(QByteArrayView(bytes).sliced(i, qMin(size, bytes.size() - i)));
            // A piece never ends in CR: the decoder keeps a CR until the next byte shows whether
            // an LF follows.
            QVERIFY(!piece.endsWith(QLatin1Char('\r')));
            joined += piece;
        }
        // The final lone CR comes only from finish.
        joined += decoder.finish();
        QCOMPARE(joined, text);
    }
}

void TestPageText::encodingNames_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::newRow("utf-8") << QByteArray("x") << QStringLiteral("UTF-8");
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBFx") << QStringLiteral("UTF-8 BOM");
    QTest::newRow("utf-16le") << Utf16LeMark << QStringLiteral("UTF-16LE");
    QTest::newRow("utf-16be") << Utf16BeMark << QStringLiteral("UTF-16BE");
    QTest::newRow("utf-32le") << Utf32LeMark << QStringLiteral("UTF-32LE");
    QTest::newRow("utf-32be") << Utf32BeMark << QStringLiteral("UTF-32BE");
    QTest::newRow("windows-1252") << QByteArray("\xE9") << QStringLiteral("Windows-1252");
    // l2, cp1251 and koi8 are labels; the name shown is that of the set they stand for.
    QTest::newRow("iso-8859-2") << QByteArray("<meta charset=l2>\xE9")
                                << QStringLiteral("ISO-8859-2");
    QTest::newRow("windows-1251") << QByteArray("<meta charset=cp1251>\xE9")
                                  << QStringLiteral("Windows-1251");
    QTest::newRow("koi8-r") << QByteArray("<meta charset=koi8>\xE9") << QStringLiteral("KOI8-R");
}

void TestPageText::encodingNames() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QCOMPARE(encodingName(detectPageFormat(bytes)), name);
}

void TestPageText::declaredCharset_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("label");
    // The label comes back as written in the tag, without its quotes.
    QTest::newRow("charset") << QByteArray("<html><head><meta charset=\"koi8-r\">")
                             << QByteArray("koi8-r");
    // Upper case in the page: the label comes back in lower case.
    QTest::newRow("upper case, no quotes")
        << QByteArray("<HTML>\r\n<META CHARSET=KOI8-R>") << QByteArray("koi8-r");
    QTest::newRow("closed with a slash")
        << QByteArray("<meta charset='latin2'/>") << QByteArray("latin2");
    QTest::newRow("http-equiv")
        << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=cp1251\">")
        << QByteArray("cp1251");
    // The content attribute may come before http-equiv, and the charset inside it may be quoted.
    QTest::newRow("content first")
        << QByteArray("<meta content='text/html;charset=\"iso-8859-2\"' http-equiv=content-type>")
        << QByteArray("iso-8859-2");
    // Without http-equiv, a content attribute declares nothing.
    QTest::newRow("content without http-equiv")
        << QByteArray("<meta content=\"text/html; charset=koi8-r\">") << QByteArray();
    // A meta tag with no declaration is passed over for the next.
    QTest::newRow("second meta") << QByteArray("<meta name=x content=y><meta charset=koi8-r>")
                                 << QByteArray("koi8-r");
    QTest::newRow("in a comment") << QByteArray("<!-- <meta charset=koi8-r> -->") << QByteArray();
    // "<!-->" is a comment already closed, so the tag after it counts.
    QTest::newRow("after a comment")
        << QByteArray("<!--> <meta charset=koi8-r>") << QByteArray("koi8-r");
    // A tag inside another tag's attribute value is not a tag.
    QTest::newRow("in another tag's value")
        << QByteArray("<a title='<meta charset=koi8-r>'>") << QByteArray();
    // A doctype first does not stop the search; the label is returned even when it names UTF-8.
    QTest::newRow("doctype first")
        << QByteArray("<!DOCTYPE html><meta charset=utf-8>") << QByteArray("utf-8");
    // Only a tag named meta counts.
    QTest::newRow("meta-like tag") << QByteArray("<metal charset=koi8-r>") << QByteArray();
    // The tag starts at byte 1020 and ends past byte 1024, and is not found: only what lies within
    // the first 1024 bytes counts.
    QTest::newRow("past 1024 bytes")
        << QByteArray(1020, ' ') + "<meta charset=koi8-r>" << QByteArray();
    QTest::newRow("none") << QByteArray("<P>no declaration</P>") << QByteArray();
}

void TestPageText::declaredCharset() {
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, label);
    // The slot of the same name hides the free function, so it is called through the global scope.
    QCOMPARE(::declaredCharset(head), label);
}

void TestPageText::labelsAsBrowsersReadThem_data() {
    QTest::addColumn<QByteArray>("label");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("latin2") << QByteArray("latin2") << QByteArray("ISO-8859-2");
    // Blanks around the label are dropped and case is ignored; ISO-8859-1 is read as Windows-1252.
    QTest::newRow("blanks and capitals") << QByteArray(" ISO-8859-1 ") << Windows1252;
    // us-ascii is read as Windows-1252 as well.
    QTest::newRow("ascii") << QByteArray("us-ascii") << Windows1252;
    QTest::newRow("iso-8859-9") << QByteArray("iso-8859-9") << QByteArray("Windows-1254");
    QTest::newRow("cp1251") << QByteArray("cp1251") << QByteArray("Windows-1251");
    // Only single-byte sets get a name; utf-8, multi-byte sets and unknown labels give an empty
    // name.
    QTest::newRow("utf-8") << QByteArray("utf-8") << QByteArray();
    QTest::newRow("multi-byte") << QByteArray("shift_jis") << QByteArray();
    QTest::newRow("unknown") << QByteArray("klingon") << QByteArray();
}

void TestPageText::labelsAsBrowsersReadThem() {
    QFETCH(QByteArray, label);
    QFETCH(QByteArray, name);
    QCOMPARE(charsetNameForLabel(label), name);
}

// The own table: every byte a character of its own, and the defined ones as the system's
// converters read them.
void TestPageText::windows1252IsBijective() {
    const SingleByteCharset &set = SingleByteCharset::windows1252();
    // No byte is undefined in this table.
    QVERIFY(set.undefined().none());
    // No character may come from two bytes.
    QSet<QChar> seen;
    // When the system has no such converter, the comparison with it is left out.
    QStringDecoder system("windows-1252");
    for (int b = 0; b < 256; ++b) {
        const QChar c = set.toUnicode(uchar(b));
        QVERIFY(!seen.contains(c));
        seen.insert(c);
        // byteFor turns each character back into its byte.
        QCOMPARE(set.byteFor(c.unicode()), b);
        if (system.isValid()) {
            const char byte = char(b);
            QCOMPARE(system.decode(QByteArrayView(&byte, 1)), QString(c));
        }
    }
}

void TestPageText::declaredSetsRoundTripEveryDefinedByte_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("undefined");
    QTest::newRow("ISO-8859-2") << QByteArray("ISO-8859-2") << 0;
    // ISO-8859-3 leaves 7 bytes without a character.
    QTest::newRow("ISO-8859-3") << QByteArray("ISO-8859-3") << 7;
    QTest::newRow("ISO-8859-15") << QByteArray("ISO-8859-15") << 0;
    QTest::newRow("KOI8-R") << QByteArray("KOI8-R") << 0;
    QTest::newRow("Windows-1250") << QByteArray("Windows-1250") << 0; // C1 where undefined
    QTest::newRow("Windows-1251") << QByteArray("Windows-1251") << 0;
    QTest::newRow("IBM866") << QByteArray("IBM866") << 0;
}

void TestPageText::declaredSetsRoundTripEveryDefinedByte() {
    QFETCH(QByteArray, name);
    QFETCH(int, undefined);
    const SingleByteCharset *set = SingleByteCharset::byName(name);
    // byName gives null for a set the system's converters do not know.
    if (!set)
        QSKIP("the system's converters do not know this set");
    QCOMPARE(set->name(), name);
    // The count of undefined bytes must be the row's.
    QCOMPARE(int(set->undefined().count()), undefined);
    for (int b = 0; b < 256; ++b) {
        // The ASCII half is the same in every set.
        if (b < 0x80)
            QCOMPARE(set->toUnicode(uchar(b)), QChar(b));
        // Every defined byte comes back through byteFor.
        if (!set->undefined()[b])
            QCOMPARE(set->byteFor(set->toUnicode(uchar(b)).unicode()), b);
    }
    // A second lookup gives the same object.
    QCOMPARE(SingleByteCharset::byName(name), set); // made once
}

// Runs the tests without an application object.
QTEST_APPLESS_MAIN(TestPageText)
#include "tst_pagetext.moc"
