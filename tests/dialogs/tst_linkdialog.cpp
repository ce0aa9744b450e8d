// SPDX-License-Identifier: GPL-3.0-or-later
// The link dialog driven through its widgets: the anchor it writes, and the link history it
// fills from, extends with Enter and OK, prunes with Delete and writes back on every close.
#include "core/shell/appcontext.h"
#include "core/shell/options.h"
#include "core/shell/settings.h"
#include "core/tags/markup.h"
#include "dialogfixture.h"
#include "dialogs/frmlink.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>

// history() sets the stored link rows before a test opens the dialog. historyTexts() reads them
// back after it closes.
class TestLinkDialog : public DialogFixture {
    Q_OBJECT
private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void fillsFromTheHistory();
    void coolWritesTheAnchor_data();
    void coolWritesTheAnchor();
    void enterAddsAndKeepsTheDialogOpen();
    void deleteAsksAboutAPickedEntry();
    void everyCloseRebuildsTheHistory_data();
    void everyCloseRebuildsTheHistory();
    void noDocumentIsReported();
    void historyReachesTheStoreInOrder();

private:
    void history(const QStringList &texts) {
        // The old rows are cleared first, so the dialog sees exactly the given texts, in order,
        // each stored with a 0 alongside.
        m_context->settings.gvLinks.clear();
        for (const QString &text : texts)
            m_context->settings.gvLinks.append({0, text});
    }
    QStringList historyTexts() const {
        QStringList texts;
        for (const LinkRow &row : m_context->settings.gvLinks)
            texts << row.text;
        return texts;
    }
    static QComboBox *list(const QDialog &d) {
        return widget<QComboBox>(d, QStringLiteral("cboLink"));
    }
    // The combo box's items are read in list order.
    static QStringList entries(const QDialog &d) {
        QStringList texts;
        for (int i = 0; i < list(d)->count(); ++i)
            texts << list(d)->itemText(i);
        return texts;
    }
    // A key as the keyboard sends it: to the box, which has the focus (its edit field hands
    // the focus to it).
    static void key(const QDialog &, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        Keyboard::press(k, m);
    }
    // Picks entry i with the arrow keys, from an edit field that shows no entry.
    static void pick(const QDialog &d, int i) {
        // From no entry, at index -1, the first Down reaches 0, so i + 1 presses reach i. For
        // example, pick(d, 1) presses Down twice.
        for (int step = 0; step <= i; ++step)
            key(d, Qt::Key_Down);
        QCOMPARE(list(d)->currentIndex(), i);
    }
};

