// SPDX-License-Identifier: GPL-3.0-or-later
// The tag file's record reader and writer: what a line reads as, how bad lines fail and are
// passed over, the text decoding and the number conversion.
#include "core/tags/tagrecord.h"

#include <QTest>
#include <limits>

// The record and status types are registered with Qt's meta-type system so they can be test-table
// columns, fetched with QFETCH and compared with QCOMPARE.
Q_DECLARE_METATYPE(TagRecord)
Q_DECLARE_METATYPE(RecordStatus)

class TestTagRecord : public QObject {
    Q_OBJECT
private slots:
    void readsOneLine_data();
    void readsOneLine();
    void badLinesArePassedOverOneAtATime();
    void everyCallMovesOnWhateverTheText();
    void decodesUtf8ElseOneCharacterPerByte_data();
    void decodesUtf8ElseOneCharacterPerByte();
    void writesAndReadsBack();
    void wholeNumbers_data();
    void wholeNumbers();
};

namespace {
// Builds a record from UTF-8 literals in the order key, start, end, value, colour, version. The
// brace list fills TagRecord's members in their declaration order, so the arguments must follow
// that order.
TagRecord rec(const char *key, const char *start, const char *end, const char *value, qint32 color,
              qint16 version) {
    return {QString::fromUtf8(key),
            QString::fromUtf8(start),
            QString::fromUtf8(end),
            QString::fromUtf8(value),
            color,
            version};
}
} // namespace

