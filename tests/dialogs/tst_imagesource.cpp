// SPDX-License-Identifier: GPL-3.0-or-later
// The image source dialog driven through its widgets: the border spinner and the border
// check, the image file dialog and the tag it writes.
#include "core/dialogs/filters.h"
#include "core/shell/appcontext.h"
#include "core/shell/commondialog.h"
#include "dialogfixture.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

class TestImageSource : public DialogFixture {
    Q_OBJECT
private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void startsUntouched();
    void spinnerArrowsSetTheBorder();
    void borderCheckOnEveryChange_data();
    void borderCheckOnEveryChange();
    void typedBorderLeavesTheSpinner();
    void writesTheTag_data();
    void writesTheTag();
    void imageFileDialog();
    void noDocumentIsReported();

private:
    static QLineEdit *box(const QDialog &d, const char *name) {
        return widget<QLineEdit>(d, QLatin1String(name));
    }
    static QScrollBar *spinner(const QDialog &d) {
        return widget<QScrollBar>(d, QStringLiteral("scbBorder"));
    }
    // A click on the spinner's up (or down) arrow.
    static void arrow(const QDialog &d, bool up, int times = 1) {
        QScrollBar *bar = spinner(d);
        const QPoint at(bar->width() / 2, up ? 2 : bar->height() - 3);
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    }
};

// The dialog is asked to close with Cancel inside the steps; the checks all run while it is up,
// and only then does m_dialogs->imageSource() return.
void TestImageSource::startsUntouched() {
    user([](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Image Source"));
        QVERIFY(d.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(box(d, "txtImage")->text().isEmpty());
        QCOMPARE(box(d, "txtBorder")->text(), QStringLiteral("0"));
        QVERIFY(box(d, "txtAltText")->text().isEmpty());
        QCOMPARE(spinner(d)->minimum(), 0);
        QCOMPARE(spinner(d)->maximum(), 10);
        // The value sits at the maximum while the box reads 0, so the border is 10 minus the
        // value. Three up-arrow clicks move the value from 10 to 7, and the box then reads 3.
        QCOMPARE(spinner(d)->value(), 10);
        QCOMPARE(spinner(d)->orientation(), Qt::Vertical);
        QCOMPARE(widget<QLabel>(d, QStringLiteral("Label1"))->text(), QStringLiteral("&Image"));
        QCOMPARE(widget<QLabel>(d, QStringLiteral("Label2"))->text(),
                 QStringLiteral("&Alternative Text"));
        QCOMPARE(widget<QLabel>(d, QStringLiteral("Label3"))->text(),
                 QStringLiteral("&Border Thickness"));
        QCOMPARE(widget<QPushButton>(d, QStringLiteral("cmdOk"))->text(), QStringLiteral("&Cool"));
        QCOMPARE(widget<QPushButton>(d, QStringLiteral("cmdCancel"))->text(),
                 QStringLiteral("&No Way"));
        click(d, QStringLiteral("cmdCancel"));
    });
    m_dialogs->imageSource();
}

// Each up click raises the border by one until it reaches 10. Up and Down keys in the box step the
// same way.
void TestImageSource::spinnerArrowsSetTheBorder() {
    user([](QDialog &d) {
        arrow(d, true, 3);
        QCOMPARE(box(d, "txtBorder")->text(), QStringLiteral("3"));
        // From 3, eight more clicks would make 11. The value cannot drop below its minimum 0, so
        // the box stays at 10.
        arrow(d, true, 8);
        QCOMPARE(box(d, "txtBorder")->text(), QStringLiteral("10")); // stops at the top
        arrow(d, false);
        QCOMPARE(box(d, "txtBorder")->text(), QStringLiteral("9"));
        // Up and Down in the box work the spinner too.
        QVERIFY(Keyboard::focusOn(box(d, "txtBorder")));
        // Down lowers the border from 9 to 8, which raises the spinner's value from 1 to 2.
        Keyboard::press(Qt::Key_Down);
        QCOMPARE(box(d, "txtBorder")->text(), QStringLiteral("8"));
        Keyboard::press(Qt::Key_Up);
        QCOMPARE(box(d, "txtBorder")->text(), QStringLiteral("9"));
        click(d, QStringLiteral("cmdCancel"));
    });
    m_dialogs->imageSource();
}

// The rows describe how each text is treated. A text that is not a number resets the box to "0"
// and the spinner to 10, its bottom. A number above 10 is cut to "10" and one below 0 is raised to
// "0", and both leave the spinner at 7. A fraction stays as typed.
void TestImageSource::borderCheckOnEveryChange_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted"); // put in whole rather than key by key
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("spinner");
    QTest::newRow("12 typed") << "12" << false << "10" << 7; // "1" (a number), then "12"
    QTest::newRow("2.5") << "2.5" << false << "2.5" << 7;
    // Inserted whole, "-4" is a number below 0, so the box shows "0" while the spinner keeps 7.
    QTest::newRow("-4 pasted") << "-4" << true << "0" << 7;
    QTest::newRow("-4 typed") << "-4" << false << "04" << 10; // "-" alone is not a number
    // "a" already fails as a number, so the box falls back to "0" and the spinner to its bottom.
    QTest::newRow("letters") << "abc" << false << "0" << 10;
    // Inserting nothing over the selected "3" empties the box. The empty text counts as not a
    // number and gives "0".
    QTest::newRow("emptied") << "" << true << "0" << 10;
}

