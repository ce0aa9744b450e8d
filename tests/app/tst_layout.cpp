// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's arithmetic in twips, and centring.
#include "core/shell/failure.h"
#include "core/shell/layout.h"
#include "core/shell/twips.h"

#include <QTest>

using namespace MainLayout;

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void resizeFitsTheTopPanel();
    void separator_data();
    void separator();
    void separatorOnAWideScreen();
    void tabs_data();
    void tabs();
    void centring_data();
    void centring();
};

// At an outer width of 5000 the test box sits 765 in from it and the tab strip is 900 narrower. A
// fractional width is rounded before use, so 4999.6 gives the same 5000.
void TestLayout::resizeFitsTheTopPanel() {
    const TopPanel p = topPanel(5000);
    QCOMPARE(p.testLeft, 4235);
    QCOMPARE(p.tabWidth, 4100);
    QCOMPARE(p.separatorWidth, 5000);
    QCOMPARE(topPanel(4999.6).separatorWidth, 5000); // the outer width rounded
}

// Every row fits one rule. newWidth is width + delta, rounded half to even, then clamped to 0 at
// the bottom and to window − 2010 at the top (15000 − 2010 = 12990). The panel shows only from
// 1000 up. logoLeft is (newWidth − 480) / 2 in each row, e.g. (1755 − 480) / 2 = 637.5, and (0 −
// 480) / 2 = −240 once clamped to zero.
void TestLayout::separator_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("delta");
    QTest::addColumn<double>("window");
    QTest::addColumn<int>("newWidth");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<double>("logo");
    QTest::newRow("drag right") << 1455 << 300.0 << 15000.0 << 1755 << true << 637.5;
    QTest::newRow("drag left") << 1455 << -400.0 << 15000.0 << 1055 << true << 287.5;
    QTest::newRow("below 1000 hides") << 1455 << -456.0 << 15000.0 << 999 << false << 259.5;
    QTest::newRow("exactly 1000 shows") << 1455 << -455.0 << 15000.0 << 1000 << true << 260.0;
    QTest::newRow("hidden, dragged back") << 600 << 700.0 << 15000.0 << 1300 << true << 410.0;
    // The document area keeps 1440 beside the separator (105) and the right panel (465).
    QTest::newRow("past the right edge") << 1455 << 20000.0 << 15000.0 << 12990 << true << 6255.0;
    // 3000 − 2010 leaves only 990, so even a drag to the right ends with the panel hidden.
    QTest::newRow("narrow window") << 1455 << 300.0 << 3000.0 << 990 << false << 255.0;
    QTest::newRow("negative") << 1455 << -3000.0 << 15000.0 << 0 << false << -240.0;
    // 1455.5 and 1456.5 both land on the even 1456.
    QTest::newRow("half rounds to even") << 1455 << 0.5 << 15000.0 << 1456 << true << 488.0;
    QTest::newRow("half rounds to even, down") << 1455 << 1.5 << 15000.0 << 1456 << true << 488.0;
}

void TestLayout::separator() {
    QFETCH(int, width);
    QFETCH(double, delta);
    QFETCH(double, window);
    QFETCH(int, newWidth);
    QFETCH(bool, visible);
    QFETCH(double, logo);
    const FilePanel p = moveSeparator(width, delta, window);
    QCOMPARE(p.width, newWidth);
    QCOMPARE(p.visible, visible);
    QCOMPARE(p.logoLeft, logo);
}

void TestLayout::separatorOnAWideScreen() {
    // A 4K screen is 57600 twips wide: the panel may pass 32767 twips.
    const FilePanel p = moveSeparator(1455, 40000, 57600);
    // The cap here is 57600 − 2010 = 55590, so 41455 passes unclamped.
    QCOMPARE(p.width, 41455);
    QVERIFY(p.visible);
}

// A clicked tab is numbered from 1, while show and hide count from 0, so show is tab − 1. hide is
// the tab that was shown, or −1 when it is the same one. tagBox and iconBox follow the key alone.
void TestLayout::tabs_data() {
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("show");
    QTest::addColumn<int>("hide");
    QTest::addColumn<bool>("tagBox");
    QTest::addColumn<bool>("iconBox");
    QTest::newRow("fonts") << 0 << 2 << QStringLiteral("font") << 1 << 0 << false << false;
    QTest::newRow("icons") << 1 << 3 << QStringLiteral("icon") << 2 << 1 << false << true;
    QTest::newRow("back to tags") << 2 << 1 << QStringLiteral("tag") << 0 << 2 << true << false;
    QTest::newRow("same tab again")
        << 3 << 4 << QStringLiteral("java") << 3 << -1 << false << false;
}

void TestLayout::tabs() {
    QFETCH(int, shown);
    QFETCH(int, tab);
    QFETCH(QString, key);
    const TabSwitch s = tabClick(shown, tab, key);
    QTEST(s.show, "show");
    QTEST(s.hide, "hide");
    QTEST(s.tagBox, "tagBox");
    QTEST(s.iconBox, "iconBox");
}

// The area is 15200 by 11400. A window that fits gets left = (15200 − 4000) / 2 = 5600 and top =
// (11400 − 3000) / 2 = 4200. A side equal to the area's counts as not fitting, and centred then
// returns nothing.
void TestLayout::centring_data() {
    QTest::addColumn<double>("w");
    QTest::addColumn<double>("h");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::newRow("fits") << 4000.0 << 3000.0 << true << 5600.0 << 4200.0;
    QTest::newRow("too wide") << 15200.0 << 3000.0 << false << 0.0 << 0.0;
    QTest::newRow("too high") << 4000.0 << 11400.0 << false << 0.0 << 0.0;
}

void TestLayout::centring() {
    QFETCH(double, w);
    QFETCH(double, h);
    QFETCH(bool, moved);
    const auto at = Twips::centred(15200, 11400, w, h);
    QCOMPARE(at.has_value(), moved);
    // left and top are checked only when a position came back.
    if (at) {
        QTEST(at->first, "left");
        QTEST(at->second, "top");
    }
}

QTEST_APPLESS_MAIN(TestLayout)
#include "tst_layout.moc"
