// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a page's bytes as an encoding chosen by hand, and what a chosen encoding cannot hold.
#include "core/documents/encodingchoice.h"

#include <QTest>

class TestEncodingChoice : public QObject {
    Q_OBJECT
private slots:
    void readBytesAs_data();
    void readBytesAs();
    void everyChoiceIsOffered();
    void firstUnencodable();
};

namespace {
// The encoding is found by name among savingChoices. qFatal ends the whole run for an unknown
// name, so every encoding used by a row must be a saving choice.
EncodingChoice choice(const QString &name) {
    for (const EncodingChoice &c : savingChoices())
        if (c.name == name)
            return c;
    qFatal("no encoding %s", qPrintable(name));
}
} // namespace

void TestEncodingChoice::readBytesAs_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("text"); // empty with readable false
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("mark");
    // The rows show the line-end rule. KOI8-R ends with LF, Windows-1252 has CRLF and UTF-16LE
    // ends with CR. UTF-16BE has no break at all and still reports CrLf.
    QTest::addColumn<int>("lineEnd"); // PageFormat::LineEnd
    using LE = PageFormat::LineEnd;
    QTest::newRow("KOI8-R") << QByteArray("\xf0\xd2\xc9\xd7\xc5\xd4\n") << "KOI8-R"
                            << QStringLiteral("Привет\n") << true << false << int(LE::Lf);
    QTest::newRow("Windows-1252") << QByteArray("caf\xe9\r\nx") << "Windows-1252"
                                  << QStringLiteral("café\r\nx") << true << false << int(LE::CrLf);
    QTest::newRow("UTF-16LE without a mark")
        << QByteArray("h\0i\0\r\0", 6) << "UTF-16LE" << QStringLiteral("hi\r") << true << false
        << int(LE::Cr);
    // The FE FF mark is read as a mark rather than as text. The text is just "hi", and the format
    // records the mark.
    QTest::newRow("UTF-16BE with its mark")
        << QByteArray("\xfe\xff\0h\0i", 6) << "UTF-16BE" << QStringLiteral("hi") << true << true
        << int(LE::CrLf);
    // The text holds one CRLF and one LF. The text is kept as it is, and CrLf is reported.
    QTest::newRow("mixed breaks kept")
        << QByteArray("a\r\nb\nc") << "UTF-8" << QStringLiteral("a\r\nb\nc") << true << false
        << int(LE::CrLf);
    // Undecodable input gives no value at all: bytes that are not valid UTF-8, an odd byte count
    // for UTF-16, and a byte the chosen charset leaves undefined.
    QTest::newRow("not UTF-8") << QByteArray("caf\xe9") << "UTF-8" << QString() << false << false
                               << 0;
    QTest::newRow("odd byte in UTF-16")
        << QByteArray("h\0i", 3) << "UTF-16LE" << QString() << false << false << 0;
    QTest::newRow("undefined byte")
        << QByteArray("\xae") << "ISO-8859-7" << QString() << false << false << 0;
}

void TestEncodingChoice::readBytesAs() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(bool, readable);
    // The call is qualified with :: because the test slot has the same name as the function.
    const auto read = ::readBytesAs(bytes, choice(encoding));
    QCOMPARE(read.has_value(), readable);
    if (!read)
        return;
    QTEST(read->text, "text");
    QTEST(read->format.byteOrderMark, "mark");
    QTEST(int(read->format.lineEnd), "lineEnd");
    // Only a read that found a mark must still map back to the chosen encoding; a read without a
    // mark passes either way.
    QVERIFY(isChoiceOf(choice(encoding), read->format) || !read->format.byteOrderMark);
}

void TestEncodingChoice::everyChoiceIsOffered() {
    QStringList names;
    for (const EncodingChoice &c : readingChoices())
        names << c.name;
    for (const char *name :
         {"UTF-8", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE", "Windows-1252", "ISO-8859-2",
          "ISO-8859-15", "KOI8-R", "Windows-1251", "Windows-1250"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    QCOMPARE(names.first(), QStringLiteral("UTF-8"));
    // The reading list has no marked variant of UTF-8, since a UTF-8 mark at the start of the
    // bytes is recognised when reading.
    QVERIFY(!names.contains(QStringLiteral("UTF-8 BOM"))); // a mark is read as one
}

void TestEncodingChoice::firstUnencodable() {
    const QStringList lines{QStringLiteral("plain"), QStringLiteral("café"),
                            QStringLiteral("price 5 €, then 😀")};
    // walk hands every line, in order, to the callback that firstUnencodable supplies, so the
    // function sees the text one line at a time.
    auto walk = [&](const std::function<void(QStringView)> &take) {
        for (const QString &line : lines)
            take(line);
    };
    PageFormat latin2;
    latin2.encoding = PageFormat::Encoding::SingleByte;
    latin2.charset = "ISO-8859-2";
    auto lost = ::firstUnencodable(walk, latin2);
    QVERIFY(lost);
    // Lines are counted from 1. "plain" and "café" both fit, so the first loss is on the third
    // line, and character holds the code point that could not be written.
    QCOMPARE(lost->line, 3); // é is in ISO-8859-2, € is not
    QCOMPARE(uint(lost->character), 0x20ACu);
    // The copy keeps Encoding::SingleByte, and only the charset changes.
    PageFormat cp1252 = latin2;
    cp1252.charset = "Windows-1252";
    lost = ::firstUnencodable(walk, cp1252);
    QVERIFY(lost);
    // The euro sign passes in this charset, so the loss found is the emoji further along the same
    // third line.
    QCOMPARE(uint(lost->character), 0x1F600u); // a whole character, not half a pair
    PageFormat utf16;
    utf16.encoding = PageFormat::Encoding::Utf16Le;
    // UTF-16 can hold every character in the lines, so no loss is returned.
    QVERIFY(!::firstUnencodable(walk, utf16));
}

QTEST_MAIN(TestEncodingChoice)
#include "tst_encodingchoice.moc"
