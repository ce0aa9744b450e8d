// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog driven through its widgets: filled from the settings, changed
// through its choosers and boxes, taken by Cool and applied to the document area at once,
// forgotten by No Way.
#include "core/shell/appcontext.h"
#include "dialogfixture.h"
#include "dialogs/frmpreference.h"
#include "documents/documentarea.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

// settings() gives the shared record that the dialog fills from and Cool writes to.
// workspace().area() is the document area that Cool updates at once.
class TestPreferences : public DialogFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { close(); }

    void opensFromTheSettings();
    void tabsBringTheirPanelsToTheFront();
    void choosers();
    void coolTakesEveryValue();
    void noWayForgetsEveryChange();
    void backgroundIsAppliedAtOnce_data();
    void backgroundIsAppliedAtOnce();

private:
    static QLineEdit *box(const QDialog &d, const char *name) {
        return widget<QLineEdit>(d, QLatin1String(name));
    }
    static QCheckBox *check(const QDialog &d, const char *name) {
        return widget<QCheckBox>(d, QLatin1String(name));
    }
    // The tab is clicked at its centre on the tab bar, as a user would, rather than by setting the
    // index.
    static void showTab(const QDialog &d, int index) {
        QTabBar *bar = widget<QTabWidget>(d, QStringLiteral("tabPreference"))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    }
    SettingsRecord &settings() { return m_context->settings; }
};

// The settings get known values, so each widget's starting state can be checked. glBackColor keeps
// red in its lowest byte, so 0x00336699 means red 0x99, green 0x66 and blue 0x33.
void TestPreferences::init() {
    open();
    SettingsRecord &s = settings();
    s.gsBrowserPath = QStringLiteral("/usr/bin/firefox");
    s.giAutoSave = 1;
    s.giShowColorOnly = 0;
    s.giDefaultImage = 1;
    s.gsImage = QStringLiteral("/pictures/old.png");
    s.glBackColor = 0x00336699;
}

void TestPreferences::opensFromTheSettings() {
    user([](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Preferences"));
        // The Preferences window has no close button.
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        auto *tabs = widget<QTabWidget>(d, QStringLiteral("tabPreference"));
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Browser"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Editor"));
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("panPreference(0)"));
        QCOMPARE(box(d, "txtWebBrowser")->text(), QStringLiteral("/usr/bin/firefox"));
        QVERIFY(check(d, "chkAutoSave")->isChecked());
        QCOMPARE(check(d, "chkAutoSave")->text(), QStringLiteral("Auto save page when testing"));
        QCOMPARE(box(d, "txtImage")->text(), QStringLiteral("/pictures/old.png"));
        QCOMPARE(static_cast<frmPreference &>(d).backColor(), 0x00336699u);
        // The stored colour is shown as the box's base colour, with bytes read low to high as red,
        // green and blue.
        QCOMPARE(box(d, "txtColor")->palette().color(QPalette::Base), QColor(0x99, 0x66, 0x33));
        QVERIFY(!box(d, "txtColor")->isEnabled()); // no typing: only its button changes it
        QVERIFY(!check(d, "chkShowColorOnly")->isChecked());
        QCOMPARE(check(d, "chkShowColorOnly")->text(), QStringLiteral("&Editor color only"));
        QVERIFY(check(d, "chkDefaultImage")->isChecked());
        QCOMPARE(check(d, "chkDefaultImage")->text(), QStringLiteral("&Default image"));
        QCOMPARE(widget<QLabel>(d, QStringLiteral("webBrowserLabel"))->text(),
                 QStringLiteral("&Web Browser"));
        QCOMPARE(widget<QLabel>(d, QStringLiteral("imageLabel"))->text(),
                 QStringLiteral("Editor Background &Image"));
        QCOMPARE(widget<QLabel>(d, QStringLiteral("colorLabel"))->text(),
                 QStringLiteral("Editor Background Co&lor"));
        QCOMPARE(widget<QPushButton>(d, QStringLiteral("cmdUseThese"))->text(),
                 QStringLiteral("&Cool"));
        QCOMPARE(widget<QPushButton>(d, QStringLiteral("cmdCancel"))->text(),
                 QStringLiteral("&No Way"));
        // Each of the three chooser bars starts with an action that has neither text nor tooltip.
        for (const char *bar : {"tooWebBrowser", "tooBackground", "tooColor"}) {
            QAction *button = widget<QToolBar>(d, QLatin1String(bar))->actions().first();
            QVERIFY(button->text().isEmpty() && button->toolTip().isEmpty());
        }
        click(d, QStringLiteral("cmdCancel"));
    });
    m_dialogs->preferences();
}