void TestLinkDialog::fillsFromTheHistory() {
    // The row of spaces and the empty row hold no text and are left out of the list. " b.html "
    // keeps its spaces because it is not blank.
    history({QStringLiteral("http://a.example.com/"), QStringLiteral("   "), QString(),
             QStringLiteral(" b.html ")});
    user([](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Links"));
        QVERIFY(d.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(entries(d), (QStringList{QStringLiteral("http://a.example.com/"),
                                          QStringLiteral(" b.html ")}));
        QVERIFY(list(d)->currentText().isEmpty());
        // Nothing is picked when the dialog opens, and the edit field starts empty.
        QCOMPARE(static_cast<frmLink &>(d).selectedEntry(), -1);
        QCOMPARE(widget<QPushButton>(d, QStringLiteral("cmdCool"))->text(),
                 QStringLiteral("&Cool"));
        QCOMPARE(widget<QPushButton>(d, QStringLiteral("cmdNoWay"))->text(),
                 QStringLiteral("&No way"));
        click(d, QStringLiteral("cmdNoWay"));
    });
    m_dialogs->link();
    // The blank rows are gone from the history once the dialog has closed.
    QCOMPARE(historyTexts(), (QStringList{QStringLiteral("http://a.example.com/"),
                                          QStringLiteral(" b.html "), QString()}));
}

// The after column is the list's entries in order, then the typed text when no entry was picked,
// then one empty row. A typed duplicate or an empty text is still added. A picked entry is not
// added again.
void TestLinkDialog::coolWritesTheAnchor_data() {
    QTest::addColumn<QString>("typed"); // typed into the edit field
    QTest::addColumn<int>("picked");    // or an entry picked from the list, -1 for none
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("after"); // the history after the close
    const QString a = QStringLiteral("a.html");
    QTest::newRow("typed") << "http://x.example.com/" << -1 << "<A HREF=http://x.example.com/>"
                           << QStringList{a, QStringLiteral("http://x.example.com/"), QString()};
    QTest::newRow("empty") << "" << -1 << "<A HREF=>" << QStringList{a, QString(), QString()};
    QTest::newRow("typed again") << "a.html" << -1 << "<A HREF=a.html>"
                                 << QStringList{a, a, QString()};
    QTest::newRow("picked") << "" << 0 << "<A HREF=a.html>" << QStringList{a, QString()};
    // The classic style writes the address with no quotes and no escaping, even with quotes or
    // angle brackets in it.
    QTest::newRow("as typed") << "my \"page\" <1>.html" << -1 << "<A HREF=my \"page\" <1>.html>"
                              << QStringList{a, QStringLiteral("my \"page\" <1>.html"), QString()};
    // The HTML5 style (the tag's end follows it): lower case, the address in quotes.
    QTest::newRow("html5 typed") << "http://x.example.com/" << -1
                                 << "html5 <a href=\"http://x.example.com/\">"
                                 << QStringList{a, QStringLiteral("http://x.example.com/"),
                                                QString()};
    QTest::newRow("html5 picked") << "" << 0 << "html5 <a href=\"a.html\">"
                                  << QStringList{a, QString()};
    // In the HTML5 style, the double quotes inside the address become &quot;.
    QTest::newRow("html5 quote in address")
        << "my \"page\".html" << -1 << "html5 <a href=\"my &quot;page&quot;.html\">"
        << QStringList{a, QStringLiteral("my \"page\".html"), QString()};
}

void TestLinkDialog::coolWritesTheAnchor() {
    QFETCH(QString, typed);
    QFETCH(int, picked);
    QFETCH(QString, tag);
    QFETCH(QStringList, after);
    // The "html5 " prefix, six characters long, only marks the row. It is cut off, and the markup
    // style is switched before the dialog opens.
    const bool html5 = tag.startsWith(QLatin1String("html5 "));
    if (html5) {
        tag.remove(0, 6);
        setMarkupStyle(m_context->options, MarkupStyle::Html5);
    }
    const QString end = html5 ? QStringLiteral("</a>") : QStringLiteral("</A>");
    history({QStringLiteral("a.html")});
    // "[home]" is selected, starting at 4 with length 6.
    frmEditor *doc = newDocument(QStringLiteral("see [home] now"), 4, 6);
    user([&](QDialog &d) {
        type(d, QStringLiteral("cboLink"), typed);
        if (picked >= 0)
            pick(d, picked);
        click(d, QStringLiteral("cmdCool"));
    });
    m_dialogs->link();
    PageEditor *editor = doc->txtEditor();
    // The selection is replaced, not wrapped; the caret waits for the link's text.
    QCOMPARE(editor->Text(), QStringLiteral("see ") + tag + end + QStringLiteral(" now"));
    // For "<A HREF=a.html>", 15 characters long, the caret lands at 19, between the opening tag
    // and the end tag.
    QCOMPARE(editor->SelStart(), 4 + int(tag.size()));
    QVERIFY(!editor->textCursor().hasSelection());
    QCOMPARE(historyTexts(), after);
    // A single undo brings back the original text, so the replacement and both tags went in as one
    // edit.
    editor->undo(); // one edit
    QCOMPARE(editor->Text(), QStringLiteral("see [home] now"));
}

// No way closes without writing a link, but the entries added with Enter still reach the history.
void TestLinkDialog::enterAddsAndKeepsTheDialogOpen() {
    frmEditor *doc = newDocument();
    user([](QDialog &d) {
        type(d, QStringLiteral("cboLink"), QStringLiteral("one.html"));
        QCOMPARE(QApplication::focusWidget(), list(d)); // where the keys arrive: the box
        key(d, Qt::Key_Return);
        QVERIFY(d.isVisible());
        QCOMPARE(entries(d), QStringList{QStringLiteral("one.html")});
        QCOMPARE(static_cast<frmLink &>(d).selectedEntry(), 0); // the new entry is picked
        // Enter with an entry picked does not add that entry a second time.
        key(d, Qt::Key_Enter);                                  // picked: Enter adds nothing more
        QCOMPARE(entries(d), QStringList{QStringLiteral("one.html")});
        // Editing the text lets go of the entry; Enter adds again, also what the list holds.
        key(d, Qt::Key_Backspace);
        type(d, QStringLiteral("cboLink"), QStringLiteral("l"));
        QCOMPARE(list(d)->currentText(), QStringLiteral("one.html"));
        key(d, Qt::Key_Return);
        QCOMPARE(entries(d), (QStringList(2, QStringLiteral("one.html"))));
        click(d, QStringLiteral("cmdNoWay"));
    });
    m_dialogs->link();
    QVERIFY(doc->txtEditor()->Text().isEmpty()); // no link written
    QCOMPARE(historyTexts(),
             (QStringList{QStringLiteral("one.html"), QStringLiteral("one.html"), QString()}));
}

// The two queued answers, No and then Yes, are used by the only two questions asked. The first
// Delete asks nothing because no entry is picked.
void TestLinkDialog::deleteAsksAboutAPickedEntry() {
    history({QStringLiteral("a.html"), QStringLiteral("b.html"), QStringLiteral("c.html")});
    newDocument();
    m_ui->answers << Answer::No << Answer::Yes;
    user([](QDialog &d) {
        key(d, Qt::Key_Delete); // nothing picked: no question
        pick(d, 1);
        key(d, Qt::Key_Delete); // No
        QCOMPARE(entries(d).size(), 3);
        key(d, Qt::Key_Delete); // still picked: Yes
        QCOMPARE(entries(d), (QStringList{QStringLiteral("a.html"), QStringLiteral("c.html")}));
        // After the removal, no entry is picked.
        QCOMPARE(static_cast<frmLink &>(d).selectedEntry(), -1);
        click(d, QStringLiteral("cmdNoWay")); // the removal stays all the same
    });
    m_dialogs->link();
    QCOMPARE(m_ui->shown.size(), 2);
    for (const auto &asked : m_ui->shown) {
        QCOMPARE(asked.request.text, QStringLiteral("Delete 'b.html'?"));
        QCOMPARE(asked.request.buttons, Buttons::YesNo);
        QCOMPARE(asked.request.icon, BoxIcon::Question);
        QCOMPARE(asked.request.title, QStringLiteral("Tollivane"));
    }
    QCOMPARE(historyTexts(),
             (QStringList{QStringLiteral("a.html"), QStringLiteral("c.html"), QString()}));
}

// Each row closes the dialog a different way. All of them must write the history back.
void TestLinkDialog::everyCloseRebuildsTheHistory_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("No way") << "cmdNoWay";
    QTest::newRow("close box") << "close";
    QTest::newRow("Esc") << "Esc";
}

