// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a page again in another encoding, saving it in another one or with other line ends,
// and printing it, through the real main window and its menus.
#include "app/frmmain.h"
#include "core/shell/appcontext.h"
#include "mainwindowfixture.h"

#include <QApplication>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

class TestEncodingCommands : public MainWindowFixture {
    Q_OBJECT
private slots:
    // Each test gets a new main window, and it is torn down again after the test.
    void init() { startUp(); }
    void cleanup() { tearDown(); }
    void chosenByHand_data();
    void chosenByHand();
    void aCharacterTheSetCannotHoldIsRefused();
    void reopeningAChangedPageAsksFirst();
    void printsToPdf();

private:
    // Chooses entry of the File menu's submenu as the user does.
    void choose(const char *submenu, const QString &entry) {
        QMenu *menu = commands().menu(QLatin1String(submenu));
        // Emitting aboutToShow lets the submenu build its entries before one is looked up by its
        // object name, which is the entry text.
        emit menu->aboutToShow();
        QAction *found = menu->findChild<QAction *>(entry);
        QVERIFY2(found && found->isEnabled(), qPrintable(entry));
        found->trigger();
    }
};

void TestEncodingCommands::chosenByHand_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("text"); // in the editor after the choice
    QTest::addColumn<QByteArray>("saved");
    // Saving adds a final line end. Here 2 bytes of byte-order mark plus 6 characters at 2 bytes
    // each give 14 bytes.
    QTest::newRow("save as UTF-16LE") << QByteArray("a\r\nb") << "saveEncodingMenu"
                                      << "UTF-16LE" << QStringLiteral("a\r\nb")
                                      << QByteArray("\xff\xfe"
                                                    "a\0\r\0\n\0b\0\r\0\n\0",
                                                    14);
    QTest::newRow("save as UTF-8 BOM")
        << QByteArray("x") << "saveEncodingMenu"
        << "UTF-8 BOM" << QStringLiteral("x") << QByteArray("\xef\xbb\xbfx\r\n");
    // The two UTF-8 bytes of é in the file are read as one character and saved as a single byte.
    QTest::newRow("save as Windows-1252")
        << QByteArray("caf\xc3\xa9") << "saveEncodingMenu"
        << "Windows-1252" << QStringLiteral("café") << QByteArray("caf\xe9\r\n");
    // The editor always shows CRLF; the choice sets only what is written. Mixed "\r\n" and "\n"
    // both become LF, and so does the added final line end.
    QTest::newRow("line ends LF") << QByteArray("a\r\nb\nc") << "lineEndsMenu"
                                  << "LF" << QStringLiteral("a\r\nb\r\nc")
                                  << QByteArray("a\nb\nc\n");
    QTest::newRow("line ends CR") << QByteArray("a\nb") << "lineEndsMenu"
                                  << "CR" << QStringLiteral("a\r\nb") << QByteArray("a\rb\r");
    // Reading again decodes the same bytes under the chosen set, and the next save writes that set
    // back, adding only the final line end.
    QTest::newRow("reopen as KOI8-R")
        << QByteArray("\xf0\xd2\xc9\xd7\xc5\xd4") << "reopenEncodingMenu"
        << "KOI8-R" << QStringLiteral("Привет") << QByteArray("\xf0\xd2\xc9\xd7\xc5\xd4\r\n");
    QTest::newRow("reopen as UTF-16LE")
        << QByteArray("h\0i\0", 4) << "reopenEncodingMenu"
        << "UTF-16LE" << QStringLiteral("hi") << QByteArray("h\0i\0\r\0\n\0", 8);
}

void TestEncodingCommands::chosenByHand() {
    QFETCH(QByteArray, before);
    QFETCH(QString, submenu);
    QFETCH(QString, choice);
    const QString page = write(QStringLiteral("page.html"), before);
    frmEditor *window = documents().OpenFile(page);
    QVERIFY(window);
    choose(qPrintable(submenu), choice);
    QTEST(window->txtEditor()->Text(), "text");
    // Reading again leaves the page unchanged on disk, so only the save and line-end choices mark
    // it dirty.
    QCOMPARE(window->IsDirty, submenu != QLatin1String("reopenEncodingMenu"));
    // The status bar names what the next save writes.
    if (submenu != QLatin1String("lineEndsMenu"))
        QCOMPARE(m_window->findChild<QWidget *>(QStringLiteral("encodingLabel"))->property("text"),
                 choice);
    trigger("mnuFSave");
    QTEST(bytesOf(page), "saved");
}