void TestImageSource::borderCheckOnEveryChange() {
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, shown);
    QFETCH(int, spinner);
    user([&](QDialog &d) {
        // Every row starts from border 3 and spinner value 7.
        arrow(d, true, 3);
        QLineEdit *border = box(d, "txtBorder");
        QVERIFY(Keyboard::focusOn(border));
        // Ctrl+A selects the "3", so the first character typed or the inserted text replaces it.
        Keyboard::press(Qt::Key_A, Qt::ControlModifier);
        // insert() puts the whole text in at once, so the check sees only the final text.
        // Keyboard::type sends one character at a time, so the check runs on each text in between.
        if (pasted)
            border->insert(typed);
        else
            Keyboard::type(typed);
        QCOMPARE(border->text(), shown);
        // The class name is needed here because the fetched int named spinner hides the static
        // member function of the same name.
        QCOMPARE(TestImageSource::spinner(d)->value(), spinner);
        click(d, QStringLiteral("cmdCancel"));
    });
    m_dialogs->imageSource();
}

// A typed border does not move the spinner. The next up click steps from the spinner's own value,
// 10 to 9, and the box then reads 1, not 5 plus one.
void TestImageSource::typedBorderLeavesTheSpinner() {
    user([](QDialog &d) {
        QLineEdit *border = box(d, "txtBorder");
        QVERIFY(Keyboard::focusOn(border));
        Keyboard::press(Qt::Key_A, Qt::ControlModifier);
        Keyboard::type(QStringLiteral("5"));
        QCOMPARE(spinner(d)->value(), 10); // still at its bottom
        arrow(d, true);
        QCOMPARE(border->text(), QStringLiteral("1"));
        click(d, QStringLiteral("cmdCancel"));
    });
    m_dialogs->imageSource();
}

// The ups column is the number of up clicks, which becomes BORDER. {root} is filled in by the test
// itself before the comparison.
void TestImageSource::writesTheTag_data() {
    QTest::addColumn<QString>("image"); // "" none, "name" in the page's folder, "/x" elsewhere
    QTest::addColumn<QString>("alt");
    QTest::addColumn<int>("ups");
    QTest::addColumn<QString>("tag");
    // An empty alternative text writes no ALT attribute at all.
    QTest::newRow("own folder") << "logo.gif"
                                << "" << 0 << "<IMG SRC=logo.gif BORDER=0>";
    QTest::newRow("below it") << "img/logo.gif"
                              << "" << 2 << "<IMG SRC=img/logo.gif BORDER=2>";
    // From another folder: the way there from the page's folder ({root}: up to "/").
    QTest::newRow("elsewhere") << "/elsewhere/logo.gif"
                               << "" << 0 << "<IMG SRC={root}elsewhere/logo.gif BORDER=0>";
    // The blank in the file name is written as %20.
    QTest::newRow("blank in the name") << "my picture.gif"
                                       << "" << 0 << "<IMG SRC=my%20picture.gif BORDER=0>";
    // The chooser is never opened here, so SRC stays empty.
    QTest::newRow("no image") << ""
                              << "" << 1 << "<IMG SRC= BORDER=1>";
    QTest::newRow("alternative text")
        << "logo.gif"
        << "Our logo" << 0 << "<IMG SRC=logo.gif ALT=\"Our logo\" BORDER=0>";
    // In the alternative text, & and " are written as entities inside the double quotes.
    QTest::newRow("markup in the text")
        << "logo.gif"
        << "a cat & \"dog\"" << 0
        << "<IMG SRC=logo.gif ALT=\"a cat &amp; &quot;dog&quot;\" BORDER=0>";
    // Text the user already wrapped in single quotes is written as it is, with no escaping and no
    // added double quotes.
    QTest::newRow("text typed in quotes")
        << "logo.gif"
        << "'Tom & Jerry'" << 0 << "<IMG SRC=logo.gif ALT='Tom & Jerry' BORDER=0>";
}

