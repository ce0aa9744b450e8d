// SPDX-License-Identifier: GPL-3.0-or-later
// Quick Start driven through its widgets: what it starts with, the colour panels and the
// sample link, and the page skeleton it writes into the active document.
#include "core/dialogs/filters.h"
#include "core/shell/appcontext.h"
#include "core/shell/commondialog.h"
#include "core/shell/options.h"
#include "core/tags/markup.h"
#include "dialogfixture.h"
#include "dialogs/colorpanel.h"
#include "dialogs/frmquickstart.h"
#include "shell/colorvalue.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>

// Runs before each test function, as cleanup runs after each, so every test gets the fixture fresh
// from open() and finishes with close().
class TestQuickStart : public DialogFixture {
    Q_OBJECT
private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void startsUntouched();
    void writesTheSkeleton_data();
    void writesTheSkeleton();
    void replacesTheSelectionAndUndoesAsOne();
    void colourPanels();
    void sampleLinkCycleGoesOnAcrossOpenings();
    void html5Skeleton();
    void pageNeverSavedQuotesTheBareName();
    void backgroundImageDialog();
    void cancelWritesNothing();
    void noDocumentIsReported();

private:
    // Finds the colour panel named cmdColor(i); here 0 is the background, 1 the text, 2 the link
    // and 3 the visited link, the order of the labels and of BGCOLOR, TEXT, LINK and VLINK in the
    // body tag.
    static ColorPanel *panel(const QDialog &d, int i) {
        return widget<ColorPanel>(d, QStringLiteral("cmdColor(%1)").arg(i));
    }
    // Reads the label's WindowText colour and converts it with valueFromColor, so it compares
    // directly with the quint32 values that the panels show.
    static quint32 textColor(const QDialog &d, const char *label) {
        return valueFromColor(
            widget<QLabel>(d, QLatin1String(label))->palette().color(QPalette::WindowText));
    }
    // Counts lines from 1, split on CRLF; value() returns an empty string past the end, so a text
    // that is too short fails the compare and does not crash.
    static QString line(const QString &text, int n) {
        return text.split(QStringLiteral("\r\n")).value(n - 1);
    }
};

void TestQuickStart::startsUntouched() {
    newDocument();
    user([](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Quick Start"));
        QVERIFY(d.isModal());
        // With no close button, Cancel or OK is the only way out, so every script here ends with
        // one of them.
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint)); // only its two buttons close it
        QVERIFY(widget<QLineEdit>(d, QStringLiteral("txtTitle"))->text().isEmpty());
        QVERIFY(widget<QLineEdit>(d, QStringLiteral("txtBackgroundImage"))->text().isEmpty());
        auto *both = widget<QCheckBox>(d, QStringLiteral("chkShowBoth"));
        QCOMPARE(both->text(), QStringLiteral("Use both background image and background color"));
        QVERIFY(!both->isChecked());
        const QStringList labels = {
            QStringLiteral("&Title:"),      QStringLiteral("Background"),
            QStringLiteral("Text"),         QStringLiteral("Link"),
            QStringLiteral("Visited Link"), QStringLiteral("&Background Image")};
        for (int i = 0; i < labels.size(); ++i)
            QCOMPARE(widget<QLabel>(d, QStringLiteral("Label%1").arg(i + 1))->text(), labels[i]);
        // The shown value and the tag hold the same colour with their bytes in opposite order:
        // shown 0x00FF0000 goes with the tag #0000FF, and 0x00800080 reads the same both ways.
        const quint32 shown[] = {0x00FFFFFFu, 0x00000000u, 0x00FF0000u, 0x00800080u};
        const char *tags[] = {"#FFFFFF", "#000000", "#0000FF", "#800080"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(panel(d, i)->shownColor(), shown[i]);
            QCOMPARE(valueFromColor(panel(d, i)->palette().color(QPalette::Window)), shown[i]);
            QCOMPARE(panel(d, i)->tag(), QLatin1String(tags[i]));
            QCOMPARE(panel(d, i)->frameShadow(), QFrame::Raised);
        }
        QCOMPARE(widget<QLabel>(d, QStringLiteral("lblText"))->text(),
                 QStringLiteral("This is what your text will look like!"));
        QCOMPARE(widget<QLabel>(d, QStringLiteral("lblLink"))->text(),
                 QStringLiteral("http://This what your links and          visited links will "
                                "look like!"));
        // The sample link starts in the link colour; the visited colour appears only on the
        // timer's cycle (see sampleLinkCycleGoesOnAcrossOpenings).
        QCOMPARE(textColor(d, "lblLink"), 0x00FF0000u);
        QCOMPARE(textColor(d, "lblText"), 0x00000000u);
        // This timer drives the sample link's colour cycle, one step each 500 ms.
        auto *timer = widget<QTimer>(d, QStringLiteral("Timer1"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);
        QCOMPARE(widget<QPushButton>(d, QStringLiteral("cmdOk"))->text(), QStringLiteral("&Cool"));
        QCOMPARE(widget<QPushButton>(d, QStringLiteral("cmdCancel"))->text(),
                 QStringLiteral("&No Way"));
        click(d, QStringLiteral("cmdCancel"));
    });
    // The script is queued by user() before this call, because quickStart() runs the dialog
    // modally and the script has to be waiting when it opens.
    m_dialogs->quickStart();
    // After Cancel, m_ui->dialogs is empty.
    QCOMPARE(m_ui->dialogs.size(), 0);
}