// Each row gives one input line and the status expected. Read rows also give the record expected,
// and Failed rows the error number expected; the column a row does not use holds an empty record
// or zero.
void TestTagRecord::readsOneLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<RecordStatus>("status");
    QTest::addColumn<TagRecord>("record"); // for Read
    QTest::addColumn<int>("error");        // for Failed

    const auto ok = RecordStatus::Read;
    const auto bad = RecordStatus::Failed;
    QTest::newRow("written form") << QStringLiteral("\"Bold\",\"<b>\",\"</b>\",\"Kept\",0,1\r\n")
                                  << ok << rec("Bold", "<b>", "</b>", "Kept", 0, 1) << 0;
    QTest::newRow("empty fields, negative numbers")
        << QStringLiteral("\"k\",\"\",\"\",\"\",-2147483648,-32768\r\n") << ok
        << rec("k", "", "", "", std::numeric_limits<qint32>::min(), -32768) << 0;
    QTest::newRow("largest numbers") << QStringLiteral("\"k\",\"\",\"\",\"\",2147483647,32767")
                                     << ok << rec("k", "", "", "", 2147483647, 32767) << 0;
    QTest::newRow("commas and blanks inside quotes")
        << QStringLiteral("\"a, b\",\" <P> \",\"</P>\",\"x='1, 2'\",0,1\r\n") << ok
        << rec("a, b", " <P> ", "</P>", "x='1, 2'", 0, 1) << 0;
    // Blanks and tabs outside the quotes and around numbers are dropped, while blanks inside
    // quotes stay, as the row before shows with " <P> ".
    QTest::newRow("blanks around fields")
        << QStringLiteral("  \"k\" ,\t\"s\",\"e\" , \"v\",  12 , 3  \r\n") << ok
        << rec("k", "s", "e", "v", 12, 3) << 0;
    // Unquoted text fields are trimmed too, so " <B> " reads as "<B>", and the empty fourth field
    // reads as an empty value.
    QTest::newRow("unquoted text fields") << QStringLiteral("bold, <B> ,</B>,,5,6\n") << ok
                                          << rec("bold", "<B>", "</B>", "", 5, 6) << 0;
    // Number fields may be quoted as well.
    QTest::newRow("quoted numbers") << QStringLiteral("\"k\",\"\",\"\",\"\",\"7\",\"8\"\r\n") << ok
                                    << rec("k", "", "", "", 7, 8) << 0;
    // Fractions round half to even, so 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("fraction rounds") << QStringLiteral("\"k\",\"\",\"\",\"\",2.5,3.5\r\n") << ok
                                     << rec("k", "", "", "", 2, 4) << 0;
    // A CR not followed by LF still ends the line, so the read stops before "x" and leaves it for
    // the next call.
    QTest::newRow("lone CR ends the line") << QStringLiteral("\"k\",\"s\",\"e\",\"v\",1,2\r\"x\"")
                                           << ok << rec("k", "s", "e", "v", 1, 2) << 0;
    QTest::newRow("non-ASCII kept") << QStringLiteral("\"café\",\"<I>\",\"</I>\",\"été\",0,1") << ok
                                    << rec("café", "<I>", "</I>", "été", 0, 1) << 0;

    // Fewer or more than six fields, a quote left open or closed too early, and a blank between
    // digits all fail the line's shape with BadRecord.
    QTest::newRow("missing fields")
        << QStringLiteral("\"k\",\"s\",\"e\",\"v\"\r\n") << bad << TagRecord{} << Err::BadRecord;
    QTest::newRow("one field") << QStringLiteral("\"k\"") << bad << TagRecord{} << Err::BadRecord;
    QTest::newRow("trailing comma") << QStringLiteral("\"k\",\"s\",\"e\",\"v\",1,2,\r\n") << bad
                                    << TagRecord{} << Err::BadRecord;
    QTest::newRow("extra field") << QStringLiteral("\"k\",\"s\",\"e\",\"v\",1,2,3\r\n") << bad
                                 << TagRecord{} << Err::BadRecord;
    QTest::newRow("no closing quote") << QStringLiteral("\"k\",\"<B>,\"</B>\",\"\",0,1\r\n") << bad
                                      << TagRecord{} << Err::BadRecord;
    QTest::newRow("line break inside quotes")
        << QStringLiteral("\"k\",\"<B>\r\n</B>\",\"\",\"\",0,1\r\n") << bad << TagRecord{}
        << Err::BadRecord;
    QTest::newRow("text after closing quote")
        << QStringLiteral("\"k\"x,\"s\",\"e\",\"v\",1,2") << bad << TagRecord{} << Err::BadRecord;
    QTest::newRow("blank inside a number")
        << QStringLiteral("\"k\",\"s\",\"e\",\"v\",1 2,3") << bad << TagRecord{} << Err::BadRecord;
    // A value that is not a number where the colour belongs, even an empty one, is a TypeMismatch.
    // An empty version at the very end of the line instead counts as a missing field and gives
    // BadRecord.
    QTest::newRow("colour not a number") << QStringLiteral("\"k\",\"s\",\"e\",\"v\",red,1") << bad
                                         << TagRecord{} << Err::TypeMismatch;
    QTest::newRow("empty colour") << QStringLiteral("\"k\",\"s\",\"e\",\"v\",,1") << bad
                                  << TagRecord{} << Err::TypeMismatch;
    QTest::newRow("no version after the comma")
        << QStringLiteral("\"k\",\"s\",\"e\",\"v\",1,") << bad << TagRecord{} << Err::BadRecord;
    // Numbers past their column's type fail with Overflow. Colour holds a qint32 and version a
    // qint16, so 2147483648, 32768 and -32769 are each one step beyond.
    QTest::newRow("colour too large") << QStringLiteral("\"k\",\"s\",\"e\",\"v\",2147483648,1")
                                      << bad << TagRecord{} << Err::Overflow;
    QTest::newRow("version too large")
        << QStringLiteral("\"k\",\"s\",\"e\",\"v\",0,32768") << bad << TagRecord{} << Err::Overflow;
    QTest::newRow("version too small") << QStringLiteral("\"k\",\"s\",\"e\",\"v\",0,-32769") << bad
                                       << TagRecord{} << Err::Overflow;
    QTest::newRow("huge number") << QStringLiteral(
                                        "\"k\",\"s\",\"e\",\"v\",99999999999999999999999,1")
                                 << bad << TagRecord{} << Err::Overflow;
}

// Reads only the first record of the line from position zero. It then checks the status, and
// either the whole record or the error number together with a non-empty description.
void TestTagRecord::readsOneLine() {
    QFETCH(QString, line);
    QFETCH(RecordStatus, status);
    QFETCH(TagRecord, record);
    QFETCH(int, error);

    qsizetype pos = 0;
    TagRecord read;
    const RecordResult result = readTagRecord(line, pos, read);
    QCOMPARE(result.status, status);
    if (status == RecordStatus::Read) {
        QCOMPARE(read, record);
    } else {
        QCOMPARE(result.failure.number, error);
        QVERIFY(!result.failure.description.isEmpty());
    }
    // The whole first line is used up, its line break included.
    qsizetype lineEnd = 0;
    // Finds where the first line ends: after a CR LF pair, else after a lone CR or LF, else at the
    // end of the text. For "...,2\r\"x\"" the CR is followed by a quote, so the position lands
    // just past the CR.
    while (lineEnd < line.size() && line[lineEnd] != QLatin1Char('\r') &&
           line[lineEnd] != QLatin1Char('\n'))
        ++lineEnd;
    if (line.mid(lineEnd, 2) == QLatin1String("\r\n"))
        lineEnd += 2;
    else if (lineEnd < line.size())
        ++lineEnd;
    QCOMPARE(pos, lineEnd);
}

