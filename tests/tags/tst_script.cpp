// SPDX-License-Identifier: GPL-3.0-or-later
// The tag library: keys and lookup, Add's conversions, reading the tag file with its error
// report, and writing it back.
#include "core/shell/failure.h"
#include "core/tags/script.h"
#include "core/tags/tagrecord.h"
#include "scriptedservices.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

// The slots fall into three groups: the library held in memory, reading the tag file, and writing
// it.
class TestScript : public QObject {
    Q_OBJECT
private slots:
    void definitionHoldsKeysAndTagsInUpperCase();
    void lookupIgnoresCaseKeepsKeyAndOrder();
    void addConverts_data();
    void addConverts();
    void removeHtmlTag();

    void readsEveryRecordInFileOrder();
    void emptyFileGivesEmptyLibrary();
    void missingFileIsReportedRetryReadsIt();
    void duplicateKeyIsListedTwiceAndReportedWithVariables();
    void badRecordsAreReportedAndSkipped_data();
    void badRecordsAreReportedAndSkipped();
    void retryOnABadRecordAsksAgain();
    void abortStopsReading();
    void brokenFilesNeverHang_data();
    void brokenFilesNeverHang();
    void notAPlainFileIsReported();
    void manyBadRecordsMakeOneReport_data();
    void manyBadRecordsMakeOneReport();
    void aHugeValueIsShownShort();

    void writeTagBracketsBareTagsOnce();
    void writeTagRefusesWhatCannotBeRead();
    void writeScriptWritesListedTagsInOrder();
    void writeScriptWithAnUnknownEntryKeepsTheOldFile();
    void writeThenReadGivesTheSameLibrary();
};

namespace {
// A QVERIFY failure here returns only from this helper; the test records the failure and goes on.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// An unreadable file gives an empty array, so the comparison against the expected bytes fails
// instead of crashing.
QByteArray readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Gives the number of a Failure thrown by work, or 0 when nothing is thrown. Other exceptions are
// not caught.
int failureNumber(const std::function<void()> &work) {
    try {
        work();
    } catch (const Failure &f) {
        return f.number;
    }
    return 0;
}

// A folder holding a tag file, read into a library and a list.
struct Fixture {
    QTemporaryDir dir;
    ScriptedServices ui;
    clsScript script;
    QStringList list;

    void write(const QByteArray &bytes) { writeFile(clsScript::fileName(dir.path()), bytes); }
    void read() {
        script.ReadScript(ui, dir.path(), [this](const QString &key) { list << key; });
    }
    // The numbers of the failures reported, read from the report's details.
    QList<int> reported() const {
        QList<int> numbers;
        for (const auto &s : ui.shown) {
            const qsizetype at = s.request.text.indexOf(QLatin1String("Number:   "));
            numbers << s.request.text.mid(at + 10).section(QLatin1Char('\r'), 0, 0).toInt();
        }
        return numbers;
    }
};

// Records follow keys() order, so comparing two results checks order as well as contents.
QList<TagRecord> records(const clsScript &script) {
    QList<TagRecord> list;
    for (const QString &key : script.keys())
        list << script.HtmlTags(key).record();
    return list;
}
} // namespace

// A default definition equals an empty TagRecord. The key, start tag and end tag are stored
// upper-cased, while the value keeps its case and a negative colour is kept as given.
void TestScript::definitionHoldsKeysAndTagsInUpperCase() {
    clsHtmlTag tag;
    QCOMPARE(tag.record(), TagRecord{});
    tag.setIndexKey(QStringLiteral("Font Color"));
    tag.setStartTag(QStringLiteral("<font color="));
    tag.setEndTag(QStringLiteral("</font>"));
    tag.setValue(QStringLiteral("#ff00ff>Mixed"));
    tag.setColor(-5);
    tag.setVersion(7);
    QCOMPARE(tag.IndexKey(), QStringLiteral("FONT COLOR"));
    QCOMPARE(tag.StartTag(), QStringLiteral("<FONT COLOR="));
    QCOMPARE(tag.EndTag(), QStringLiteral("</FONT>"));
    QCOMPARE(tag.Value(), QStringLiteral("#ff00ff>Mixed"));
    QCOMPARE(tag.Color(), -5);
    QCOMPARE(tag.Version(), qint16(7));
}

