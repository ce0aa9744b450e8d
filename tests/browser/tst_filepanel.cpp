// SPDX-License-Identifier: GPL-3.0-or-later
// The file panel in the real main window: roots, folders, the file-type box, large and
// unreadable folders, the press that fills the drag label and the double-click on a file.
#include "browserfixture.h"

#include <QComboBox>
#include <QTreeView>
#include <unistd.h>

class TestFilePanel : public BrowserFixture {
    Q_OBJECT
private slots:
    void init() { startBrowser(); }
    void cleanup() { tearDown(); }
    void typeBoxFiltersTheFileList_data();
    void typeBoxFiltersTheFileList();
    void typeBoxTableAndOddItemData();
    void rootsAndAnUnreadableRoot();
    void unreadableFolderIsReportedAndPanelStaysUsable();
    void largeFolderListsWithoutBlocking();
    void pressFillsTheDragLabel();
    void doubleClick_data();
    void doubleClick();
    void doubleClickWithoutDocumentDoesNothing();

private:
    QComboBox *typeBox() const { return panel()->cboFileMask(); }
    void makeMixedFolder() {
        for (const char *name : {"index.htm", "page.HTML", "logo.gif", "photo.JPG", "tune.mid",
                                 "a.wav", "b.au", "c.avi", "d.mov", "e.mpg", "notes.txt", "README",
                                 "f.png", "g.svg", "h.webp", "i.avif"})
            make(QLatin1String(name));
    }
};

void TestFilePanel::typeBoxFiltersTheFileList_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("all") << 0 << QStringList{"README",    "a.wav",     "b.au",      "c.avi",
                                             "d.mov",     "e.mpg",     "f.png",     "g.svg",
                                             "h.webp",    "i.avif",    "index.htm", "logo.gif",
                                             "notes.txt", "page.HTML", "photo.JPG", "tune.mid"};
    QTest::newRow("html") << 1 << QStringList{"index.htm", "page.HTML"};
    // Every picture a browser shows, not only GIF and JPEG.
    QTest::newRow("images") << 2 << QStringList{"f.png",  "g.svg",    "h.webp",
                                                "i.avif", "logo.gif", "photo.JPG"};
    QTest::newRow("sounds") << 3 << QStringList{"a.wav", "b.au", "tune.mid"};
    QTest::newRow("video") << 4 << QStringList{"c.avi", "d.mov", "e.mpg"};
}

void TestFilePanel::typeBoxFiltersTheFileList() {
    QFETCH(int, entry);
    QFETCH(QStringList, listed);
    makeMixedFolder();
    // Start-up chose the HTML entry.
    QCOMPARE(typeBox()->currentIndex(), 1);
    QCOMPARE(panel()->pattern(), QStringLiteral("*.htm;*.html"));
    showFolder(m_dir->path(), QStringLiteral("index.htm"));
    typeBox()->setCurrentIndex(entry);
    QTRY_COMPARE_WITH_TIMEOUT(listedFiles(), listed, FileSystemWait);
    QCOMPARE(typeBox()->toolTip(), typeBox()->currentText()); // the whole caption
}

void TestFilePanel::typeBoxTableAndOddItemData() {
    QCOMPARE(typeBox()->count(), 5);
    const QList<FileMask> masks = fileMasks();
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(typeBox()->itemText(i), masks[i].caption);
        QCOMPARE(typeBox()->itemData(i).toInt(), i);
    }
    // The pattern comes from the item data, not from the entry's position.
    typeBox()->setItemData(3, 9);
    typeBox()->setCurrentIndex(3);
    QCOMPARE(panel()->pattern(), QStringLiteral("*.htm;*.html"));
    typeBox()->setItemData(4, 2);
    typeBox()->setCurrentIndex(4);
    QCOMPARE(panel()->pattern(), maskPattern(2).value());
}

