// Page bytes to text and back: encodings, line ends, and bytes that are not text at all.
#include "core/documents/pagetext.h"

#include <QTest>

using Encoding = PageFormat::Encoding;
using LineEnd = PageFormat::LineEnd;
Q_DECLARE_METATYPE(PageFormat::Encoding)
Q_DECLARE_METATYPE(PageFormat::LineEnd)

namespace {
// A whole page at once, through the same scanner, decoder and encoder that read and save
// files piece by piece and line by line.
PageFormat detectPageFormat(QByteArrayView bytes) {
    PageScanner scanner;
    scanner.add(bytes);
    return scanner.format();
}

QString decodePage(QByteArrayView bytes, const PageFormat &format) {
    PageDecoder decoder(format);
    QString text = decoder.decode(bytes);
    return text + decoder.finish();
}

// A whole text whose line breaks may be CR LF, CR or LF, written as a page file: every break
// in the page's style, then one more break at the end.
QByteArray encodePage(QStringView text, const PageFormat &format) {
    PageEncoder encoder(format);
    QByteArray out = encoder.start();
    out.reserve(text.size() + text.size() / 8 + 8);
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        encoder.addLine(out, text.sliced(begin, i - begin), format.lineEnd);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        begin = i + 1;
    }
    encoder.addLine(out, text.sliced(begin), format.lineEnd);
    return out;
}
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
    void everyBreakTakesTheFirstBreaksStyle_data();
    void everyBreakTakesTheFirstBreaksStyle();
    void latin1KeepsWhatItCannotHoldAsReferences();
    void decodedPiecesNeverSplitALineBreak();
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
    QTest::newRow("nul") << QByteArray("a\0b", 3) << true;
    QTest::newRow("latin-1 e acute") << QByteArray("caf\xE9 ") << false;
    QTest::newRow("overlong two") << QByteArray("\xC0\xAF") << false;
    QTest::newRow("overlong three") << QByteArray("\xE0\x80\xAF") << false;
    QTest::newRow("overlong four") << QByteArray("\xF0\x80\x80\xAF") << false;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << false;
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    QTest::newRow("F5 lead") << QByteArray("\xF5\x80\x80\x80") << false;
    QTest::newRow("stray continuation") << QByteArray("ab\x80"
                                                      "cd")
                                        << false;
    QTest::newRow("cut at the end") << QByteArray("abcdefgh\xE2\x82") << false;
    QTest::newRow("cut by ascii") << QByteArray("\xE2\x82x") << false;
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
    QTest::newRow("empty") << QByteArray() << Encoding::Utf8 << false << LineEnd::CrLf;
    QTest::newRow("one line") << QByteArray("<P>") << Encoding::Utf8 << false << LineEnd::CrLf;
    QTest::newRow("lf") << QByteArray("a\nb\n") << Encoding::Utf8 << false << LineEnd::Lf;
    QTest::newRow("crlf") << QByteArray("a\r\nb") << Encoding::Utf8 << false << LineEnd::CrLf;
    QTest::newRow("cr") << QByteArray("a\rb\r") << Encoding::Utf8 << false << LineEnd::Cr;
    QTest::newRow("only a final cr")
        << QByteArray("ab\r") << Encoding::Utf8 << false << LineEnd::Cr;
    QTest::newRow("mixed, lf first")
        << QByteArray("a\nb\r\nc") << Encoding::Utf8 << false << LineEnd::Lf;
    QTest::newRow("mixed, crlf first")
        << QByteArray("a\r\nb\nc") << Encoding::Utf8 << false << LineEnd::CrLf;
    QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9\n") << Encoding::Utf8 << false << LineEnd::Lf;
    QTest::newRow("byte order mark")
        << QByteArray("\xEF\xBB\xBFx\r\n") << Encoding::Utf8 << true << LineEnd::CrLf;
    QTest::newRow("mark, then not utf-8")
        << QByteArray("\xEF\xBB\xBF\xE9\n") << Encoding::Latin1 << false << LineEnd::Lf;
    QTest::newRow("latin-1") << QByteArray("caf\xE9\r\n") << Encoding::Latin1 << false
                             << LineEnd::CrLf;
    QTest::newRow("cut sequence at the end")
        << QByteArray("ab\n\xE2\x82") << Encoding::Latin1 << false << LineEnd::Lf;
    QTest::newRow("binary") << QByteArray("\x7F"
                                          "ELF\x02\x01\0\0\xFF\xFE\n",
                                          11)
                            << Encoding::Latin1 << false << LineEnd::Lf;
}