void TestLinkDialog::everyCloseRebuildsTheHistory() {
    QFETCH(QString, way);
    history({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
             QStringLiteral("e")});
    newDocument();
    user([&](QDialog &d) {
        type(d, QStringLiteral("cboLink"), QStringLiteral("f"));
        key(d, Qt::Key_Return);
        if (way == QLatin1String("close"))
            d.close();
        else if (way == QLatin1String("Esc"))
            key(d, Qt::Key_Escape);
        else
            click(d, way);
        QVERIFY(!d.isVisible());
    });
    m_dialogs->link();
    // Five stored entries plus the one added with Return make six, and "f" sits at index 5.
    QCOMPARE(m_context->settings.gvLinks.size(), 7); // six entries and the empty row
    QCOMPARE(m_context->settings.gvLinks.last(), LinkRow{});
    QCOMPARE(m_context->settings.gvLinks[5].text, QStringLiteral("f"));
}

// With no open document, Cool brings up a message naming the procedure InsertLink. The queued
// Ignore answers it, and the dialog closes.
void TestLinkDialog::noDocumentIsReported() {
    m_ui->answers << Answer::Ignore;
    bool visible = true;
    user([&](QDialog &d) {
        type(d, QStringLiteral("cboLink"), QStringLiteral("x.html"));
        click(d, QStringLiteral("cmdCool"));
        visible = d.isVisible();
    });
    m_dialogs->link();
    QCOMPARE(reportedProcedure(), QStringLiteral("InsertLink"));
    QVERIFY(!visible);
    QCOMPARE(historyTexts(), (QStringList{QStringLiteral("x.html"), QString()})); // still added
}

// Twelve links are added with Return, and the field is cleared with Ctrl+A and Backspace between
// them. The history then holds twelve entries and the empty row.
void TestLinkDialog::historyReachesTheStoreInOrder() {
    newDocument();
    user([](QDialog &d) {
        for (int i = 0; i < 12; ++i) {
            type(d, QStringLiteral("cboLink"), QStringLiteral("link%1.html").arg(i));
            key(d, Qt::Key_Return);
            key(d, Qt::Key_A, Qt::ControlModifier);
            key(d, Qt::Key_Backspace);
        }
        click(d, QStringLiteral("cmdNoWay"));
    });
    m_dialogs->link();
    {
        QSettings store;
        SaveRegistry(*m_ui, store, m_context->settings, m_context->recent);
    }
    // A fresh record is read, so the comparison shows only what went through the store.
    SettingsRecord read;
    QSettings store;
    GetRegistry(*m_ui, store, read, m_context->recent);
    QCOMPARE(read.gvLinks, m_context->settings.gvLinks); // Link10 and Link11 after Link9
    // Index 11 holding the last link shows the order survives past ten entries.
    QCOMPARE(read.gvLinks[11].text, QStringLiteral("link11.html"));
}

QTEST_MAIN(TestLinkDialog)
#include "tst_linkdialog.moc"