// keys() keeps each key as spelled and in insertion order, while lookup ignores case. HtmlTags
// throws KeyNotFound where find returns nullptr. Adding a key that differs only in case throws
// DuplicateKey through either Add or AddHtmlTag, an empty key throws KeyNotFound, and neither
// failure changes the library.
void TestScript::lookupIgnoresCaseKeepsKeyAndOrder() {
    clsScript script;
    QCOMPARE(script.count(), 0);
    script.Add(QStringLiteral("Bold"), QStringLiteral("<b>"), QStringLiteral("</b>"), {}, 0, 1);
    script.Add(QStringLiteral("center"), QStringLiteral("<CENTER>"), QStringLiteral("</CENTER>"),
               {}, 0, 1);
    script.AddHtmlTag(QStringLiteral("Anchor"));

    QCOMPARE(script.keys(), QStringList({"Bold", "center", "Anchor"}));
    for (const char *key : {"bold", "BOLD", "Bold", "bOlD"}) {
        QVERIFY(script.contains(QString::fromLatin1(key)));
        QCOMPARE(script.HtmlTags(QString::fromLatin1(key)).IndexKey(), QStringLiteral("BOLD"));
    }
    QCOMPARE(script.HtmlTags(QStringLiteral("bold")).StartTag(), QStringLiteral("<B>"));
    QCOMPARE(script.HtmlTags(QStringLiteral("anchor")).IndexKey(), QStringLiteral("ANCHOR"));
    QCOMPARE(script.HtmlTags(QStringLiteral("anchor")).StartTag(), QString());

    QCOMPARE(failureNumber([&] { script.HtmlTags(QStringLiteral("italics")); }), Err::KeyNotFound);
    QVERIFY(script.find(QStringLiteral("italics")) == nullptr);
    QCOMPARE(failureNumber([&] { script.Add(QStringLiteral("BOLD"), {}, {}, {}, 0, 0); }),
             Err::DuplicateKey);
    QCOMPARE(failureNumber([&] { script.AddHtmlTag(QStringLiteral("CENTER")); }),
             Err::DuplicateKey);
    QCOMPARE(failureNumber([&] { script.AddHtmlTag(QString()); }), Err::KeyNotFound);
    QCOMPARE(script.keys(), QStringList({"Bold", "center", "Anchor"}));
    // The first definition stays.
    QCOMPARE(script.HtmlTags(QStringLiteral("bold")).EndTag(), QStringLiteral("</B>"));
}

// color is stored as qint32 and version as qint16. Text is trimmed and parsed, and a null QVariant
// counts as zero, while empty text is a TypeMismatch. 2.5 stores 2 and "1.6" stores 2, so
// fractions are rounded, not cut, and a half does not go up. "2147483648" and 32768 are each one
// past the largest value of their type.
void TestScript::addConverts_data() {
    QTest::addColumn<QVariant>("color");
    QTest::addColumn<QVariant>("version");
    QTest::addColumn<int>("error");
    QTest::addColumn<qint32>("storedColor");
    QTest::addColumn<qint16>("storedVersion");
    QTest::newRow("numbers") << QVariant(255) << QVariant(3) << 0 << 255 << qint16(3);
    QTest::newRow("text") << QVariant(QStringLiteral("-16777216")) << QVariant(QStringLiteral(" 2"))
                          << 0 << -16777216 << qint16(2);
    QTest::newRow("fraction rounds")
        << QVariant(2.5) << QVariant(QStringLiteral("1.6")) << 0 << 2 << qint16(2);
    QTest::newRow("nothing is zero") << QVariant() << QVariant() << 0 << 0 << qint16(0);
    QTest::newRow("64-bit that fits")
        << QVariant(qlonglong(-7)) << QVariant(qulonglong(9)) << 0 << -7 << qint16(9);
    QTest::newRow("colour not a number")
        << QVariant(QStringLiteral("red")) << QVariant(1) << Err::TypeMismatch << 0 << qint16(0);
    QTest::newRow("version empty text")
        << QVariant(1) << QVariant(QString()) << Err::TypeMismatch << 0 << qint16(0);
    QTest::newRow("colour a date")
        << QVariant(QDate(2024, 1, 1)) << QVariant(1) << Err::TypeMismatch << 0 << qint16(0);
    QTest::newRow("colour past 32 bits")
        << QVariant(QStringLiteral("2147483648")) << QVariant(1) << Err::Overflow << 0 << qint16(0);
    QTest::newRow("colour unsigned past 32 bits")
        << QVariant(0xFFFFFFFFu) << QVariant(1) << Err::Overflow << 0 << qint16(0);
    QTest::newRow("colour past 64 bits")
        << QVariant(qulonglong(-1)) << QVariant(1) << Err::Overflow << 0 << qint16(0);
    QTest::newRow("version past 16 bits")
        << QVariant(0) << QVariant(32768) << Err::Overflow << 0 << qint16(0);
    QTest::newRow("version huge double")
        << QVariant(0) << QVariant(1e300) << Err::Overflow << 0 << qint16(0);
}