// Each row gives the inputs and the expected seventh line. BGCOLOR is left out when an image is
// chosen and chkShowBoth is unchecked. BACKGROUND always comes last.
void TestQuickStart::writesTheSkeleton_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("image"); // in the page's folder; "" for none
    QTest::addColumn<bool>("both");
    // The queued colour 0x000000FF ends up as #FF0000 in the tag, the byte swap described above.
    QTest::addColumn<int>("pick"); // a panel given pure red (0x000000FF), or -1
    QTest::addColumn<QString>("body");
    QTest::newRow("untouched") << ""
                               << "" << false << -1
                               << "<BODY BGCOLOR=#FFFFFF TEXT=#000000 LINK=#0000FF VLINK=#800080>";
    QTest::newRow("image") << "Home"
                           << "images/bg.gif" << false << -1
                           << "<BODY TEXT=#000000 LINK=#0000FF VLINK=#800080 "
                              "BACKGROUND=images/bg.gif>";
    // A blank would end the value; a picture elsewhere is found from the page's folder.
    QTest::newRow("image with a blank") << "Home"
                                        << "far away.jpg" << false << -1
                                        << "<BODY TEXT=#000000 LINK=#0000FF VLINK=#800080 "
                                           "BACKGROUND=far%20away.jpg>";
    QTest::newRow("image in another folder") << "Home"
                                             << "../art/bg.gif" << false << -1
                                             << "<BODY TEXT=#000000 LINK=#0000FF VLINK=#800080 "
                                                "BACKGROUND=../art/bg.gif>";
    QTest::newRow("image and colour") << "Home"
                                      << "bg.gif" << true << -1
                                      << "<BODY BGCOLOR=#FFFFFF TEXT=#000000 LINK=#0000FF "
                                         "VLINK=#800080 BACKGROUND=bg.gif>";
    // With both checked but no image, BGCOLOR stays and an empty BACKGROUND= is still written.
    QTest::newRow("both without image")
        << ""
        << "" << true << -1
        << "<BODY BGCOLOR=#FFFFFF TEXT=#000000 LINK=#0000FF VLINK=#800080 BACKGROUND=>";
    QTest::newRow("red links") << ""
                               << "" << false << 2
                               << "<BODY BGCOLOR=#FFFFFF TEXT=#000000 LINK=#FF0000 VLINK=#800080>";
    QTest::newRow("red page") << ""
                              << "" << false << 0
                              << "<BODY BGCOLOR=#FF0000 TEXT=#000000 LINK=#0000FF VLINK=#800080>";
    // Angle brackets, ampersands, braces and backslashes reach the TITLE line unescaped.
    QTest::newRow("title as typed") << "<b>{Tom} & \\Jerry\\</b>"
                                    << "" << false << -1
                                    << "<BODY BGCOLOR=#FFFFFF TEXT=#000000 LINK=#0000FF "
                                       "VLINK=#800080>";
}