// The text mixes empty and blank lines, two good records and three bad lines. Blank lines give no
// result at all, each bad line gives one Failed result per call, and the loop stops at End.
void TestTagRecord::badLinesArePassedOverOneAtATime() {
    const QString text = QStringLiteral("\r\n"
                                        "   \r\n"
                                        "\"a\",\"<A>\",\"</A>\",\"\",0,1\r\n"
                                        "garbage\r\n"
                                        "\"b\",\"<B\r\n"
                                        "</B>\",\"\",\"\",0,1\r\n"
                                        "\t\n"
                                        "\"c\",\"<C>\",\"</C>\",\"\",0,1\r\n"
                                        "\r\n  ");
    qsizetype pos = 0;
    QStringList seen;
    // The guard of twenty calls keeps the test finite if the reader stopped moving; these nine
    // lines need far fewer calls.
    for (int guard = 0; guard < 20; ++guard) {
        TagRecord record;
        const RecordResult result = readTagRecord(text, pos, record);
        if (result.status == RecordStatus::End)
            break;
        // A good record adds its key and a bad line its failure number, so the list keeps the
        // order of the results.
        seen << (result.status == RecordStatus::Read ? record.indexKey
                                                     : QString::number(result.failure.number));
    }
    // A quote never runs past its line: "<B" and the line after it are two bad lines.
    QCOMPARE(seen, QStringList({"a", "52", "52", "52", "c"}));
    // After End the position is at the very end of the text, past the trailing blanks.
    QCOMPARE(pos, text.size());

    // Fields read before the failure stay, so a report can show where it went wrong.
    qsizetype at = 0;
    TagRecord partial;
    // The colour "oops" fails the line only after the four text fields were already stored in
    // partial.
    readTagRecord(u"\"key\",\"<S>\",\"</S>\",\"v\",oops,1", at, partial);
    QCOMPARE(partial.indexKey, QStringLiteral("key"));
    QCOMPARE(partial.value, QStringLiteral("v"));
}

// Feeds two thousand pseudo-random texts of lengths 0 to 63 to the reader. Each call must either
// move the position forward or return End at the very end of the text, so a caller's loop always
// finishes.
void TestTagRecord::everyCallMovesOnWhateverTheText() {
    // A fixed scramble of the characters that matter to the reader.
    const QString alphabet = QStringLiteral("\",\r\n 0-9a\t.<>");
    // The fixed seed builds the same texts on every run, so a failure repeats. Each step is a
    // linear congruential update that wraps modulo 2^32 in quint32, and the bits from 16 up pick a
    // character. Note that "0-9" in the alphabet is three characters: 0, the minus sign and 9.
    quint32 seed = 12345;
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int length = round % 64;
        for (int i = 0; i < length; ++i) {
            seed = seed * 1103515245u + 12345u;
            text += alphabet[(seed >> 16) % alphabet.size()];
        }
        qsizetype pos = 0;
        for (int calls = 0;; ++calls) {
            // Each call that does not return End moves at least one character. A text of n
            // characters therefore allows at most n such calls plus the final End; any more means
            // the reader is stuck, and the failing text is printed.
            QVERIFY2(calls <= text.size(), qPrintable(text));
            const qsizetype before = pos;
            TagRecord record;
            if (readTagRecord(text, pos, record).status == RecordStatus::End) {
                QCOMPARE(pos, text.size());
                break;
            }
            QVERIFY(pos > before);
        }
    }
}

// decodeTagText reads the bytes as UTF-8 when they form valid UTF-8, dropping a leading byte-order
// mark. Otherwise it maps each byte to the character with the same code.
void TestTagRecord::decodesUtf8ElseOneCharacterPerByte_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("\"b\"") << QStringLiteral("\"b\"");
    QTest::newRow("utf-8") << QByteArray("caf\xc3\xa9") << QStringLiteral("café");
    QTest::newRow("utf-8 with byte-order mark")
        << QByteArray("\xef\xbb\xbf\"b\"") << QStringLiteral("\"b\"");
    QTest::newRow("latin-1") << QByteArray("caf\xe9 \xe0") << QStringLiteral("café à");
    // A lead byte whose continuation is cut off makes the input invalid UTF-8, so all three bytes
    // come back as one character each.
    QTest::newRow("cut utf-8 sequence at the end")
        << QByteArray("ab\xc3") << QString::fromLatin1("ab\xc3");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestTagRecord::decodesUtf8ElseOneCharacterPerByte() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeTagText(bytes), text);
}

