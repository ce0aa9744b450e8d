// SPDX-License-Identifier: GPL-3.0-or-later
// Pages in every encoding through the real main window: opened from the Open dialog, shown
// as the characters they hold, their encoding and line ends on the status bar, typed into and
// saved with every other byte as it was.
#include "encodedbytes.h"
#include "keyboard.h"
#include "mainwindowfixture.h"

#include "documents/documentarea.h"

#include <QLabel>

// Each test begins from the fixture's startUp(), with no page open.
class TestPageEncodings : public MainWindowFixture {
    Q_OBJECT
private slots:
    void init() { startUp(); }
    void cleanup() { tearDown(); }
    void pagesShowAndKeepTheirEncoding_data();
    void pagesShowAndKeepTheirEncoding();
    void statusBarFollowsTheActivePage();

private:
    // A missing or hidden label reads as "<hidden>", so every check is a single string comparison.
    QString status(const char *name) const {
        const auto *label = m_window->findChild<QLabel *>(QLatin1String(name));
        return label && label->isVisible() ? label->text() : QStringLiteral("<hidden>");
    }
    // Typed as a keyboard types them, into the widget with the keyboard focus, any letter
    // (keyClicks knows only ASCII).
    static void type(const QString &text) {
        // One key event is sent per code point, its text the whole character, so a character
        // outside the basic plane goes as one event.
        for (const char32_t c : text.toUcs4())
            QTest::sendKeyEvent(QTest::Click, Keyboard::focus(), Qt::Key_unknown,
                                QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
    // The path is queued as the Open dialog's answer, and the opened page is expected to become
    // the active one.
    frmEditor *openByDialog(const QString &page) {
        m_ui->files << page;
        trigger("mnuFOpen");
        return documents().active();
    }
};

// Each row opens the bytes, types at the caret (which opening leaves at the start of the page),
// saves, and expects the bytes read back. Where a page ends without a line break, saving adds one
// in the page's own style: CR LF for the UTF-16LE page, CR for the UTF-16BE one, LF for KOI8-R.
void TestPageEncodings::pagesShowAndKeepTheirEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("lineEnds");
    QTest::addColumn<QString>("shown"); // the editor's text, its breaks as CR LF
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("saved");

    // A page that already ends in a break gains no further one.
    QTest::newRow("utf-8") << QByteArray("<P>caf\xC3\xA9</P>\n") << QStringLiteral("UTF-8")
                           << QStringLiteral("LF") << QStringLiteral("<P>caf\u00E9</P>\r\n")
                           << QStringLiteral("\u20AC")
                           << QByteArray("\xE2\x82\xAC<P>caf\xC3\xA9</P>\n");
    // The byte-order mark is kept on save and is reported in the encoding name.
    QTest::newRow("utf-8 with its mark")
        << QByteArray("\xEF\xBB\xBF<P>\r\n") << QStringLiteral("UTF-8 BOM")
        << QStringLiteral("CRLF") << QStringLiteral("<P>\r\n") << QStringLiteral("x")
        << QByteArray("\xEF\xBB\xBFx<P>\r\n");
    QTest::newRow("utf-16le") << QByteArray("\xFF\xFE") +
                                     utf16le(Scripts + QStringLiteral("\r\n<P>"))
                              << QStringLiteral("UTF-16LE") << QStringLiteral("CRLF")
                              << Scripts + QStringLiteral("\r\n<P>") << QStringLiteral("\u00E9")
                              << QByteArray("\xFF\xFE") +
                                     utf16le(QStringLiteral("\u00E9") + Scripts +
                                             QStringLiteral("\r\n<P>\r\n"));
    // A lone CR shows as CR LF in the editor yet is written back as CR.
    QTest::newRow("utf-16be") << QByteArray("\xFE\xFF") + utf16be(QStringLiteral("a\rb"))
                              << QStringLiteral("UTF-16BE") << QStringLiteral("CR")
                              << QStringLiteral("a\r\nb") << QStringLiteral("x")
                              << QByteArray("\xFE\xFF") + utf16be(QStringLiteral("xa\rb\r"));
    // Nothing is typed here, so the save must give back the bytes unchanged.
    QTest::newRow("utf-32le") << QByteArray("\xFF\xFE\0\0a\0\0\0\n\0\0\0", 12)
                              << QStringLiteral("UTF-32LE") << QStringLiteral("LF")
                              << QStringLiteral("a\r\n") << QString()
                              << QByteArray("\xFF\xFE\0\0a\0\0\0\n\0\0\0", 12);
    // A page with no mark that is not UTF-8 is read as Windows-1252. A typed character the
    // encoding has is written as its byte. One it lacks is written as a numeric character
    // reference, here U+0105 as &#261; (0x105 = 261).
    QTest::newRow("windows-1252") << QByteArray("\x93Hi\x94 \x96 caf\xE9\r\n")
                                  << QStringLiteral("Windows-1252") << QStringLiteral("CRLF")
                                  << QStringLiteral("\u201CHi\u201D \u2013 caf\u00E9\r\n")
                                  << QStringLiteral("\u20AC\u0105")
                                  << QByteArray("\x80&#261;\x93Hi\x94 \x96 caf\xE9\r\n");
    // The encoding comes from the page's meta charset.
    QTest::newRow("koi8-r") << QByteArray("<meta charset=koi8-r>\n\xF0\xD2\xC9\xD7\xC5\xD4")
                            << QStringLiteral("KOI8-R") << QStringLiteral("LF")
                            << QStringLiteral("<meta charset=koi8-r>\r\n\u041F\u0440\u0438\u0432"
                                              "\u0435\u0442")
                            << QStringLiteral("\u042F")
                            << QByteArray("\xF1<meta charset=koi8-r>\n\xF0\xD2\xC9\xD7\xC5\xD4\n");
    // Here the encoding comes from an http-equiv Content-Type. U+20AC is missing from it, so it
    // becomes &#8364; (0x20AC = 8364).
    QTest::newRow("iso-8859-2")
        << QByteArray("<meta http-equiv=Content-Type content='text/html; charset=iso-8859-2'>\r"
                      "\xB1")
        << QStringLiteral("ISO-8859-2") << QStringLiteral("CR")
        << QStringLiteral("<meta http-equiv=Content-Type content='text/html; "
                          "charset=iso-8859-2'>\r\n\u0105")
        << QStringLiteral("\u20AC\u015B")
        << QByteArray("&#8364;\xB6<meta http-equiv=Content-Type content='text/html; "
                      "charset=iso-8859-2'>\r\xB1\r");
}

void TestPageEncodings::pagesShowAndKeepTheirEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QString, lineEnds);
    QFETCH(QString, shown);
    QFETCH(QString, typed);
    QFETCH(QByteArray, saved);
    // write puts the bytes in a file and returns its path.
    frmEditor *doc = openByDialog(write(QStringLiteral("page.html"), bytes));
    QVERIFY(doc);
    QCOMPARE(doc->txtEditor()->Text(), shown);
    QCOMPARE(status("encodingLabel"), encoding);
    QCOMPARE(status("lineEndsLabel"), lineEnds);
    // Opening leaves the page unchanged.
    QVERIFY(!doc->IsDirty);

    QVERIFY(Keyboard::focusIn(m_window));
    QCOMPARE(QApplication::focusWidget(), doc->txtEditor());
    type(typed);
    trigger("mnuFSave");
    // After the save the caption is the file's path, so the saved bytes are read from there.
    QCOMPARE(bytesOf(doc->caption()), saved);
    QVERIFY(!doc->IsDirty);
    QCOMPARE(status("encodingLabel"), encoding); // saving keeps it
    // No report or question was shown.
    QVERIFY(m_ui->shown.isEmpty());
}