void TestFilePanel::rootsAndAnUnreadableRoot() {
    make(QStringLiteral("index.htm"));
    QComboBox *drives = panel()->drvDrive();
    QCOMPARE(drives->itemData(0).toString(), QStringLiteral("/"));
    for (int i = 0; i < drives->count(); ++i)
        QVERIFY(QFileInfo(drives->itemData(i).toString()).isDir());

    // A root that cannot be read (a card reader without its card, here one that is gone):
    // back to "/", silently.
    const QString gone = path(QStringLiteral("card"));
    panel()->setRoots({QStringLiteral("/"), m_dir->path(), gone});
    panel()->setDrive(gone);
    QCOMPARE(panel()->drive(), QStringLiteral("/"));
    QCOMPARE(panel()->directoryPath(), QStringLiteral("/"));
    QCOMPARE(panel()->filePath(), QStringLiteral("/"));
    QVERIFY(m_ui->shown.isEmpty());

    // A readable root shows its folders and files.
    panel()->setDrive(m_dir->path());
    QCOMPARE(panel()->directoryPath(), m_dir->path());
    QTRY_VERIFY_WITH_TIMEOUT(fileIndex(QStringLiteral("index.htm")).isValid(), FileSystemWait);
}

void TestFilePanel::unreadableFolderIsReportedAndPanelStaysUsable() {
    make(QStringLiteral("open/page.htm"));
    make(QStringLiteral("index.htm"));
    const QString locked = path(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(locked));
    // The super-user reads every folder; for it the folder goes away once it is listed.
    const bool superUser = geteuid() == 0;
    if (!superUser)
        QVERIFY(QFile::setPermissions(locked, {}));
    showFolder(m_dir->path(), QStringLiteral("index.htm"));

    // The user clicks the folders in the tree, below the folder shown.
    QTreeView *tree = panel()->dirDirectory();
    auto folderIndex = [&](const QString &name) {
        const QModelIndex shown = tree->currentIndex();
        for (int row = 0; row < tree->model()->rowCount(shown); ++row)
            if (tree->model()->index(row, 0, shown).data().toString() == name)
                return tree->model()->index(row, 0, shown);
        return QModelIndex();
    };
    auto clickFolder = [&](const QString &name, bool removeFirst = false) {
        QTRY_VERIFY_WITH_TIMEOUT(folderIndex(name).isValid(), FileSystemWait);
        const QModelIndex index = folderIndex(name);
        tree->scrollTo(index);
        if (removeFirst)
            QVERIFY(QDir(path(name)).removeRecursively());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
    };
    m_ui->answers << Answer::OK;
    clickFolder(QStringLiteral("locked"), superUser);
    QCOMPARE(m_ui->titles(), QStringList{QStringLiteral("dirDirectory_Change")});
    QCOMPARE(m_ui->shown.last().request.buttons, Buttons::OKCancel);
    QCOMPARE(lastMessage(), QStringLiteral("Path/File access error: ") + locked);
    QCOMPARE(panel()->filePath(), m_dir->path()); // the list stays where it was

    tree->setCurrentIndex(tree->currentIndex().parent());
    QCOMPARE(panel()->directoryPath(), m_dir->path());
    clickFolder(QStringLiteral("open"));
    QCOMPARE(panel()->filePath(), path(QStringLiteral("open")));
    QTRY_COMPARE_WITH_TIMEOUT(listedFiles(), QStringList{QStringLiteral("page.htm")},
                              FileSystemWait);
    if (!superUser)
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner));
}