// savedPage() gives the document a folder on disk, so the image path can be written relative to
// it.
void TestQuickStart::writesTheSkeleton() {
    QFETCH(QString, title);
    QFETCH(QString, image);
    QFETCH(bool, both);
    QFETCH(int, pick);
    QFETCH(QString, body);
    frmEditor *doc = savedPage();
    // path() places the picture beside the saved page, so the name given in the row,
    // "../art/bg.gif" for example, is also what BACKGROUND should hold.
    if (!image.isEmpty())
        m_ui->files << path(image);
    if (pick >= 0)
        m_ui->colors << 0x000000FFu;
    user([&](QDialog &d) {
        type(d, QStringLiteral("txtTitle"), title);
        if (!image.isEmpty())
            browse(d, QStringLiteral("tooOpen"));
        if (both)
            click(d, QStringLiteral("chkShowBoth"));
        // One click on the panel takes the single queued colour from m_ui->colors.
        if (pick >= 0)
            QTest::mouseClick(panel(d, pick), Qt::LeftButton);
        click(d, QStringLiteral("cmdOk"));
    });
    m_dialogs->quickStart();
    const QString text = doc->txtEditor()->Text();
    QCOMPARE(line(text, 5), QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>"));
    QCOMPARE(line(text, 7), body);
    // Twelve CRLFs make thirteen lines with no break after </BODY>, so the skeleton adds no
    // trailing line end.
    QCOMPARE(text.count(QStringLiteral("\r\n")), 12);
    // A picture inside the page's folder brings no message box.
    QVERIFY(m_ui->shown.isEmpty());
}

// With the Html5 style, tags are lower case, attribute values are quoted, and a doctype and a meta
// charset line are added. The five characters "[old]" start out selected and are replaced.
void TestQuickStart::html5Skeleton() {
    setMarkupStyle(m_context->options, MarkupStyle::Html5);
    frmEditor *doc = savedPage(QStringLiteral("[old]"), 0, 5);
    // The blank and the ampersand in the name are percent-encoded in the background value as %20
    // and %26.
    m_ui->files << path(QStringLiteral("images/sky & sea.png"));
    user([&](QDialog &d) {
        type(d, QStringLiteral("txtTitle"), QStringLiteral("Home"));
        browse(d, QStringLiteral("tooOpen"));
        click(d, QStringLiteral("cmdOk"));
    });
    m_dialogs->quickStart();
    const QString blanks(7, QLatin1Char(' '));
    const QStringList expected = {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html>"),
        QStringLiteral("<!-- Created with the Tollivane --> "),
        QStringLiteral("<!--") + blanks + QStringLiteral("http://tollivane.example.com/") + blanks +
            QStringLiteral("--> "),
        QStringLiteral("<head>"),
        QStringLiteral("<meta charset=\"utf-8\">"),
        QStringLiteral("<title>Home</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body text=\"#000000\" link=\"#0000FF\" vlink=\"#800080\" "
                       "background=\"images/sky%20%26%20sea.png\">"),
        QString(),
        QString(),
        QString(),
        QString(),
        QString(),
        QStringLiteral("</body>"),
        QStringLiteral("</html>")};
    PageEditor *editor = doc->txtEditor();
    QCOMPARE(editor->Text().split(QStringLiteral("\r\n")), expected);
    // The caret in the middle of the body, at the start of the twelfth line.
    QCOMPARE(editor->Text().left(editor->SelStart()).count(QStringLiteral("\r\n")), 11);
    QVERIFY(editor->Text().left(editor->SelStart()).endsWith(QStringLiteral("\r\n")));
}

// newDocument() has never been saved, so there is no folder to make the picture's path relative
// to.
void TestQuickStart::pageNeverSavedQuotesTheBareName() {
    frmEditor *doc = newDocument();
    // Counts the workspace's notice signals; exactly one should carry the explanation.
    QSignalSpy notices(&workspace(), &Workspace::notice);
    m_ui->files << QStringLiteral("/pictures/far away.jpg");
    user([&](QDialog &d) {
        browse(d, QStringLiteral("tooOpen"));
        click(d, QStringLiteral("cmdOk"));
    });
    m_dialogs->quickStart();
    // No folder to be relative to: the name, as ever, but quoted, and the user is told why.
    QCOMPARE(line(doc->txtEditor()->Text(), 7),
             QStringLiteral("<BODY TEXT=#000000 LINK=#0000FF VLINK=#800080 "
                            "BACKGROUND=\"far away.jpg\">"));
    QCOMPARE(notices.size(), 1);
    QVERIFY(notices[0][0].toString().contains(QStringLiteral("not been saved")));
}

// The document starts as "before[old]after" with the five characters "[old]" selected from offset
// 6.
void TestQuickStart::replacesTheSelectionAndUndoesAsOne() {
    frmEditor *doc = newDocument(QStringLiteral("before[old]after"), 6, 5);
    user([](QDialog &d) {
        type(d, QStringLiteral("txtTitle"), QStringLiteral("T"));
        click(d, QStringLiteral("cmdOk"));
    });
    m_dialogs->quickStart();
    PageEditor *editor = doc->txtEditor();
    const QString blanks(7, QLatin1Char(' '));
    const QString expected =
        QStringLiteral("before<HTML>\r\n<!-- Created with the Tollivane --> \r\n<!--") + blanks +
        QStringLiteral("http://tollivane.example.com/") + blanks +
        QStringLiteral("--> \r\n<HEAD>\r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n"
                       "<BODY BGCOLOR=#FFFFFF TEXT=#000000 LINK=#0000FF VLINK=#800080>\r\n"
                       "\r\n\r\n\r\n\r\n\r\n</BODY>after");
    QCOMPARE(editor->Text(), expected);
    // The caret at the start of line 10, nothing selected.
    QCOMPARE(editor->SelStart(), int(expected.indexOf(QStringLiteral("</BODY>"))) - 6);
    QCOMPARE(editor->textCursor().blockNumber(), 9);
    QVERIFY(!editor->textCursor().hasSelection());
    QVERIFY(doc->IsDirty);
    // A single undo brings back the whole original text, so inserting the skeleton is one undo
    // step.
    editor->undo();
    QCOMPARE(editor->Text(), QStringLiteral("before[old]after"));
}

void TestQuickStart::colourPanels() {
    newDocument();
    // The first entry cancels the first colour dialog; the other four answer the four panels in
    // order.
    m_ui->colors << std::nullopt << 0x00123456u << 0x00654321u << 0x0000FF00u << 0x00ABCDEFu;
    user([&](QDialog &d) {
        ColorPanel *link = panel(d, 2);
        // Pressed it looks inset, let go raised again.
        QTest::mousePress(link, Qt::LeftButton);
        QCOMPARE(link->frameShadow(), QFrame::Sunken);
        QTest::mouseRelease(link, Qt::LeftButton); // the click: Cancel in the colour dialog
        QCOMPARE(link->frameShadow(), QFrame::Raised);
        QCOMPARE(link->shownColor(), 0x00FF0000u);
        QCOMPARE(link->tag(), QStringLiteral("#0000FF"));
        QCOMPARE(textColor(d, "lblLink"), 0x00FF0000u);

        // These four clicks use the remaining queued colours in panel order, 0 to 3.
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(panel(d, i), Qt::LeftButton);
        const quint32 picked[] = {0x00123456u, 0x00654321u, 0x0000FF00u, 0x00ABCDEFu};
        // The tags swap the bytes of the picked values: 0x00123456 gives #563412 and 0x00ABCDEF
        // gives #EFCDAB.
        const char *tags[] = {"#563412", "#214365", "#00FF00", "#EFCDAB"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(panel(d, i)->shownColor(), picked[i]);
            QCOMPARE(panel(d, i)->tag(), QLatin1String(tags[i]));
        }
        // Each preview at once, but the visited colour waits for the sample link's cycle.
        QCOMPARE(valueFromColor(widget<QLabel>(d, QStringLiteral("lblBackground"))
                                    ->palette()
                                    .color(QPalette::Window)),
                 0x00123456u);
        QCOMPARE(textColor(d, "lblText"), 0x00654321u);
        QCOMPARE(textColor(d, "lblLink"), 0x0000FF00u);
        click(d, QStringLiteral("cmdCancel"));
    });
    m_dialogs->quickStart();
    QVERIFY(m_ui->shown.isEmpty()); // the cancelled colour dialog said nothing
    // Every queued colour was used, so exactly five colour dialogs opened.
    QVERIFY(m_ui->colors.isEmpty());
}

// The cycle's position is kept from one opening of the dialog to the next, and a new dialog still
// starts in the link colour.
void TestQuickStart::sampleLinkCycleGoesOnAcrossOpenings() {
    newDocument();
    const quint32 link = 0x00FF0000u;
    const quint32 visited = 0x00800080u;
    QList<quint32> seen;
    auto tick = [&](QDialog &d, int times) {
        for (int i = 0; i < times; ++i) {
            // Calls the timer slot directly, so each tick is one step with no 500 ms wait.
            static_cast<frmQuickStart &>(d).Timer1_Timer();
            seen << textColor(d, "lblLink");
        }
    };
    user([&](QDialog &d) {
        // Wherever an earlier opening left the cycle, it shows the visited colour within five
        // ticks; from there it runs four ticks of the link colour, then one visited.
        for (int i = 0; i < 5 && (seen.isEmpty() || seen.last() != visited); ++i)
            tick(d, 1);
        QCOMPARE(seen.last(), visited);
        // From here, seen holds only the ticks after the visited one: two in this opening and
        // eight in the next.
        seen.clear();
        tick(d, 2);
        click(d, QStringLiteral("cmdCancel"));
    });
    m_dialogs->quickStart();
    user([&](QDialog &d) {
        QCOMPARE(textColor(d, "lblLink"), link); // the start colour until the first tick
        tick(d, 8);
        click(d, QStringLiteral("cmdCancel"));
    });
    m_dialogs->quickStart();
    // The first opening's two link ticks and the next opening's first two make the four link ticks
    // of one cycle, so the visited colour comes third in the second opening.
    QCOMPARE(seen,
             (QList<quint32>{link, link, link, link, visited, link, link, link, link, visited}));
}

void TestQuickStart::backgroundImageDialog() {
    newDocument();
    // Leftovers in the shared common dialog, which the Browse request must not reuse.
    m_context->dlgCommon.DialogTitle = QStringLiteral("left by the last use");
    m_context->dlgCommon.FileName = QStringLiteral("/old/name.gif");
    // The first browse chooses sky.png and the second is cancelled.
    m_ui->files << QStringLiteral("/pictures/sky.png") << std::nullopt;
    user([](QDialog &d) {
        browse(d, QStringLiteral("tooOpen"));
        browse(d, QStringLiteral("tooOpen")); // cancelled: the box keeps its path
        QCOMPARE(widget<QLineEdit>(d, QStringLiteral("txtBackgroundImage"))->text(),
                 QStringLiteral("/pictures/sky.png"));
        click(d, QStringLiteral("cmdCancel"));
    });
    m_dialogs->quickStart();
    QCOMPARE(m_ui->fileRequests.size(), 2);
    const FileRequest &asked = m_ui->fileRequests.first();
    QCOMPARE(asked.title, QStringLiteral("Select Background Image")); // its own, not the last

    QVERIFY(asked.fileName.isEmpty());
    QCOMPARE(asked.folder, QDir::homePath()); // a new page, and no folder chosen yet
    // The second request opens in the folder of the picture chosen last.
    QCOMPARE(m_ui->fileRequests[1].folder, QStringLiteral("/pictures")); // the last chosen
    QCOMPARE(asked.nameFilters, nameFiltersFromFilter(imageFilter()));
    for (const char *pattern : {"*.gif", "*.jpg", "*.png", "*.svg", "*.webp", "*.avif"})
        QVERIFY(asked.nameFilters[0].contains(QLatin1String(pattern)));
    QVERIFY(m_ui->shown.isEmpty()); // Cancel says nothing
}

// A title typed before Cancel is thrown away: the document stays empty and unchanged.
void TestQuickStart::cancelWritesNothing() {
    frmEditor *doc = newDocument();
    user([](QDialog &d) {
        type(d, QStringLiteral("txtTitle"), QStringLiteral("Home"));
        click(d, QStringLiteral("cmdCancel"));
    });
    m_dialogs->quickStart();
    QVERIFY(doc->txtEditor()->Text().isEmpty());
    QVERIFY(!doc->IsDirty);
}

// No document is open. The Ignore answers the error report that OK brings up.
void TestQuickStart::noDocumentIsReported() {
    m_ui->answers << Answer::Ignore;
    int result = -1;
    bool visible = true;
    user([&](QDialog &d) {
        click(d, QStringLiteral("cmdOk"));
        // Read inside the script, right after the click, while the dialog is still there to ask.
        result = d.result();
        visible = d.isVisible();
    });
    m_dialogs->quickStart();
    QCOMPARE(m_ui->shown.size(), 1);
    QCOMPARE(reportedProcedure(), QStringLiteral("QuickStart"));
    QCOMPARE(result, int(QDialog::Accepted)); // closed all the same
    QVERIFY(!visible);
}

QTEST_MAIN(TestQuickStart)
#include "tst_quickstart.moc"
