// SPDX-License-Identifier: GPL-3.0-or-later
// What every page dialog is as a window (modal, fixed, centred, over the main window) and how
// it is worked from the keyboard: the Tab order and the captions' access keys.
#include "core/shell/appcontext.h"
#include "core/shell/twips.h"
#include "dialogfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

// init and cleanup run around every data row, so each row gets a fresh workspace and dialogs.
class TestDialogKeys : public DialogFixture {
    Q_OBJECT
private slots:
    void init() { open(); }
    void cleanup() { close(); }

    void fixedModalAndCentred_data();
    void fixedModalAndCentred();
    void tabOrder_data();
    void tabOrder();
    void accessKeys_data();
    void accessKeys();
    void accessKeysAreEachOnce_data();
    void accessKeysAreEachOnce();

private:
    // Opens a dialog through PageDialogs, as its command does. Any name not matched,
    // "frmPreference" included, opens the preferences.
    void run(const QString &dialog) {
        if (dialog == QLatin1String("frmQuickStart"))
            m_dialogs->quickStart();
        else if (dialog == QLatin1String("frmLink"))
            m_dialogs->link();
        else if (dialog == QLatin1String("frmImageSource"))
            m_dialogs->imageSource();
        else
            m_dialogs->preferences();
    }
    // Keys are sent only after the dialog is active. A dialog that never becomes active makes the
    // play return at once, and the later comparisons fail.
    static bool activate(QDialog &d) {
        d.activateWindow();
        return QTest::qWaitForWindowActive(&d);
    }
    // The focused control, by name; an editable box's edit field goes by the box's name.
    static QString focused() {
        // Returns "(none)" when no widget has the focus.
        QWidget *w = QApplication::focusWidget();
        if (!w)
            return QStringLiteral("(none)");
        return w->objectName().isEmpty() && w->parentWidget() ? w->parentWidget()->objectName()
                                                              : w->objectName();
    }
    // The shared data column: one row per dialog, named as its objectName.
    static void dialogs() {
        QTest::addColumn<QString>("dialog");
        for (const char *name : {"frmQuickStart", "frmLink", "frmImageSource", "frmPreference"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
};

void TestDialogKeys::fixedModalAndCentred_data() {
    dialogs();
}

// The dialog's objectName must match the row, so each row really opens the dialog named.
void TestDialogKeys::fixedModalAndCentred() {
    QFETCH(QString, dialog);
    newDocument();
    // The settings' screen size is set in twips from 1600 × 1200 pixels at the host's DPI. The
    // centre expected below, (800, 600), is therefore the centre of this stored size.
    const double dpi = m_host->logicalDpiX();
    m_context->settings.glScreenWidth = Twips::fromPixels(1600, dpi);
    m_context->settings.glScreenHeight = Twips::fromPixels(1200, dpi);
    // The play is queued before run; it is used when the command opens its dialog.
    user([&](QDialog &d) {
        QCOMPARE(d.objectName(), dialog);
        QVERIFY(d.isModal());
        QCOMPARE(d.parentWidget(), m_host); // over the main window: no task bar entry
        // Equal minimum and maximum sizes, with the dialog at that size, mean it cannot be
        // resized.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QCOMPARE(d.size(), d.minimumSize());
        QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Centred as it loads, before its frame is known: a few pixels of frame and rounding.
        QVERIFY(qAbs(d.frameGeometry().center().x() - 800) <= 4);
        QVERIFY(qAbs(d.frameGeometry().center().y() - 600) <= 4);
        // Rejecting closes the dialog, so run returns.
        d.reject();
    });
    run(dialog);
    // The queue is empty, so the command used the play queued for it.
    QVERIFY(m_ui->dialogs.isEmpty());
}

// A ":Editor" suffix shows the preferences' second tab; run is given the name without it. In the
// preferences the tab bar comes first in the order.
void TestDialogKeys::tabOrder_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("Quick Start") << "frmQuickStart"
                                 << QStringList{"txtTitle",      "txtBackgroundImage",
                                                "tooOpenButton", "chkShowBoth",
                                                "cmdColor(0)",   "cmdColor(1)",
                                                "cmdColor(2)",   "cmdColor(3)",
                                                "cmdOk",         "cmdCancel"};
    QTest::newRow("Links") << "frmLink" << QStringList{"cboLink", "cmdCool", "cmdNoWay"};
    QTest::newRow("Image Source") << "frmImageSource"
                                  << QStringList{"txtImage",  "tooImageButton", "txtBorder",
                                                 "scbBorder", "txtAltText",     "cmdOk",
                                                 "cmdCancel"};
    QTest::newRow("Preferences") << "frmPreference"
                                 << QStringList{"qt_tabwidget_tabbar", "txtWebBrowser",
                                                "tooWebBrowserButton", "chkAutoSave",
                                                "cmdUseThese",         "cmdCancel"};
    QTest::newRow("Preferences, Editor")
        << "frmPreference:Editor"
        << QStringList{"qt_tabwidget_tabbar", "txtImage",         "tooBackgroundButton",
                       "tooColorButton",      "chkShowColorOnly", "chkDefaultImage",
                       "cmdUseThese",         "cmdCancel"};
}

void TestDialogKeys::tabOrder() {
    QFETCH(QString, dialog);
    QFETCH(QStringList, order);
    newDocument();
    // Only the part before the colon names the dialog to open.
    const bool editorTab = dialog.endsWith(QLatin1String(":Editor"));
    QStringList seen;
    user([&](QDialog &d) {
        if (!activate(d))
            return;
        if (editorTab)
            widget<QTabWidget>(d, QStringLiteral("tabPreference"))->setCurrentIndex(1);
        // Taking the focus away and giving it to the dialog makes the first Tab land on the first
        // control of the order.
        QApplication::focusWidget()->clearFocus();
        d.setFocus();
        // From the first control round to it again.
        for (int i = 0; i <= order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << focused();
        }
        d.reject();
    });
    run(dialog.section(QLatin1Char(':'), 0, 0));
    QCOMPARE(seen.mid(0, order.size()), order);
    QCOMPARE(seen.last(), order.first());
}

// Outcome "accepted" or "rejected" means the key closed the dialog with that result; any other
// outcome is the objectName expected to get the focus.
void TestDialogKeys::accessKeys_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("tab"); // the preferences' tab
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("outcome"); // the control that has the focus, or the result
    // tab is non-zero only for the preferences' Editor page, and the same letter may appear on
    // both pages.
    auto row = [](const char *name, const char *dialog, int tab, char key, const char *outcome) {
        QTest::newRow(name) << QString::fromLatin1(dialog) << tab << key
                            << QString::fromLatin1(outcome);
    };
    row("Quick Start &Title", "frmQuickStart", 0, 'T', "txtTitle");
    row("Quick Start &Background Image", "frmQuickStart", 0, 'B', "txtBackgroundImage");
    row("Quick Start &Cool", "frmQuickStart", 0, 'C', "accepted");
    row("Quick Start &No Way", "frmQuickStart", 0, 'N', "rejected");
    row("Links &Cool", "frmLink", 0, 'C', "accepted");
    row("Links &No way", "frmLink", 0, 'N', "rejected");
    row("Image &Image", "frmImageSource", 0, 'I', "txtImage");
    row("Image &Border Thickness", "frmImageSource", 0, 'B', "txtBorder");
    row("Image &Alternative Text", "frmImageSource", 0, 'A', "txtAltText");
    row("Image &Cool", "frmImageSource", 0, 'C', "accepted");
    row("Image &No Way", "frmImageSource", 0, 'N', "rejected");
    row("Preferences &Web Browser", "frmPreference", 0, 'W', "txtWebBrowser");
    row("Preferences &Cool", "frmPreference", 0, 'C', "accepted");
    row("Preferences &Cool, Editor tab", "frmPreference", 1, 'C', "accepted");
    row("Preferences Editor Background Co&lor", "frmPreference", 1, 'L', "tooColorButton");
    row("Preferences &No Way", "frmPreference", 1, 'N', "rejected");
    row("Preferences Editor Background &Image", "frmPreference", 1, 'I', "txtImage");
    row("Preferences &Editor color only", "frmPreference", 1, 'E', "chkShowColorOnly");
    row("Preferences &Default image", "frmPreference", 1, 'D', "chkDefaultImage");
}

void TestDialogKeys::accessKeys() {
    QFETCH(QString, dialog);
    QFETCH(int, tab);
    QFETCH(char, key);
    QFETCH(QString, outcome);
    newDocument();
    QString got;
    bool toggled = false;
    user([&](QDialog &d) {
        if (!activate(d))
            return;
        if (tab)
            widget<QTabWidget>(d, QStringLiteral("tabPreference"))->setCurrentIndex(tab);
        // Alt plus the letter goes to the focused widget, as a user's key press would.
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        if (outcome == QLatin1String("accepted") || outcome == QLatin1String("rejected")) {
            // A button's access key presses it as a click would, shown for a moment.
            (void)QTest::qWaitFor([&] { return !d.isVisible(); });
            got = d.isVisible()                     ? focused()
                  : d.result() == QDialog::Accepted ? QStringLiteral("accepted")
                                                    : QStringLiteral("rejected");
            return;
        }
        got = focused();
        // toggled becomes true only once the box is checked and no longer pressed down, that is,
        // after the click the key starts has finished.
        if (auto *box = qobject_cast<QCheckBox *>(QApplication::focusWidget()))
            toggled = QTest::qWaitFor([box] { return box->isChecked() && !box->isDown(); });
        // Rejecting closes the dialog so run returns; the outcome was already recorded.
        d.reject();
    });
    run(dialog);
    QCOMPARE(got, outcome);
    // A check-box outcome also needs the box to have been clicked, not just focused.
    if (outcome.startsWith(QLatin1String("chk")))
        QVERIFY(toggled); // a check box's access key also clicks it
}

void TestDialogKeys::accessKeysAreEachOnce_data() {
    dialogs();
}

// Every control that can be reached at once (the dialog, and the page of Preferences shown)
// has an access key of its own: a letter taken twice works only one of them.
void TestDialogKeys::accessKeysAreEachOnce() {
    QFETCH(QString, dialog);
    newDocument();
    QStringList clashes;
    int pages = 0;
    user([&](QDialog &d) {
        auto *tabs = d.findChild<QTabWidget *>(QStringLiteral("tabPreference"));
        // A dialog without tabPreference counts as one page. pages > 0 afterwards proves the play
        // ran.
        pages = tabs ? tabs->count() : 1;
        for (int page = 0; page < pages; ++page) {
            if (tabs)
                tabs->setCurrentIndex(page);
            QHash<QChar, QString> owners;
            // The letter after the first "&" is the key. "&&" is an escaped ampersand, and a
            // trailing "&" has no key. Letters are compared in upper case, so "&c" and "&C" clash.
            auto take = [&](const QString &text, const QString &owner) {
                const qsizetype at = text.indexOf(QLatin1Char('&'));
                if (at < 0 || at + 1 >= text.size() || text[at + 1] == QLatin1Char('&'))
                    return;
                const QChar key = text[at + 1].toUpper();
                if (owners.contains(key))
                    clashes << QStringLiteral("%1: %2 and %3").arg(key).arg(owners[key], owner);
                owners.insert(key, owner);
            };
            // Widgets of tab pages not shown are not visible to the dialog and are skipped, so
            // each page is checked together with the dialog's own buttons.
            for (QWidget *w : d.findChildren<QWidget *>()) {
                if (!w->isVisibleTo(&d))
                    continue;
                if (auto *button = qobject_cast<QAbstractButton *>(w))
                    take(button->text(), button->objectName());
                else if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
                    take(label->text(), label->objectName());
                else if (auto *bar = qobject_cast<QTabBar *>(w))
                    for (int i = 0; i < bar->count(); ++i)
                        take(bar->tabText(i), QStringLiteral("tab ") + bar->tabText(i));
            }
        }
        d.reject();
    });
    run(dialog);
    // Ensures the play ran; otherwise an empty clash list would prove nothing.
    QVERIFY(pages > 0);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
}

// Creates a QApplication, which the widgets need.
QTEST_MAIN(TestDialogKeys)
#include "tst_dialogkeys.moc"
