// SPDX-License-Identifier: GPL-3.0-or-later
// The workspace on its own: where new document windows stand.
#include "documents/documentarea.h"
#include "workspacefixture.h"

class TestWorkspace : public WorkspaceFixture {
    Q_OBJECT
private slots:
    void init() { startUp(); }
    void cleanup() { tearDown(); }
    void newWindowsStayInsideTheVisibleArea();
};

void TestWorkspace::newWindowsStayInsideTheVisibleArea() {
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
    const QRect visible = workspace().area()->viewport()->rect();
    QList<QPoint> places;
    for (int i = 0; i < 15; ++i) {
        frmEditor *window = fileNew();
        QVERIFY2(visible.contains(window->geometry()),
                 qPrintable(QStringLiteral("window %1 at %2,%3 %4x%5")
                                .arg(i + 1)
                                .arg(window->x())
                                .arg(window->y())
                                .arg(window->width())
                                .arg(window->height())));
        places << window->pos();
    }
    // Cascaded: the second stands below and right of the first, and the places wrap around.
    QVERIFY(places[1].x() > places[0].x() && places[1].y() > places[0].y());
    QVERIFY(places.count(places[0]) > 1);
}

QTEST_MAIN(TestWorkspace)
#include "tst_workspace.moc"
