// SPDX-License-Identifier: GPL-3.0-or-later
// The shared file and colour dialog: filters, kept values, Cancel.
#include "core/shell/commondialog.h"
#include "core/shell/failure.h"
#include "scriptedservices.h"

#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestCommonDialog : public QObject {
    Q_OBJECT
private slots:
    void filters_data();
    void filters();
    void valuesStayBetweenUses();
    void cancelIsFailure32755();
    void colourComesBackAsBgr();
    void platformDialogFiltersFiles();
};

void TestCommonDialog::filters_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");
    // Each description|patterns pair becomes "description (patterns)". Blanks and ";" are turned
    // into single spaces, so "*.html; *.htm" gives "(*.html *.htm)", and "*.*" becomes "*" so
    // files without an extension match too.
    QTest::newRow("html and all")
        << QStringLiteral("Html Files (*.html; *.htm)|*.html; *.htm|All Files (*.*)|*.*")
        << QStringList{QStringLiteral("Html Files (*.html; *.htm) (*.html *.htm)"),
                       QStringLiteral("All Files (*.*) (*)")};
    QTest::newRow("no blank") << QStringLiteral("Image Files (*.gif;*.jpg)|*.gif;*.jpg")
                              << QStringList{
                                     QStringLiteral("Image Files (*.gif;*.jpg) (*.gif *.jpg)")};
    QTest::newRow("one pattern") << QStringLiteral("Application (*.exe)|*.exe")
                                 << QStringList{QStringLiteral("Application (*.exe) (*.exe)")};
    // An empty filter gives no name filters at all.
    QTest::newRow("empty") << QString() << QStringList{};
}

void TestCommonDialog::filters() {
    QFETCH(QString, filter);
    QFETCH(QStringList, nameFilters);
    QCOMPARE(nameFiltersFromFilter(filter), nameFilters);
}

void TestCommonDialog::valuesStayBetweenUses() {
    ScriptedServices ui;
    CommonDialog dlg(ui);
    dlg.DialogTitle = QStringLiteral("Select Image");
    dlg.Filter = QStringLiteral("Image Files (*.gif;*.jpg)|*.gif;*.jpg");
    dlg.InitDir = QStringLiteral("/pictures/");
    // The scripted answers are used in order: a.gif answers the first ShowOpen and b.gif the
    // second.
    ui.files << QStringLiteral("/pictures/a.gif") << QStringLiteral("/pictures/b.gif");
    dlg.ShowOpen();
    QCOMPARE(dlg.FileName, QStringLiteral("/pictures/a.gif"));
    // The next use sets nothing: it starts from what the last one left.
    dlg.ShowOpen();
    QCOMPARE(ui.fileRequests.size(), 2);
    const FileRequest &second = ui.fileRequests[1];
    QCOMPARE(second.title, QStringLiteral("Select Image"));
    // The second request is built only from the fields the first use left: title, folder, the
    // chosen FileName and filter index 0.
    QCOMPARE(second.folder, QStringLiteral("/pictures/"));
    QCOMPARE(second.fileName, QStringLiteral("/pictures/a.gif"));
    QCOMPARE(second.selectedFilter, 0);
    // The save dialog asks before overwriting only when the OverwritePrompt flag is set.
    QVERIFY(!second.confirmOverwrite);
    dlg.Flags = CommonDialog::OverwritePrompt;
    ui.files << QStringLiteral("/x.html");
    dlg.ShowSave();
    QVERIFY(ui.fileRequests[2].confirmOverwrite);
}

void TestCommonDialog::cancelIsFailure32755() {
    ScriptedServices ui;
    CommonDialog dlg(ui);
    dlg.FileName = QStringLiteral("/kept.html");
    // std::nullopt scripts a Cancel. ShowOpen must throw Failure 32755 and leave FileName as it
    // was.
    ui.files << std::nullopt;
    try {
        dlg.ShowOpen();
        QFAIL("Cancel must fail");
    } catch (const Failure &f) {
        QCOMPARE(f.number, 32755);
    }
    QCOMPARE(dlg.FileName, QStringLiteral("/kept.html"));
}

void TestCommonDialog::colourComesBackAsBgr() {
    ScriptedServices ui;
    CommonDialog dlg(ui);
    // The value the services answer comes back in Color unchanged.
    ui.colors << 0x00102030u;
    dlg.ShowColor();
    QCOMPARE(dlg.Color, 0x00102030u);
}

// The converted filters really filter in the platform's dialog: "*.*" lists a file without
// an extension, the HTML filter hides it.
void TestCommonDialog::platformDialogFiltersFiles() {
    QTemporaryDir dir;
    for (const char *name : {"page.html", "old.htm", "README", "photo.gif"}) {
        QFile f(dir.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QStringList filters = nameFiltersFromFilter(
        QStringLiteral("Html Files (*.html; *.htm)|*.html; *.htm|All Files (*.*)|*.*"));
    QFileDialog dialog(nullptr, QString(), dir.path());
    // The Qt-drawn dialog is used so that its "listView" child exists and its filtering can be
    // inspected.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    dialog.show();
    auto *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
    QVERIFY(view);
    auto listed = [&] {
        QStringList names;
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            names << view->model()->index(row, 0, root).data().toString();
        names.sort();
        return names;
    };
    dialog.selectNameFilter(filters[0]);
    // QTRY_COMPARE retries, because the dialog's file model fills the view after show() returns.
    QTRY_COMPARE(listed(), (QStringList{QStringLiteral("old.htm"), QStringLiteral("page.html")}));
    dialog.selectNameFilter(filters[1]);
    QTRY_COMPARE(listed(), (QStringList{QStringLiteral("README"), QStringLiteral("old.htm"),
                                        QStringLiteral("page.html"), QStringLiteral("photo.gif")}));
}

// A full QApplication is needed, because the dialog is shown.
QTEST_MAIN(TestCommonDialog)
#include "tst_commondialog.moc"
