// SPDX-License-Identifier: GPL-3.0-or-later
// Spell checking as the program starts it, with the installed en_US dictionary: a page opened
// in the real main window is checked, and a word added from the pop-up menu stays known after
// a restart, through the personal word list.
#include "core/spell/spellchecker.h"
#include "documents/selectionmarks.h"
#include "mainwindowfixture.h"
#include "spell/spelling.h"
#include "spell/spellmarks.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

class TestSpellCheck : public MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { tearDown(); }
    void addedWordSurvivesARestart();

private:
    PageEditor *openPage() {
        frmEditor *window = documents().OpenFile(m_page);
        return window ? window->txtEditor() : nullptr;
    }
    void restart() {
        delete m_window;
        start();
        m_window->showNormal();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
    static QStringList marked(PageEditor *editor) {
        QStringList words;
        for (const auto &mark : SelectionMarks::of(editor).marks(SpellMarks::Group))
            words << mark.cursor.selectedText();
        return words;
    }

    QString m_page;
};

void TestSpellCheck::init() {
    const QList<Dictionary> installed = installedDictionaries();
    if (std::none_of(installed.begin(), installed.end(),
                     [](const Dictionary &d) { return d.code == u"en_US"; }))
        QSKIP("the en_US dictionary (hunspell-en-us) is not installed");
    QFile::remove(personalWordListPath()); // left by an earlier run of this test
    startUp();
    m_window->showNormal();
    m_window->resize(1000, 700);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_page = write(QStringLiteral("page.html"),
                   "<html lang=\"en-US\">\n<body>\n"
                   "<p class=\"Xyzzyq\">Tollivanex writes Qwertyzz pages.</p>\n"
                   "</body>\n</html>\n");
}

void TestSpellCheck::addedWordSurvivesARestart() {
    PageEditor *editor = openPage();
    QVERIFY(editor);
    QTRY_COMPARE(marked(editor),
                 (QStringList{QStringLiteral("Tollivanex"), QStringLiteral("Qwertyzz")}));

    QTextCursor word = editor->document()->find(QStringLiteral("Tollivanex"));
    word.setPosition(word.selectionStart() + 2);
    const QPoint at = editor->cursorRect(word).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, editor->viewport()->mapToGlobal(at));
    QApplication::sendEvent(editor->viewport(), &click);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *add = menu->findChild<QAction *>(QStringLiteral("addToDictionaryAction"));
    QVERIFY(add);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(add).center());
    QTRY_COMPARE(marked(editor), QStringList{QStringLiteral("Qwertyzz")});
    QVERIFY(bytesOf(personalWordListPath()).contains("Tollivanex\n"));

    restart();
    editor = openPage();
    QVERIFY(editor);
    // Had the list been lost, Tollivanex would be marked first and stay so.
    QTRY_COMPARE(marked(editor), QStringList{QStringLiteral("Qwertyzz")});
    QCOMPARE(m_window->spelling().checker().personalWords(),
             QStringList{QStringLiteral("Tollivanex")});
}

QTEST_MAIN(TestSpellCheck)
#include "tst_spellcheck.moc"