void TestPreferences::tabsBringTheirPanelsToTheFront() {
    user([](QDialog &d) {
        auto *browser = widget<QWidget>(d, QStringLiteral("panPreference(0)"));
        auto *editor = widget<QWidget>(d, QStringLiteral("panPreference(1)"));
        // Only the panel of the current tab is visible.
        QVERIFY(browser->isVisible() && !editor->isVisible());
        showTab(d, 1);
        QVERIFY(editor->isVisible() && !browser->isVisible());
        QVERIFY(box(d, "txtImage")->isVisible());
        showTab(d, 0);
        QVERIFY(browser->isVisible() && !editor->isVisible());
        click(d, QStringLiteral("cmdCancel"));
    });
    m_dialogs->preferences();
}

void TestPreferences::choosers() {
    CommonDialog &shared = m_context->dlgCommon;
    shared.FileName = QStringLiteral("/left/by/before.html");
    shared.InitDir = QStringLiteral("/left/by/");
    // Each chooser is used twice, and the second use is cancelled by std::nullopt. The first
    // choice stays in place. The preset shared file name and folder are never offered.
    m_ui->files << QStringLiteral("/opt/browser/run") << std::nullopt
                << QStringLiteral("/pictures/new.bmp") << std::nullopt;
    m_ui->colors << 0x00FF0000u << std::nullopt;
    user([](QDialog &d) {
        browse(d, QStringLiteral("tooWebBrowser"));
        browse(d, QStringLiteral("tooWebBrowser")); // cancelled
        QCOMPARE(box(d, "txtWebBrowser")->text(), QStringLiteral("/opt/browser/run"));
        showTab(d, 1);
        browse(d, QStringLiteral("tooBackground"));
        browse(d, QStringLiteral("tooBackground"));
        QCOMPARE(box(d, "txtImage")->text(), QStringLiteral("/pictures/new.bmp"));
        browse(d, QStringLiteral("tooColor"));
        browse(d, QStringLiteral("tooColor"));
        QCOMPARE(static_cast<frmPreference &>(d).backColor(), 0x00FF0000u);
        // 0x00FF0000 has 0xFF in its third byte, blue, so the box shows blue.
        QCOMPARE(box(d, "txtColor")->palette().color(QPalette::Base), QColor(Qt::blue));
        click(d, QStringLiteral("cmdCancel"));
    });
    m_dialogs->preferences();
    QVERIFY(m_ui->shown.isEmpty()); // no chooser's Cancel says anything
    // The two file choosers, used twice each, make four requests. Cancelled ones count too, and
    // the colour chooser adds none.
    QCOMPARE(m_ui->fileRequests.size(), 4);
    const FileRequest &browser = m_ui->fileRequests[0];
    QCOMPARE(browser.title, QStringLiteral("Select your favorite browser [Netscape rules]"));
    QCOMPARE(browser.nameFilters, QStringList{QStringLiteral("Application (*.exe) (*)")});
    // Nothing of the last use: no file name, and the folder last chosen in this run or home.
    QCOMPARE(browser.fileName, QString());
    QCOMPARE(browser.folder, QDir::homePath());
    const FileRequest &background = m_ui->fileRequests[2];
    QCOMPARE(background.title, QStringLiteral("Select a cool background"));
    QCOMPARE(background.nameFilters.first(), QStringLiteral("Bitmap (*.bmp) (*.bmp)"));
    QCOMPARE(background.nameFilters.size(), 2);
    QVERIFY(background.nameFilters[1].startsWith(QStringLiteral("Pictures (")));
    QVERIFY(background.nameFilters[1].contains(QStringLiteral("*.png")));
    QCOMPARE(background.fileName, QString()); // not the browser just chosen
    // The folder comes from the browser chosen just before in this run, while its file name is not
    // passed on.
    QCOMPARE(background.folder, QStringLiteral("/opt/browser"));
}