void TestScript::addConverts() {
    QFETCH(QVariant, color);
    QFETCH(QVariant, version);
    QFETCH(int, error);
    QFETCH(qint32, storedColor);
    QFETCH(qint16, storedVersion);
    clsScript script;
    QCOMPARE(failureNumber([&] {
                 script.Add(QStringLiteral("k"), QStringLiteral("<a>"), {}, {}, color, version);
             }),
             error);
    // A failed Add leaves no entry behind, even when only the version is bad.
    if (error != 0) {
        QCOMPARE(script.count(), 0); // nothing half-added
        return;
    }
    QCOMPARE(script.HtmlTags(QStringLiteral("K")).Color(), storedColor);
    QCOMPARE(script.HtmlTags(QStringLiteral("K")).Version(), storedVersion);
}

void TestScript::removeHtmlTag() {
    clsScript script;
    for (const char *key : {"a", "b", "c"})
        script.AddHtmlTag(QString::fromLatin1(key));
    // An empty key is silently ignored here, unlike with AddHtmlTag. Removing by "B" finds "b"
    // because lookup ignores case.
    script.RemoveHtmlTag(QString());
    QCOMPARE(script.keys(), QStringList({"a", "b", "c"}));
    script.RemoveHtmlTag(QStringLiteral("B"));
    QCOMPARE(script.keys(), QStringList({"a", "c"}));
    QVERIFY(!script.contains(QStringLiteral("b")));
    QCOMPARE(failureNumber([&] { script.RemoveHtmlTag(QStringLiteral("b")); }), Err::KeyNotFound);
    script.AddHtmlTag(QStringLiteral("b")); // the key is free again, and goes to the end
    QCOMPARE(script.keys(), QStringList({"a", "c", "b"}));
    QCOMPARE(script.HtmlTags(QStringLiteral("a")).IndexKey(), QStringLiteral("A"));
}

// Each record is one line ended by "\r\n": quoted key, start tag, end tag and value, then colour
// and version as bare numbers. Text is UTF-8. The pointer shows busy during the read and is put
// back to whatever it was, here Arrow.
void TestScript::readsEveryRecordInFileOrder() {
    Fixture f;
    f.write("\"Bold\",\"<b>\",\"</b>\",\"\",0,1\r\n"
            "\"font color\",\"<font color=\",\"</font>\",\"#ff0000>Red\",255,-2\r\n"
            "\"caf\xc3\xa9\",\"<I>\",\"</I>\",\"\xc3\xa9t\xc3\xa9\",0,1\r\n");
    f.ui.current = Pointer::Arrow;
    f.read();
    QVERIFY2(f.ui.shown.isEmpty(), qPrintable(f.ui.unexpected.join(QLatin1Char('\n'))));
    QCOMPARE(f.list, QStringList({"Bold", "font color", "café"}));
    QCOMPARE(f.script.keys(), f.list);
    const clsHtmlTag &bold = f.script.HtmlTags(QStringLiteral("BOLD"));
    QCOMPARE(bold.IndexKey(), QStringLiteral("BOLD"));
    QCOMPARE(bold.StartTag(), QStringLiteral("<B>"));
    const clsHtmlTag &font = f.script.HtmlTags(QStringLiteral("Font Color"));
    QCOMPARE(font.StartTag(), QStringLiteral("<FONT COLOR="));
    QCOMPARE(font.Value(), QStringLiteral("#ff0000>Red"));
    QCOMPARE(font.Color(), 255);
    QCOMPARE(font.Version(), qint16(-2));
    QCOMPARE(f.script.HtmlTags(QStringLiteral("CAFÉ")).Value(), QStringLiteral("été"));
    QCOMPARE(f.ui.current, Pointer::Arrow); // busy while reading, then restored
    QVERIFY(f.ui.eventRuns >= 2);
}

