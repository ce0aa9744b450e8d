// Files dropped on documents, from the file panel and from a file manager, and pictures
// chosen in the animated icons box, in the real main window.
#include "browserfixture.h"

#include <QComboBox>
#include <QTabBar>

class TestDrops : public BrowserFixture {
    Q_OBJECT
private slots:
    void init() { startBrowser(); }
    void cleanup() { tearDown(); }
    void drop_data();
    void drop();
    void severalFilesEachInTurn();
    void pagesOpenAlsoWithoutDocument();
    void tagsGoWhereTheyAreDropped();
    void pagesOpenOnce();
    void otherDropsAreLeftAlone();
    void animatedIcons();

private:
    PageEditor *editor() const { return documents().active()->txtEditor(); }
    QAbstractScrollArea *area() const { return workspace().area(); }
};

void TestDrops::drop_data() {
    QTest::addColumn<bool>("fromFileManager");
    QTest::addColumn<bool>("onEditor");
    QTest::addColumn<QString>("file"); // below the temporary folder; the page is site/index.htm
    QTest::addColumn<QString>("written");
    const QString odd = QStringLiteral("a \"b\" 'c' <d> $(touch pwned) é\nx");
    for (bool manager : {false, true}) {
        auto row = [&](const char *name, bool onEditor, const QString &file,
                       const QString &written) {
            QTest::addRow("%s, %s", manager ? "file manager" : "file list", name)
                << manager << onEditor << file << written;
        };
        row("picture below the page", true, "site/images/logo.gif", "<IMG SRC=images/logo.gif>");
        row("picture elsewhere", true, "art/logo.GIF", "<IMG SRC=logo.GIF>");
        row("picture on the area", false, "site/images/logo.gif", "<IMG SRC=images/logo.gif>");
        row("today's picture", true, "site/photo.webp", "<IMG SRC=photo.webp>");
        row("sound", true, "music/tune.mid", "<EMBED SRC=tune.mid HEIGHT= WIDTH=>");
        row("today's video", false, "site/clip.mp4", "<EMBED SRC=clip.mp4 HEIGHT= WIDTH=>");
        row("other file on the editor", true, "notes.txt", "<full path>");
        row("other file on the area", false, "notes.txt", "notes.txt");
        row("odd picture", true, "site/" + odd + ".png", "<IMG SRC=" + odd + ".png>");
        row("odd file on the editor", true, odd + ".txt", "<full path>");
        row("odd file on the area", false, odd + ".txt", odd + ".txt");
    }
}

void TestDrops::drop() {
    QFETCH(bool, fromFileManager);
    QFETCH(bool, onEditor);
    QFETCH(QString, file);
    QFETCH(QString, written);
    const QString full = make(file);
    if (written == QLatin1String("<full path>"))
        written = full;
    frmEditor *doc = savedDocument(QStringLiteral("site/index.htm"));
    std::unique_ptr<QMimeData> data;
    if (fromFileManager) {
        data = filesFromFileManager({full});
    } else {
        panel()->cboFileMask()->setCurrentIndex(0);
        showFolder(QFileInfo(full).path(), QFileInfo(full).fileName());
        data = dragFromList(QFileInfo(full).fileName());
    }
    QVERIFY(dropOn(onEditor ? static_cast<QAbstractScrollArea *>(doc->txtEditor()) : area(),
                   data.get()));
    QCOMPARE(editor()->Text(), written.replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    QVERIFY(!m_window->lblDrag()->isVisible());
    QCOMPARE(documents().windows().size(), 1);
    QVERIFY(m_ui->started.isEmpty());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("pwned"))));
    QVERIFY(m_ui->shown.isEmpty());
}

void TestDrops::severalFilesEachInTurn() {
    const QString notes = make(QStringLiteral("notes.txt"));
    const auto data =
        filesFromFileManager({make(QStringLiteral("site/a.gif")), notes,
                              make(QStringLiteral("music/c.wav")), make(QStringLiteral("d.htm"))});
    frmEditor *doc = savedDocument(QStringLiteral("site/index.htm"));
    QVERIFY(dropOn(doc->txtEditor(), data.get()));
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("<IMG SRC=a.gif>") + notes +
                                           QStringLiteral("<EMBED SRC=c.wav HEIGHT= WIDTH=>"));
    QCOMPARE(documents().windows().size(), 2); // the page opened in a window of its own
    QCOMPARE(documents().active()->caption(), path(QStringLiteral("d.htm")));
}