void TestPreferences::coolTakesEveryValue() {
    // 0x000000FF has 0xFF in its lowest byte, red, which the area takes on after Cool.
    m_ui->colors << 0x000000FFu;
    user([](QDialog &d) {
        QVERIFY(Keyboard::focusOn(box(d, "txtWebBrowser")));
        Keyboard::press(Qt::Key_A, Qt::ControlModifier);
        Keyboard::type(QStringLiteral("  my browser --new "));
        // Each check click flips the value init set: AutoSave 1 becomes 0, ShowColorOnly 0 becomes
        // 1, and DefaultImage 1 becomes 0.
        click(d, QStringLiteral("chkAutoSave"));
        showTab(d, 1);
        box(d, "txtImage")->clear(); // no path at all is taken as it is
        browse(d, QStringLiteral("tooColor"));
        click(d, QStringLiteral("chkShowColorOnly"));
        click(d, QStringLiteral("chkDefaultImage"));
        click(d, QStringLiteral("cmdUseThese"));
    });
    m_dialogs->preferences();
    const SettingsRecord &s = settings();
    // The browser path is kept as typed, with its spaces at both ends.
    QCOMPARE(s.gsBrowserPath, QStringLiteral("  my browser --new "));
    QCOMPARE(s.giAutoSave, 0);
    QVERIFY(s.gsImage.isEmpty());
    QCOMPARE(s.glBackColor, 0x000000FF);
    QCOMPARE(s.giShowColorOnly, 1);
    QCOMPARE(s.giDefaultImage, 0);
    QCOMPARE(workspace().area()->backColor(), QColor(Qt::red));
    // Show colour only is now set, so the area shows no picture.
    QVERIFY(!workspace().area()->hasPicture());
    QVERIFY(m_ui->shown.isEmpty());
}

// No Way leaves every setting as it was before the dialog opened. The area keeps its colour and
// its picture.
void TestPreferences::noWayForgetsEveryChange() {
    const SettingsRecord before = settings();
    const QColor colour = workspace().area()->backColor();
    m_ui->files << QStringLiteral("/opt/other") << QStringLiteral("/pictures/new.bmp");
    m_ui->colors << 0x0000FF00u;
    user([](QDialog &d) {
        browse(d, QStringLiteral("tooWebBrowser"));
        click(d, QStringLiteral("chkAutoSave"));
        showTab(d, 1);
        browse(d, QStringLiteral("tooBackground"));
        browse(d, QStringLiteral("tooColor"));
        click(d, QStringLiteral("chkShowColorOnly"));
        click(d, QStringLiteral("cmdCancel"));
    });
    m_dialogs->preferences();
    const SettingsRecord &s = settings();
    QCOMPARE(s.gsBrowserPath, before.gsBrowserPath);
    QCOMPARE(s.giAutoSave, before.giAutoSave);
    QCOMPARE(s.gsImage, before.gsImage);
    QCOMPARE(s.glBackColor, before.glBackColor);
    QCOMPARE(s.giShowColorOnly, before.giShowColorOnly);
    QCOMPARE(s.giDefaultImage, before.giDefaultImage);
    QCOMPARE(workspace().area()->backColor(), colour);
    QVERIFY(workspace().area()->hasPicture());
}

// With colour only set, the area never shows a picture, even when the default image is chosen.
// Without it, either the user's picture or the built-in one is shown.
void TestPreferences::backgroundIsAppliedAtOnce_data() {
    QTest::addColumn<bool>("colorOnly");
    QTest::addColumn<bool>("defaultImage");
    QTest::addColumn<bool>("picture"); // whether the area shows a picture afterwards
    QTest::newRow("colour only wins") << true << false << false;
    QTest::newRow("colour only over default") << true << true << false;
    QTest::newRow("the user's picture") << false << false << true;
    QTest::newRow("default picture") << false << true << true; // the built-in one comes back
}

void TestPreferences::backgroundIsAppliedAtOnce() {
    QFETCH(bool, colorOnly);
    QFETCH(bool, defaultImage);
    QFETCH(bool, picture);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(path(QStringLiteral("mine.png"))));
    settings().gsImage = path(QStringLiteral("mine.png"));
    // Each value is stored as the opposite of the row, because the test clicks both checks once.
    settings().giDefaultImage = defaultImage ? 0 : 1; // the dialog turns both around
    settings().giShowColorOnly = colorOnly ? 0 : 1;
    workspace().area()->setPicture({}); // so that a picture afterwards was put there by OK
    user([](QDialog &d) {
        showTab(d, 1);
        click(d, QStringLiteral("chkShowColorOnly"));
        click(d, QStringLiteral("chkDefaultImage"));
        click(d, QStringLiteral("cmdUseThese"));
    });
    m_dialogs->preferences();
    QCOMPARE(settings().giShowColorOnly, colorOnly ? 1 : 0);
    QCOMPARE(settings().giDefaultImage, defaultImage ? 1 : 0);
    QCOMPARE(workspace().area()->hasPicture(), picture);
    // No colour was chosen, so the area keeps the colour from init.
    QCOMPARE(workspace().area()->backColor(), QColor(0x99, 0x66, 0x33));
    QVERIFY(m_ui->shown.isEmpty());
}

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