// A record with a comma and quote marks inside a field, an empty end field and extreme numbers is
// written out and must read back equal.
void TestTagRecord::writesAndReadsBack() {
    const TagRecord record =
        rec("Meta Name", "<META NAME=", "", "generator CONTENT='x, y'>", -1, 32767);
    // formatTagRecord quotes the four text fields, writes the numbers bare and ends the line with
    // CR LF.
    const QString line = formatTagRecord(record);
    QCOMPARE(line,
             QStringLiteral(
                 "\"Meta Name\",\"<META NAME=\",\"\",\"generator CONTENT='x, y'>\",-1,32767\r\n"));
    qsizetype pos = 0;
    TagRecord back;
    QCOMPARE(readTagRecord(line, pos, back).status, RecordStatus::Read);
    QCOMPARE(back, record);

    // isWritableField refuses a field holding a double quote or any line break, because such a
    // field would not read back. The reader ends a quoted field at the next quote and fails a
    // quote that runs past its line.
    QVERIFY(isWritableField(u"<A HREF=x>"));
    QVERIFY(!isWritableField(u"say \"hi\""));
    QVERIFY(!isWritableField(u"two\r\nlines"));
    QVERIFY(!isWritableField(u"lone\nbreak"));
}

// wholeNumberFromText is tried with the qint32 range. Each row gives the text, the value expected
// and the error expected, and a failure must leave the value at zero.
void TestTagRecord::wholeNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("error");
    QTest::newRow("zero") << QStringLiteral("0") << qint64(0) << 0;
    QTest::newRow("signs and blanks") << QStringLiteral("  -42 ") << qint64(-42) << 0;
    QTest::newRow("plus") << QStringLiteral("+7") << qint64(7) << 0;
    QTest::newRow("leading zeros") << QStringLiteral("0007") << qint64(7) << 0;
    // Halves round to the even neighbour and other fractions to the nearest whole number, so -1.7
    // goes to -2.
    QTest::newRow("half rounds to even down") << QStringLiteral("2.5") << qint64(2) << 0;
    QTest::newRow("half rounds to even up") << QStringLiteral("3.5") << qint64(4) << 0;
    QTest::newRow("above half") << QStringLiteral("2.51") << qint64(3) << 0;
    QTest::newRow("negative fraction") << QStringLiteral("-1.7") << qint64(-2) << 0;
    QTest::newRow("fraction only") << QStringLiteral(".4") << qint64(0) << 0;
    QTest::newRow("lowest") << QStringLiteral("-2147483648") << qint64(-2147483648LL) << 0;
    QTest::newRow("below lowest") << QStringLiteral("-2147483649") << qint64(0) << Err::Overflow;
    // 2147483647.5 rounds to even, giving 2147483648, one past the qint32 maximum, so the rounding
    // itself overflows.
    QTest::newRow("rounds past highest")
        << QStringLiteral("2147483647.5") << qint64(0) << Err::Overflow;
    // 18446744073709551616 is 2^64 and does not fit even in 64 bits, yet it must still report
    // Overflow.
    QTest::newRow("past 64 bits") << QStringLiteral("18446744073709551616") << qint64(0)
                                  << Err::Overflow;
    // Text with no digits, or with hexadecimal, an exponent or a blank between digits, is a
    // TypeMismatch. The same blank inside a record's number field instead fails the whole line as
    // BadRecord.
    QTest::newRow("empty") << QString() << qint64(0) << Err::TypeMismatch;
    QTest::newRow("sign alone") << QStringLiteral("-") << qint64(0) << Err::TypeMismatch;
    QTest::newRow("dot alone") << QStringLiteral(".") << qint64(0) << Err::TypeMismatch;
    QTest::newRow("word") << QStringLiteral("twelve") << qint64(0) << Err::TypeMismatch;
    QTest::newRow("hexadecimal") << QStringLiteral("0x10") << qint64(0) << Err::TypeMismatch;
    QTest::newRow("exponent") << QStringLiteral("1e3") << qint64(0) << Err::TypeMismatch;
    QTest::newRow("inner blank") << QStringLiteral("1 2") << qint64(0) << Err::TypeMismatch;
}

void TestTagRecord::wholeNumbers() {
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QFETCH(int, error);
    const WholeNumber n = wholeNumberFromText(text, std::numeric_limits<qint32>::min(),
                                              std::numeric_limits<qint32>::max());
    QCOMPARE(n.error, error);
    QCOMPARE(n.value, value);
}

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestTagRecord)
#include "tst_tagrecord.moc"
