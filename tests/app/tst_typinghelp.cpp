// SPDX-License-Identifier: GPL-3.0-or-later
// The help given while typing, through the real main window: keys go to the widget that has
// the keyboard, as a real key press arrives, and the page's text is read back.
#include "app/frmmain.h"
#include "core/html/typingoptions.h"
#include "core/shell/appcontext.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "mainwindowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

class TestTypingHelp : public MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { tearDown(); }
    void typing_data();
    void typing();
    void listOffersWhatFitsAndNeverTakesAKeyWhenClosed();
    void writingPageSwitchesTheAidsOff();

private:
    PageEditor *page(const QString &text);
    // Types keys where the keyboard is: \n is Enter, \t Tab, \b Shift+Tab, \x1b Escape,
    // \x01 Down; anything else a character.
    static void type(const QString &keys);
    // The page's text with | at the caret.
    static QString withCaret(const PageEditor *editor);
    QListWidget *list() const {
        return m_window->findChild<QListWidget *>(QStringLiteral("completionList"));
    }
};

void TestTypingHelp::init() {
    startUp();
    m_window->showNormal();
    m_window->resize(1000, 700);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

PageEditor *TestTypingHelp::page(const QString &text) {
    m_window->activateWindow();
    (void)QTest::qWaitForWindowActive(m_window);
    PageEditor *editor = fileNew()->txtEditor();
    const qsizetype caret = text.indexOf(u'|');
    editor->setText(QString(text).remove(u'|'));
    editor->moveCursor(QTextCursor::End);
    if (caret >= 0) {
        QTextCursor cursor = editor->textCursor();
        cursor.setPosition(editor->positionOf(int(caret)));
        editor->setTextCursor(cursor);
    }
    editor->setFocus();
    (void)QTest::qWaitFor([editor] { return editor->hasFocus(); });
    return editor;
}

void TestTypingHelp::type(const QString &keys) {
    for (const QChar c : keys) {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        switch (c.unicode()) {
        case '\n':
            QTest::keyClick(target, Qt::Key_Return);
            break;
        case '\t':
            QTest::keyClick(target, Qt::Key_Tab);
            break;
        case '\b':
            QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case 0x1b:
            QTest::keyClick(target, Qt::Key_Escape);
            break;
        case 0x01:
            QTest::keyClick(target, Qt::Key_Down);
            break;
        default:
            QTest::keyClicks(target, QString(c));
        }
    }
}

QString TestTypingHelp::withCaret(const PageEditor *editor) {
    QString text = editor->Text();
    return text.insert(editor->offsetOf(editor->textCursor().position()), u'|');
}

void TestTypingHelp::typing_data() {
    QTest::addColumn<QString>("before"); // the page, the caret at its | or at its end
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    // End tags after >, in the case typed; none after a void element, in a comment or a
    // script, when it follows already, or for <p/>.
    QTest::newRow("p") << ""
                       << "<p>"
                       << "<p>|</p>";
    QTest::newRow("upper case") << ""
                                << "<P>"
                                << "<P>|</P>";
    QTest::newRow("attributes") << ""
                                << "<a href=x>"
                                << "<a href=x>|</a>";
    QTest::newRow("void") << ""
                          << "<br>"
                          << "<br>|";
    QTest::newRow("void upper") << ""
                                << "<IMG SRC=a.gif>"
                                << "<IMG SRC=a.gif>|";
    QTest::newRow("self-closed") << ""
                                 << "<p/>"
                                 << "<p/>|";
    QTest::newRow("comment") << "<!-- "
                             << "<b>"
                             << "<!-- <b>|";
    QTest::newRow("script") << "<script>\r\nif (a"
                            << "<b>"
                            << "<script>\r\nif (a<b>|";
    QTest::newRow("end tag follows") << "<b|</b>"
                                     << ">"
                                     << "<b>|</b>";
    // After </: the innermost element still open, and the level it opened taken back.
    QTest::newRow("end p") << "<div>\r\n    <p>hello\r\n    "
                           << "</"
                           << "<div>\r\n    <p>hello\r\n    </p>|";
    QTest::newRow("end div") << "<div>\r\n    "
                             << "</"
                             << "<div>\r\n</div>|";
    QTest::newRow("end DIV") << "<DIV>\r\n  <B>x</B>\r\n  "
                             << "</"
                             << "<DIV>\r\n  <B>x</B>\r\n</DIV>|";
    // Enter keeps the line's blanks, one level more after a block's start tag, and puts an
    // end tag after the caret on a line of its own.
    QTest::newRow("enter keeps") << "  \tab"
                                 << "\n"
                                 << "  \tab\r\n  \t|";
    QTest::newRow("enter in block") << ""
                                    << "<div>\n"
                                    << "<div>\r\n    |\r\n</div>";
    QTest::newRow("enter after ul") << "  <ul>"
                                    << "\n"
                                    << "  <ul>\r\n      |";
    // Completion: Enter or Tab takes the entry.
    QTest::newRow("element") << ""
                             << "<tabl\n"
                             << "<table|";
    QTest::newRow("element upper") << ""
                                   << "<TABL\t"
                                   << "<TABLE|";
    QTest::newRow("attribute") << "<a"
                               << " hre\n"
                               << "<a href=\"|\"";
    QTest::newRow("boolean attribute") << "<input"
                                       << " disab\n"
                                       << "<input disabled|";
    QTest::newRow("value") << "<form method="
                           << "\"po\n"
                           << "<form method=\"post|";
    QTest::newRow("reference") << "Tom "
                               << "&am\n"
                               << "Tom &amp;|";
    // Escape closes the list: Enter is a line break again.
    QTest::newRow("escape") << ""
                            << "<tabl\x1b\n"
                            << "<tabl\r\n|";
    // Tab and Shift+Tab over selected lines.
    QTest::newRow("shift+tab") << "        a"
                               << "\b"
                               << "    a|";
}

void TestTypingHelp::typing() {
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    PageEditor *editor = page(before);
    type(keys);
    QCOMPARE(withCaret(editor), after);
}

void TestTypingHelp::listOffersWhatFitsAndNeverTakesAKeyWhenClosed() {
    PageEditor *editor = page(QStringLiteral("<table>\r\n"));
    type(QStringLiteral("<"));
    QVERIFY(list() && list()->isVisible());
    QStringList first;
    for (int row = 0; row < 5; ++row)
        first << list()->item(row)->text();
    QVERIFY2(first.contains(QStringLiteral("tbody")),
             qPrintable(first.join(u' '))); // a table's own
    type(QStringLiteral("tb"));
    QCOMPARE(list()->currentItem()->text(), QStringLiteral("tbody"));
    type(QStringLiteral("x")); // nothing begins so: the list goes
    QVERIFY(!list()->isVisible());
    // With no list, the arrows and Enter are the page's.
    type(QStringLiteral("\x01\n"));
    QCOMPARE(withCaret(editor), QStringLiteral("<table>\r\n<tbx\r\n|"));
    // Tab over two selected lines indents both, and they stay selected.
    editor->selectAll();
    type(QStringLiteral("\t"));
    QCOMPARE(editor->Text(), QStringLiteral("    <table>\r\n    <tbx\r\n"));
    type(QStringLiteral("\b"));
    QCOMPARE(editor->Text(), QStringLiteral("<table>\r\n<tbx\r\n"));
    // A character reference shows the character it stands for.
    editor->setText(QStringLiteral("<p>caf"));
    editor->moveCursor(QTextCursor::End);
    type(QStringLiteral("&eac"));
    QVERIFY(list()->isVisible());
    QCOMPARE(list()->item(0)->text(), QStringLiteral("&eacute;    é"));
}

void TestTypingHelp::writingPageSwitchesTheAidsOff() {
    m_ui->dialogs << [](QDialog &dialog) {
        dialog.show();
        (void)QTest::qWaitForWindowActive(&dialog);
        auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabPreference"));
        tabs->setCurrentWidget(dialog.findChild<QWidget *>(QStringLiteral("writingPage")));
        for (const char *name : {"autoCloseCheck", "completionCheck", "autoIndentCheck"})
            dialog.findChild<QCheckBox *>(QLatin1String(name))->setChecked(false);
        dialog.findChild<QSpinBox *>(QStringLiteral("indentWidthSpin"))->setValue(2);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cmdUseThese")),
                          Qt::LeftButton);
        return dialog.result();
    };
    trigger("mnuTPreference");
    QCOMPARE(m_context->options.number(QLatin1String(TypingOptions::IndentWidthKey), 4), 2);
    PageEditor *editor = page(QStringLiteral("  <div>"));
    type(QStringLiteral("\n<p>&am\n"));
    QCOMPARE(withCaret(editor), QStringLiteral("  <div>\r\n<p>&am\r\n|"));
    QVERIFY(!list() || !list()->isVisible());
    // Switched on again in the settings store: open pages follow at once, with the width set.
    m_context->options.setValue(QLatin1String(TypingOptions::AutoIndentKey), true);
    editor = page(QStringLiteral("<ul>"));
    type(QStringLiteral("\n"));
    QCOMPARE(withCaret(editor), QStringLiteral("<ul>\r\n  |"));
}

QTEST_MAIN(TestTypingHelp)
#include "tst_typinghelp.moc"