void TestEncodingCommands::aCharacterTheSetCannotHoldIsRefused() {
    const QString page = write(QStringLiteral("page.html"), "ok\nprice: 5 \xe2\x82\xac\n");
    frmEditor *window = documents().OpenFile(page);
    m_ui->answers << Answer::OK;
    choose("saveEncodingMenu", QStringLiteral("ISO-8859-2"));
    QVERIFY2(lastMessage().contains(QStringLiteral("line 2")), qPrintable(lastMessage()));
    QVERIFY(lastMessage().contains(QStringLiteral("U+20AC")));
    // A refused choice leaves the page clean and the save encoding at UTF-8.
    QVERIFY(!window->IsDirty);
    QCOMPARE(window->format.encoding, PageFormat::Encoding::Utf8);
}

void TestEncodingCommands::reopeningAChangedPageAsksFirst() {
    const QString page = write(QStringLiteral("page.html"), "caf\xe9");
    frmEditor *window = documents().OpenFile(page);
    window->txtEditor()->setText(QStringLiteral("mine"));
    // No keeps the unsaved edits, and the page is not read again; Yes, below, drops them and
    // decodes the file afresh.
    m_ui->answers << Answer::No;
    choose("reopenEncodingMenu", QStringLiteral("ISO-8859-15"));
    QCOMPARE(window->txtEditor()->Text(), QStringLiteral("mine"));
    m_ui->answers << Answer::Yes;
    choose("reopenEncodingMenu", QStringLiteral("ISO-8859-15"));
    QCOMPARE(window->txtEditor()->Text(), QStringLiteral("café"));
    QVERIFY(!window->IsDirty);
    // Bytes that are no characters in the set chosen: refused, the page as it was.
    m_ui->answers << Answer::OK;
    // The file holds é as one byte, which is not valid UTF-8.
    choose("reopenEncodingMenu", QStringLiteral("UTF-8"));
    QVERIFY(lastMessage().contains(QStringLiteral("cannot be read as UTF-8")));
    QCOMPARE(window->txtEditor()->Text(), QStringLiteral("café"));
}

void TestEncodingCommands::printsToPdf() {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QStringList lines;
    // 150 lines are enough to fill more than one printed sheet.
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("<P>line %1 of the page</P>").arg(i);
    const QString page =
        write(QStringLiteral("printed.html"), lines.join(QLatin1Char('\n')).toUtf8());
    documents().OpenFile(page);
    const QString pdf = path(QStringLiteral("printed.pdf"));
    // The print dialog is not shown. This handler points its printer at a PDF file and accepts, as
    // the user pressing Print would.
    m_ui->dialogs << [&](QDialog &dialog) {
        auto &print = static_cast<QPrintDialog &>(dialog);
        print.printer()->setOutputFormat(QPrinter::PdfFormat);
        print.printer()->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    };
    trigger("printAction");
    QProcess text;
    // -layout keeps each printed line on one line of text, and "-" sends the text to standard
    // output.
    text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(printed.contains(QStringLiteral("<P>line 1 of the page</P>")),
             qPrintable(printed.left(500)));
    QVERIFY(printed.contains(QStringLiteral("<P>line 150 of the page</P>")));
    QVERIFY(printed.contains(QStringLiteral("150")));          // its line number
    QVERIFY(printed.contains(QStringLiteral("printed.html"))); // the page's name above
    QVERIFY(printed.contains(QStringLiteral("Page 1 of ")));
    QVERIFY(printed.contains(QStringLiteral("Page 2 of "))); // 150 lines take sheets
}

// A full QApplication is needed for the main window and its menus.
QTEST_MAIN(TestEncodingCommands)
#include "tst_encodingcommands.moc"