void TestFilePanel::largeFolderListsWithoutBlocking() {
    const QString big = path(QStringLiteral("big"));
    QVERIFY(QDir().mkdir(big));
    for (int i = 0; i < 10000; ++i) {
        QFile file(big + QStringLiteral("/file%1.htm").arg(i, 5, 10, QLatin1Char('0')));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The files are read on the file system model's own thread, while the window goes on.
    QVERIFY(qobject_cast<QFileSystemModel *>(fileList()->model()));
    panel()->setDirectoryPath(big);
    QTRY_COMPARE_WITH_TIMEOUT(fileList()->model()->rowCount(fileList()->rootIndex()), 10000, 60000);
}

void TestFilePanel::pressFillsTheDragLabel() {
    const QString name = QStringLiteral("my page.htm");
    make(QStringLiteral("site/") + name);
    const QString folder = path(QStringLiteral("site"));
    showFolder(folder, name);
    pressFile(name);
    QLabel *label = m_window->lblDrag();
    QCOMPARE(label->text(), name);
    QCOMPARE(label->property("Tag").toString(), folder + QLatin1Char('/') + name);
    QVERIFY(label->isVisible());
    // Out of sight below the top panel, the carrier is never seen.
    QVERIFY(label->y() >= label->parentWidget()->height());
    QCOMPARE(panel()->fileName(), name);
}

void TestFilePanel::doubleClick_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("written");
    QTest::newRow("other file: bare name") << "notes.txt"
                                           << "notes.txt";
    QTest::newRow("picture beside the page") << "logo.gif"
                                             << "<IMG SRC=logo.gif>";
    QTest::newRow("sound") << "tune.mid"
                           << "<EMBED SRC=tune.mid HEIGHT= WIDTH=>";
    const QString odd = QStringLiteral("a \"b\" 'c' <d> $(touch pwned) é\nx");
    // The name never adds to the tag or ends it, and written as text it stays text.
    QTest::newRow("odd picture")
        << odd + ".gif"
        << "<IMG SRC=a%20%22b%22%20%27c%27%20%3Cd%3E%20$(touch%20pwned)%20é%0Ax.gif>";
    QTest::newRow("odd name") << odd + ".txt"
                              << "a \"b\" 'c' &lt;d&gt; $(touch pwned) é&#10;x.txt";
}

void TestFilePanel::doubleClick() {
    QFETCH(QString, file);
    QFETCH(QString, written);
    make(file);
    frmEditor *doc = savedDocument(QStringLiteral("index.htm"));
    panel()->cboFileMask()->setCurrentIndex(0);
    showFolder(m_dir->path(), file);
    doubleClickFile(file);
    QCOMPARE(doc->txtEditor()->Text(), written);
    QCOMPARE(doc->txtEditor()->SelStart(), doc->txtEditor()->Text().size()); // caret after it
    QVERIFY(doc->txtEditor()->hasFocus());
    QCOMPARE(documents().windows().size(), 1);
    QVERIFY(m_ui->started.isEmpty());
    QVERIFY(!QFileInfo::exists(QStringLiteral("pwned")) && !QFileInfo::exists(path("pwned")));
    QVERIFY(m_ui->shown.isEmpty());
}

void TestFilePanel::doubleClickWithoutDocumentDoesNothing() {
    make(QStringLiteral("page.html"));
    make(QStringLiteral("logo.gif"));
    showFolder(m_dir->path(), QStringLiteral("page.html"));
    doubleClickFile(QStringLiteral("page.html"));
    panel()->cboFileMask()->setCurrentIndex(2);
    QTRY_VERIFY_WITH_TIMEOUT(fileIndex(QStringLiteral("logo.gif")).isValid(), FileSystemWait);
    doubleClickFile(QStringLiteral("logo.gif"));
    QVERIFY(documents().windows().isEmpty());
    QVERIFY(m_ui->shown.isEmpty());

    // With a document, a page opens in a window of its own, by its full path.
    frmEditor *doc = savedDocument(QStringLiteral("sub/index.htm"));
    panel()->cboFileMask()->setCurrentIndex(1);
    QTRY_VERIFY_WITH_TIMEOUT(fileIndex(QStringLiteral("page.html")).isValid(), FileSystemWait);
    doubleClickFile(QStringLiteral("page.html"));
    QCOMPARE(documents().windows().size(), 2);
    frmEditor *page = documents().active();
    QCOMPARE(page->caption(), path(QStringLiteral("page.html")));
    // Again, with the other page active: the window that holds it comes up, no second copy.
    workspace().activate(doc);
    doubleClickFile(QStringLiteral("page.html"));
    QCOMPARE(documents().windows().size(), 2);
    QCOMPARE(documents().active(), page);
}

QTEST_MAIN(TestFilePanel)
#include "tst_filepanel.moc"