void TestScript::emptyFileGivesEmptyLibrary() {
    Fixture f;
    f.write({});
    // ReadScript only appends to the list, so an entry placed there beforehand survives.
    f.list << QStringLiteral("already there"); // the list is not cleared
    f.read();
    QVERIFY(f.ui.shown.isEmpty());
    QCOMPARE(f.script.count(), 0);
    QCOMPARE(f.list, QStringList({"already there"}));
}

void TestScript::missingFileIsReportedRetryReadsIt() {
    Fixture f;
    f.ui.answers << Answer::Retry;
    // The file is written while the report is on screen, so the Retry answer finds it and the read
    // completes.
    f.ui.onMessage = [&](const MessageRequest &) { f.write("\"hr\",\"<HR>\",\"\",\"\",0,1\r\n"); };
    f.read();
    QCOMPARE(f.reported(), QList<int>({Err::FileNotFound}));
    // The long report copied to the clipboard names the procedure in its details.
    QVERIFY(f.ui.clipboard.contains(QLatin1String("   Procedure:   ReadScript\r")));
    QCOMPARE(f.list, QStringList({"hr"}));
    QVERIFY(f.script.contains(QStringLiteral("HR")));

    Fixture ignored;
    ignored.ui.answers << Answer::Ignore;
    ignored.read();
    QCOMPARE(ignored.reported(), QList<int>({Err::FileNotFound}));
    QVERIFY(ignored.list.isEmpty());
    QVERIFY(!ignored.ui.ended);
}

// Both spellings are read and passed to the list, but the library keeps the first definition. The
// report's details end with the rejected record's fields under the names shown.
void TestScript::duplicateKeyIsListedTwiceAndReportedWithVariables() {
    Fixture f;
    f.write("\"bold\",\"<B>\",\"</B>\",\"\",0,1\r\n"
            "\"Bold\",\"<STRONG>\",\"</STRONG>\",\"Mixed\",-1,2\r\n"
            "\"italics\",\"<I>\",\"</I>\",\"\",0,1\r\n");
    f.ui.answers << Answer::Ignore;
    f.read();
    QCOMPARE(f.reported(), QList<int>({Err::DuplicateKey}));
    QCOMPARE(f.list, QStringList({"bold", "Bold", "italics"}));
    QCOMPARE(f.script.keys(), QStringList({"bold", "italics"}));
    QCOMPARE(f.script.HtmlTags(QStringLiteral("BOLD")).StartTag(), QStringLiteral("<B>"));
    QVERIFY2(f.ui.clipboard.endsWith(QStringLiteral("Variables::::\r"
                                                    "   sIndexKey:   Bold\r"
                                                    "   sStartTag:   <STRONG>\r"
                                                    "   sEndTag:   </STRONG>\r"
                                                    "   sValue:   Mixed\r"
                                                    "   lColor:   -1\r"
                                                    "   iVersion:   2\r")),
             qPrintable(f.ui.clipboard));
}