void TestDrops::pagesOpenAlsoWithoutDocument() {
    const QString page = make(QStringLiteral("page.html"));
    const QString picture = make(QStringLiteral("logo.gif"));
    panel()->cboFileMask()->setCurrentIndex(0);
    showFolder(m_dir->path(), QStringLiteral("logo.gif"));

    // Nothing to write into: a picture, from either source, goes nowhere.
    QVERIFY(dropOn(area(), dragFromList(QStringLiteral("logo.gif")).get()));
    QVERIFY(!m_window->lblDrag()->isVisible());
    QVERIFY(dropOn(area(), filesFromFileManager({picture}).get()));
    QVERIFY(documents().windows().isEmpty());

    QVERIFY(dropOn(area(), dragFromList(QStringLiteral("page.html")).get()));
    QCOMPARE(documents().windows().size(), 1);
    QCOMPARE(documents().active()->caption(), page);
    QVERIFY(!documents().active()->IsDirty);
    QVERIFY(m_ui->shown.isEmpty());
}

void TestDrops::tagsGoWhereTheyAreDropped() {
    frmEditor *target = savedDocument(QStringLiteral("site/index.htm"), QStringLiteral("a PIC b"));
    QTextCursor c = target->txtEditor()->textCursor();
    c.setPosition(2);
    c.setPosition(5, QTextCursor::KeepAnchor);
    target->txtEditor()->setTextCursor(c);
    frmEditor *active = savedDocument(QStringLiteral("other/index.htm"), QStringLiteral("x"));
    QCOMPARE(documents().active(), active);
    // Onto the page seen behind the active one: it takes the tag, at its own selection, and
    // becomes the active page.
    QVERIFY(dropOn(target->txtEditor(),
                   filesFromFileManager({make(QStringLiteral("site/pic.jpg"))}).get()));
    QCOMPARE(target->txtEditor()->Text(), QStringLiteral("a <IMG SRC=pic.jpg> b"));
    QCOMPARE(target->txtEditor()->SelStart(), 19);
    QCOMPARE(active->txtEditor()->Text(), QStringLiteral("x"));
    QCOMPARE(documents().active(), target);
    QVERIFY(target->IsDirty);
    QVERIFY(!active->IsDirty);
}

void TestDrops::pagesOpenOnce() {
    const QString page = make(QStringLiteral("page.html"));
    frmEditor *first = documents().OpenFile(page);
    frmEditor *other = documents().FileNew();
    QVERIFY(dropOn(other->txtEditor(), filesFromFileManager({page}).get()));
    QCOMPARE(documents().windows().size(), 2);
    QCOMPARE(documents().active(), first);
    panel()->cboFileMask()->setCurrentIndex(0);
    showFolder(m_dir->path(), QStringLiteral("page.html"));
    QVERIFY(dropOn(area(), dragFromList(QStringLiteral("page.html")).get()));
    QCOMPARE(documents().windows().size(), 2);
    QCOMPARE(documents().active(), first);
}

void TestDrops::otherDropsAreLeftAlone() {
    frmEditor *doc = savedDocument(QStringLiteral("index.htm"));
    QMimeData words;
    words.setText(QStringLiteral("dragged words"));
    QVERIFY(!dropOn(area(), &words));
    // Text dragged from elsewhere is still the editor's own to insert.
    dropOn(doc->txtEditor(), &words);
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("dragged words"));
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.com/logo.gif"))});
    QVERIFY(!dropOn(area(), &web));
    QVERIFY(!browser().takesDrop(&web));
    QVERIFY(m_ui->shown.isEmpty());
}

void TestDrops::animatedIcons() {
    QComboBox *icons = m_window->cboIcon();
    QStringList shipped = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/AniGifs"))
                              .entryList({QStringLiteral("*.gif")}, QDir::Files);
    shipped.sort(Qt::CaseInsensitive);
    QStringList listed;
    for (int i = 0; i < icons->count(); ++i)
        listed << icons->itemText(i);
    QCOMPARE(listed, shipped);
    QCOMPARE(icons->currentIndex(), 0); // chosen at start-up, with nothing to write into
    const int globe = icons->findText(QStringLiteral("globe.gif"));
    QVERIFY(globe > 0);

    m_window->findChild<QTabBar *>(QStringLiteral("tabTool"))->setCurrentIndex(2);
    QVERIFY(icons->isVisible());
    icons->setCurrentIndex(globe - 1);
    QTest::keyClick(icons, Qt::Key_Down); // the user picks globe.gif: nothing is open yet
    QCOMPARE(icons->currentIndex(), globe);
    QVERIFY(documents().windows().isEmpty());

    frmEditor *fresh = documents().FileNew();
    icons->setCurrentIndex(globe - 1);
    QTest::keyClick(icons, Qt::Key_Down);
    QCOMPARE(fresh->txtEditor()->Text(), QStringLiteral("<IMG SRC=globe.gif>"));
    savedDocument(QStringLiteral("site/index.htm"));
    QTest::keyClick(icons, Qt::Key_Up);
    QCOMPARE(text(), QStringLiteral("<IMG SRC=") + icons->itemText(globe - 1) + QLatin1Char('>'));
    QVERIFY(m_ui->shown.isEmpty());
}

QTEST_MAIN(TestDrops)
#include "tst_drops.moc"