void TestPageText::format() {
    QFETCH(QByteArray, bytes);
    QFETCH(Encoding, encoding);
    QFETCH(bool, bom);
    QFETCH(LineEnd, lineEnd);
    const PageFormat found = detectPageFormat(bytes);
    QCOMPARE(found.encoding, encoding);
    QCOMPARE(found.byteOrderMark, bom);
    QCOMPARE(found.lineEnd, lineEnd);
}

// A page is read in pieces; a piece may end anywhere, even inside a character or a CR LF.
void TestPageText::formatFoundPieceByPiece() {
    QFETCH(QByteArray, bytes);
    for (qsizetype size : {1, 2, 3}) {
        PageScanner scanner;
        for (qsizetype i = 0; i < bytes.size(); i += size)
            scanner.add(QByteArrayView(bytes).sliced(i, qMin(size, bytes.size() - i)));
        QCOMPARE(scanner.size(), bytes.size());
        QVERIFY(scanner.format() == detectPageFormat(bytes));
    }
}

void TestPageText::bytesComeBackWithOneBreakAdded_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("appended");
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        if (b != '\r') // a lone CR would be a second style of line break
            everyByte += char(b);
    QTest::newRow("lf") << QByteArray("<P>\n</P>\n") << QByteArray("\n");
    QTest::newRow("crlf") << QByteArray("<P>\r\n\r\n</P>") << QByteArray("\r\n");
    QTest::newRow("cr") << QByteArray("a\rb") << QByteArray("\r");
    QTest::newRow("latin-1") << QByteArray("caf\xE9 \xA0\xFF\r\n") << QByteArray("\r\n");
    QTest::newRow("utf-8 four bytes")
        << QByteArray("\xF0\x9F\x98\x80 caf\xC3\xA9") << QByteArray("\r\n");
    QTest::newRow("mark kept") << QByteArray("\xEF\xBB\xBF<P>\n") << QByteArray("\n");
    QTest::newRow("second mark is text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << QByteArray("\r\n");
    QTest::newRow("nul bytes") << QByteArray("GIF89a\0\0\x01\n\0", 11) << QByteArray("\n");
    QTest::newRow("every byte value") << everyByte << QByteArray("\n");
    QTest::newRow("empty") << QByteArray() << QByteArray("\r\n");
}

void TestPageText::bytesComeBackWithOneBreakAdded() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, appended);
    const PageFormat format = detectPageFormat(bytes);
    QCOMPARE(encodePage(decodePage(bytes, format), format), bytes + appended);
}

void TestPageText::everyBreakTakesTheFirstBreaksStyle_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("crlf first") << QByteArray("a\r\nb\nc\rd") << QByteArray("a\r\nb\r\nc\r\nd\r\n");
    QTest::newRow("lf first") << QByteArray("a\nb\r\nc") << QByteArray("a\nb\nc\n");
    QTest::newRow("cr first") << QByteArray("a\rb\nc\r\n") << QByteArray("a\rb\rc\r\r");
}

void TestPageText::everyBreakTakesTheFirstBreaksStyle() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    const PageFormat format = detectPageFormat(bytes);
    QCOMPARE(encodePage(decodePage(bytes, format), format), saved);
}

void TestPageText::latin1KeepsWhatItCannotHoldAsReferences() {
    const PageFormat latin1{Encoding::Latin1, false, LineEnd::Lf};
    QCOMPARE(encodePage(QStringLiteral("\u00E9 \u20AC \U0001F600 \u00FF"), latin1),
             QByteArray("\xE9 &#8364; &#128512; \xFF\n"));
    // The same characters in a UTF-8 page are written as they are.
    const PageFormat utf8{Encoding::Utf8, false, LineEnd::Lf};
    QCOMPARE(encodePage(QStringLiteral("\u00E9 \u20AC"), utf8),
             QByteArray("\xC3\xA9 \xE2\x82\xAC\n"));
}

void TestPageText::decodedPiecesNeverSplitALineBreak() {
    const QByteArray bytes("one\r\ntwo caf\xC3\xA9\r\nthree\r");
    const PageFormat format = detectPageFormat(bytes);
    for (qsizetype size = 1; size <= 6; ++size) {
        PageDecoder decoder(format);
        QString joined;
        for (qsizetype i = 0; i < bytes.size(); i += size) {
            const QString piece =
                decoder.decode(QByteArrayView(bytes).sliced(i, qMin(size, bytes.size() - i)));
            QVERIFY(!piece.endsWith(QLatin1Char('\r')));
            joined += piece;
        }
        joined += decoder.finish();
        QCOMPARE(joined, QStringLiteral("one\r\ntwo caf\u00E9\r\nthree\r"));
    }
}

QTEST_APPLESS_MAIN(TestPageText)
#include "tst_pagetext.moc"