// The first three failures come from reading the line, the last from adding an empty key.
void TestScript::badRecordsAreReportedAndSkipped_data() {
    QTest::addColumn<QByteArray>("badLine");
    QTest::addColumn<int>("error");
    QTest::newRow("missing fields") << QByteArray("\"x\",\"<X>\"") << Err::BadRecord;
    QTest::newRow("no closing quote") << QByteArray("\"x\",\"<X>,\"\",\"\",0,1") << Err::BadRecord;
    QTest::newRow("not a number") << QByteArray("\"x\",\"<X>\",\"\",\"\",zero,1")
                                  << Err::TypeMismatch;
    QTest::newRow("colour out of range")
        << QByteArray("\"x\",\"<X>\",\"\",\"\",4294967295,1") << Err::Overflow;
    QTest::newRow("version out of range")
        << QByteArray("\"x\",\"<X>\",\"\",\"\",0,99999") << Err::Overflow;
    QTest::newRow("empty key") << QByteArray("\"\",\"<X>\",\"\",\"\",0,1") << Err::KeyNotFound;
}

void TestScript::badRecordsAreReportedAndSkipped() {
    QFETCH(QByteArray, badLine);
    QFETCH(int, error);
    Fixture f;
    f.write("\"a\",\"<A>\",\"</A>\",\"\",0,1\r\n" + badLine +
            "\r\n"
            "\"b\",\"<B>\",\"</B>\",\"\",0,1\r\n");
    f.ui.answers << Answer::Ignore;
    f.read();
    QCOMPARE(f.reported(), QList<int>({error}));
    QVERIFY(f.ui.shown[0].request.text.contains(QLatin1String("line 2")) ||
            error == Err::KeyNotFound);
    QCOMPARE(f.script.keys(), QStringList({"a", "b"}));
    // An empty key is still passed to the list because the line itself could be read.
    if (error == Err::KeyNotFound)
        QCOMPARE(f.list, QStringList({"a", "", "b"})); // read, listed, but no tag for it
    else
        QCOMPARE(f.list, QStringList({"a", "b"})); // a line that cannot be read is skipped whole
}

// Each Retry re-reads the same broken line and reports again, so three answers give three reports.
// Ignore then skips the line and reading goes on.
void TestScript::retryOnABadRecordAsksAgain() {
    Fixture f;
    f.write("broken\r\n\"a\",\"<A>\",\"</A>\",\"\",0,1\r\n");
    f.ui.answers << Answer::Retry << Answer::Retry << Answer::Ignore;
    f.read();
    QCOMPARE(f.reported(), QList<int>({Err::BadRecord, Err::BadRecord, Err::BadRecord}));
    QCOMPARE(f.list, QStringList({"a"}));
}

// Abort ends the program at the broken line: "a" before it was read, "b" after it never is.
void TestScript::abortStopsReading() {
    Fixture f;
    f.write("\"a\",\"<A>\",\"</A>\",\"\",0,1\r\n"
            "broken\r\n"
            "\"b\",\"<B>\",\"</B>\",\"\",0,1\r\n");
    f.ui.answers << Answer::Abort;
    f.read();
    QVERIFY(f.ui.ended);
    QCOMPARE(f.list, QStringList({"a"}));
}

void TestScript::brokenFilesNeverHang_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one quote") << QByteArray("\"");
    QTest::newRow("quotes and commas") << QByteArray("\",\",\",\",\",\"\r\n,,,,,\r\n\"\"\"\"");
    // The length 10 is given so the embedded zero bytes stay in the data.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe\r\x00\n\x80\"\x01,", 10);
    QTest::newRow("only line breaks") << QByteArray("\r\r\n\n\r\n\r");
    QTest::newRow("one long line") << QByteArray(100000, 'x');
    QTest::newRow("many short bad lines") << QByteArray("x\n").repeated(500);
    // The last record has no "\r\n" after it, yet still has to be read.
    QTest::newRow("good record, no line end") << QByteArray("\"a\",\"\",\"\",\"\",0,1");
}

// Every listed key is either in the library or was reported as a duplicate or an empty key.
// Nothing read goes missing, and reading reaches an end.
void TestScript::brokenFilesNeverHang() {
    QFETCH(QByteArray, bytes);
    Fixture f;
    f.write(bytes);
    // Every report is answered with Ignore.
    f.read();
    QVERIFY(!f.ui.ended);
    QCOMPARE(f.script.count(), f.list.size() - f.reported().count(Err::DuplicateKey) -
                                   f.reported().count(Err::KeyNotFound));
}