void TestPageEncodings::statusBarFollowsTheActivePage() {
    QCOMPARE(status("encodingLabel"), QStringLiteral("<hidden>")); // no page open
    // Bytes with no mark that are not UTF-8 read as Windows-1252, here with LF lines.
    frmEditor *latin = openByDialog(write(QStringLiteral("old.html"), "caf\xE9\n"));
    frmEditor *wide = openByDialog(write(
        QStringLiteral("wide.html"), QByteArray("\xFF\xFE") + utf16le(QStringLiteral("<P>\r\n"))));
    QCOMPARE(status("encodingLabel"), QStringLiteral("UTF-16LE"));
    QCOMPARE(status("lineEndsLabel"), QStringLiteral("CRLF"));
    // Activating another page switches both labels to that page's own values.
    workspace().area()->setActiveSubWindow(latin);
    QCOMPARE(documents().active(), latin);
    QCOMPARE(status("encodingLabel"), QStringLiteral("Windows-1252"));
    QCOMPARE(status("lineEndsLabel"), QStringLiteral("LF"));
    frmEditor *fresh = fileNew();
    QVERIFY(fresh != wide);
    // A new page is UTF-8 with CR LF lines.
    QCOMPARE(status("encodingLabel"), QStringLiteral("UTF-8"));
    QCOMPARE(status("lineEndsLabel"), QStringLiteral("CRLF"));
}

QTEST_MAIN(TestPageEncodings)
#include "tst_pageencodings.moc"