void TestImageSource::writesTheTag() {
    QFETCH(QString, image);
    QFETCH(QString, alt);
    QFETCH(int, ups);
    QFETCH(QString, tag);
    // One "../" is used per folder in the cleaned fixture path. For "/tmp/abc", depth is 2, so
    // {root} becomes "../../", which climbs from the page's folder to "/".
    const qsizetype depth =
        QDir::cleanPath(m_dir->path()).split(QLatin1Char('/'), Qt::SkipEmptyParts).size();
    tag.replace(QStringLiteral("{root}"), QStringLiteral("../").repeated(depth));
    // The page "a [b] c" is saved with "[b]" selected, starting at 2 with length 3. That selection
    // is what the tag replaces.
    frmEditor *doc = savedPage(QStringLiteral("a [b] c"), 2, 3);
    if (!image.isEmpty())
        m_ui->files << (image.startsWith(QLatin1Char('/')) ? image : path(image));
    user([&](QDialog &d) {
        if (!image.isEmpty())
            browse(d, QStringLiteral("tooImage"));
        type(d, QStringLiteral("txtAltText"), alt);
        arrow(d, true, ups);
        click(d, QStringLiteral("cmdOk"));
    });
    m_dialogs->imageSource();
    PageEditor *editor = doc->txtEditor();
    QCOMPARE(editor->Text(), QStringLiteral("a ") + tag + QStringLiteral(" c"));
    // The caret ends right after the tag: 2 plus the tag's length.
    QCOMPARE(editor->SelStart(), 2 + int(tag.size()));
    // No message box was shown along the way.
    QVERIFY(m_ui->shown.isEmpty());
}

// The shared common dialog is preset with a file and a folder to show that the image chooser takes
// neither of them.
void TestImageSource::imageFileDialog() {
    newDocument();
    CommonDialog &shared = m_context->dlgCommon;
    shared.FileName = QStringLiteral("/left/by/before.gif");
    shared.InitDir = QStringLiteral("/left/by/");
    // The first browse gets sun.png. std::nullopt makes the second one a cancel, which keeps the
    // first choice in the box.
    m_ui->files << QStringLiteral("/pictures/sun.png") << std::nullopt;
    user([](QDialog &d) {
        browse(d, QStringLiteral("tooImage"));
        browse(d, QStringLiteral("tooImage")); // cancelled
        QCOMPARE(box(d, "txtImage")->text(), QStringLiteral("/pictures/sun.png"));
        click(d, QStringLiteral("cmdCancel"));
    });
    m_dialogs->imageSource();
    const FileRequest &asked = m_ui->fileRequests.first();
    QCOMPARE(asked.title, QStringLiteral("Select Image"));
    // Nothing of the last use: its own title, filters and folder, no file name.
    QVERIFY(asked.fileName.isEmpty());
    // The home folder is used because a new, unsaved page has no folder of its own.
    QCOMPARE(asked.folder, QDir::homePath()); // a new page, and no folder chosen yet
    QCOMPARE(asked.nameFilters, nameFiltersFromFilter(imageFilter()));
    QCOMPARE(m_ui->fileRequests[1].folder, QStringLiteral("/pictures")); // the last chosen
    QVERIFY(m_ui->shown.isEmpty());
}

// No document is open. The queued Ignore answers the one message that OK brings up, and the dialog
// closes anyway.
void TestImageSource::noDocumentIsReported() {
    m_ui->answers << Answer::Ignore;
    bool visible = true;
    user([&](QDialog &d) {
        click(d, QStringLiteral("cmdOk"));
        visible = d.isVisible();
    });
    m_dialogs->imageSource();
    QCOMPARE(m_ui->shown.size(), 1);
    QCOMPARE(reportedProcedure(), QStringLiteral("InsertImageSource"));
    QVERIFY(!visible);
}

QTEST_MAIN(TestImageSource)
#include "tst_imagesource.moc"