void TestScript::notAPlainFileIsReported() {
    Fixture folder;
    // A folder in place of the tag file's name is reported as PathFileAccess instead of being
    // read.
    QVERIFY(QDir(folder.dir.path()).mkdir(QStringLiteral("TVLK1")));
    folder.ui.answers << Answer::Ignore;
    folder.read();
    QCOMPARE(folder.reported(), QList<int>({Err::PathFileAccess}));

    // A pipe would block the read for ever.
    Fixture pipe;
    // The FIFO gets the tag file's own name, so reading it is refused without ever opening it for
    // data.
    QCOMPARE(::mkfifo(QFile::encodeName(clsScript::fileName(pipe.dir.path())).constData(), 0600),
             0);
    pipe.ui.answers << Answer::Ignore;
    pipe.read();
    QCOMPARE(pipe.reported(), QList<int>({Err::PathFileAccess}));
    QVERIFY(pipe.list.isEmpty());
}

void TestScript::manyBadRecordsMakeOneReport_data() {
    QTest::addColumn<QByteArray>("badLine");
    QTest::addColumn<int>("error");
    QTest::newRow("lines that are no records")
        << QByteArray("garbage, not a record") << Err::BadRecord;
    QTest::newRow("the same key again and again")
        << QByteArray("\"a\",\"<AA>\",\"\",\"\",0,1") << Err::DuplicateKey;
}

// A garbage tag library: one report that says how many records cannot be used and where the
// first few are, then every good record is read.
void TestScript::manyBadRecordsMakeOneReport() {
    QFETCH(QByteArray, badLine);
    QFETCH(int, error);
    QByteArray bytes = "\"a\",\"<A>\",\"</A>\",\"\",0,1\r\n";
    for (int i = 0; i < 2000; ++i) {
        bytes += badLine + "\r\n";
        if (i % 500 == 0)
            bytes += QStringLiteral("\"good %1\",\"<G>\",\"</G>\",\"\",0,1\r\n").arg(i).toLatin1();
    }
    Fixture f;
    f.write(bytes);
    f.ui.answers << Answer::Ignore;
    f.read();
    QCOMPARE(f.reported(), QList<int>({error}));
    const QString text = f.ui.shown[0].request.text;
    QVERIFY2(text.contains(QLocale().toString(2000) + QStringLiteral(" records")) &&
                 text.contains(QStringLiteral("lines 2, 4, 5, 6, 7, ...")),
             qPrintable(text));
    QCOMPARE(f.script.keys(), QStringList({"a", "good 0", "good 500", "good 1000", "good 1500"}));
    QVERIFY(!f.ui.ended);
}

// A record with megabytes in a field: the report's box shows the start of it, and the rest of
// the library is read.
void TestScript::aHugeValueIsShownShort() {
    const QByteArray value(20 * 1024 * 1024, 'v');
    Fixture f;
    f.write("\"a\",\"<A>\",\"</A>\",\"" + value +
            "\",0,not a version\r\n"
            "\"b\",\"<B>\",\"</B>\",\"\",0,1\r\n");
    f.ui.answers << Answer::Ignore;
    f.read();
    QCOMPARE(f.reported(), QList<int>({Err::TypeMismatch}));
    const QString box = f.ui.shown[0].request.text;
    QVERIFY2(box.size() < 4000, qPrintable(QString::number(box.size())));
    QVERIFY(box.contains(QStringLiteral("sValue:   vvvv")));
    QVERIFY(box.contains(
        QStringLiteral("(%1 characters in all)").arg(QLocale().toString(20 * 1024 * 1024))));
    // The copy on the clipboard, ready to mail, holds more of it.
    QVERIFY(f.ui.clipboard.size() > 60000 && f.ui.clipboard.size() < 100000);
    QCOMPARE(f.script.keys(), QStringList({"b"}));
}

// WriteTag adds brackets to a bare tag ("b" becomes "<B>", "/b" becomes "</B>") and keeps that
// change in the definition, so a second write gives the same line. An empty start tag stays empty.
// Tags that already have brackets, like "<!-- ", are written as they stand.
void TestScript::writeTagBracketsBareTagsOnce() {
    ScriptedServices ui;
    clsScript script;
    clsHtmlTag &bare = script.AddHtmlTag(QStringLiteral("b"));
    bare.setStartTag(QStringLiteral("b"));
    bare.setEndTag(QStringLiteral("/b"));
    clsHtmlTag &noStart = script.AddHtmlTag(QStringLiteral("Close"));
    noStart.setEndTag(QStringLiteral("/p"));
    script.Add(QStringLiteral("Loaded"), QStringLiteral("<!-- "), QStringLiteral(" -->"),
               QStringLiteral("v"), -3, 4);

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    for (const QString &key : script.keys())
        script.HtmlTags(key).WriteTag(out, ui);
    bare.WriteTag(out, ui); // a second time: already bracketed
    QCOMPARE(out.data(), QByteArray("\"B\",\"<B>\",\"</B>\",\"\",0,0\r\n"
                                    "\"CLOSE\",\"\",\"</P>\",\"\",0,0\r\n"
                                    "\"LOADED\",\"<!-- \",\" -->\",\"v\",-3,4\r\n"
                                    "\"B\",\"<B>\",\"</B>\",\"\",0,0\r\n"));
    QCOMPARE(bare.EndTag(), QStringLiteral("</B>"));
    QCOMPARE(noStart.StartTag(), QString());
    QVERIFY(ui.shown.isEmpty());
    // Writing a single tag never switches to the busy pointer.
    QCOMPARE(ui.eventRuns, 0); // no busy pointer
}

// A double quote in a field cannot be written inside a quoted field and read back, so the record
// is refused as "52: Bad record" and nothing is written.
void TestScript::writeTagRefusesWhatCannotBeRead() {
    ScriptedServices ui;
    clsHtmlTag tag;
    tag.setIndexKey(QStringLiteral("q"));
    tag.setValue(QStringLiteral("say \"hi\""));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    ui.answers << Answer::Ignore;
    tag.WriteTag(out, ui);
    QCOMPARE(ui.shown.size(), 1);
    QCOMPARE(ui.shown[0].request.title, QStringLiteral("WriteTag"));
    QCOMPARE(ui.shown[0].request.buttons, Buttons::AbortRetryIgnore);
    QVERIFY(ui.shown[0].request.text.startsWith(QLatin1String("52: Bad record")));
    QVERIFY(out.data().isEmpty());
    QVERIFY(!ui.clipboardWritten);

    // A device that is not open for writing.
    tag.setValue(QStringLiteral("fine"));
    QBuffer closed;
    ui.answers << Answer::Retry << Answer::Ignore;
    // A QBuffer that is not open fails as 68. The Retry fails again, so the history reaches three
    // reports, all under WriteTag.
    tag.WriteTag(closed, ui);
    QCOMPARE(ui.titles(), QStringList({"WriteTag", "WriteTag", "WriteTag"}));
    QVERIFY(ui.shown[1].request.text.startsWith(QLatin1String("68: ")));
}

// Only the listed keys are written, in list order. Empty entries are skipped, and "two" finds
// "Two" because lookup ignores case. The old contents are replaced completely.
void TestScript::writeScriptWritesListedTagsInOrder() {
    QTemporaryDir dir;
    ScriptedServices ui;
    clsScript script;
    script.Add(QStringLiteral("one"), QStringLiteral("<P>"), QStringLiteral("</P>"), {}, 1, 1);
    script.Add(QStringLiteral("Two"), QStringLiteral("<I>"), QStringLiteral("</I>"),
               QStringLiteral("é"), 2, 2);
    script.Add(QStringLiteral("three"), QStringLiteral("<B>"), {}, {}, 3, 3);
    writeFile(clsScript::fileName(dir.path()), "old contents");
    script.WriteScript(ui, {"three", "", "two", ""}, dir.path());
    QCOMPARE(readFile(clsScript::fileName(dir.path())),
             QByteArray("\"THREE\",\"<B>\",\"\",\"\",3,3\r\n"
                        "\"TWO\",\"<I>\",\"</I>\",\"\xc3\xa9\",2,2\r\n"));
    QVERIFY(ui.shown.isEmpty());
}

// An unknown key throws before the old file is touched, and no other file is left in the folder. A
// folder that does not exist throws PathFileAccess.
void TestScript::writeScriptWithAnUnknownEntryKeepsTheOldFile() {
    QTemporaryDir dir;
    ScriptedServices ui;
    clsScript script;
    script.Add(QStringLiteral("one"), QStringLiteral("<P>"), QStringLiteral("</P>"), {}, 1, 1);
    writeFile(clsScript::fileName(dir.path()), "old contents");
    QCOMPARE(failureNumber([&] {
                 script.WriteScript(ui, {"one", "missing"}, dir.path());
             }),
             Err::KeyNotFound);
    QCOMPARE(readFile(clsScript::fileName(dir.path())), QByteArray("old contents"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"TVLK1"}));

    QCOMPARE(failureNumber([&] {
                 script.WriteScript(ui, {"one"}, dir.path() + QStringLiteral("/no/such/folder"));
             }),
             Err::PathFileAccess);
}

// The sample covers the smallest and largest colour and version, a value with a comma and single
// quotes inside its quotes, and UTF-8 text. It is read and written back byte for byte.
void TestScript::writeThenReadGivesTheSameLibrary() {
    // The written form: a record holds the upper-case key of its tag.
    const QByteArray original = "\"BOLD\",\"<B>\",\"</B>\",\"\",0,1\r\n"
                                "\"HIDDEN TEXT\",\"<!-- \",\" -->\",\"\",0,1\r\n"
                                "\"META NAME\",\"<META NAME=\",\"\",\"a CONTENT='x, y'>\",-1,-1\r\n"
                                "\"\xc3\x9c"
                                "BER\",\"<SPAN>\",\"</SPAN>\",\"\xc3\xa9\",16777215,32767\r\n"
                                "\"EMPTY\",\"\",\"\",\"\",-2147483648,-32768\r\n";
    Fixture first;
    first.write(original);
    first.read();
    QVERIFY(first.ui.shown.isEmpty());
    QCOMPARE(first.script.count(), 5);

    Fixture second;
    first.script.WriteScript(first.ui, first.list, second.dir.path());
    QCOMPARE(readFile(clsScript::fileName(second.dir.path())), original);
    second.read();
    QVERIFY(second.ui.shown.isEmpty());
    QCOMPARE(second.list, first.list);
    QCOMPARE(second.script.keys(), first.script.keys());
    QCOMPARE(records(second.script), records(first.script));

    // Writing twice changes nothing: loaded tags are not bracketed again.
    Fixture third;
    first.script.WriteScript(first.ui, first.list, third.dir.path());
    QCOMPARE(readFile(clsScript::fileName(third.dir.path())), original);

    // A key read as Bold is written as its tag's key BOLD, and is found as before.
    Fixture mixed;
    mixed.write("\"Bold\",\"<b>\",\"</b>\",\"\",0,1\r\n");
    mixed.read();
    Fixture mixedBack;
    mixed.script.WriteScript(mixed.ui, mixed.list, mixedBack.dir.path());
    QCOMPARE(readFile(clsScript::fileName(mixedBack.dir.path())),
             QByteArray("\"BOLD\",\"<B>\",\"</B>\",\"\",0,1\r\n"));
    mixedBack.read();
    QCOMPARE(records(mixedBack.script), records(mixed.script));
    QVERIFY(mixedBack.script.contains(QStringLiteral("bold")));

    // A library built by hand reads back as it stands after writing.
    clsScript built;
    clsHtmlTag &b = built.AddHtmlTag(QStringLiteral("Strong"));
    b.setStartTag(QStringLiteral("strong"));
    b.setEndTag(QStringLiteral("/strong"));
    b.setValue(QStringLiteral("Keep"));
    b.setColor(9);
    Fixture fourth;
    built.WriteScript(fourth.ui, built.keys(), fourth.dir.path());
    fourth.read();
    QCOMPARE(records(fourth.script), records(built));
    QCOMPARE(fourth.script.HtmlTags(QStringLiteral("strong")).StartTag(),
             QStringLiteral("<STRONG>"));
}

QTEST_GUILESS_MAIN(TestScript)
#include "tst_script.moc"
