// SPDX-License-Identifier: GPL-3.0-or-later
// Files dropped on documents, from the file panel and from a file manager, and pictures
// chosen in the animated icons box, in the real main window.
#include "browserfixture.h"
#include "core/shell/options.h"
#include "core/tags/markup.h"
#include "keyboard.h"

#include <QComboBox>
#include <QStatusBar>
#include <QTabBar>
#include <fcntl.h>
#include <unistd.h>

class TestDrops : public BrowserFixture {
    Q_OBJECT
private slots:
    void init() { startBrowser(); }
    void cleanup() { tearDown(); }
    void drop_data();
    void drop();
    void nameThatIsNotUtf8();
    void pageNeverSavedGetsBareNames();
    void html5Style();
    void severalFilesEachInTurn();
    void pagesOpenAlsoWithoutDocument();
    void tagsGoWhereTheyAreDropped();
    void pagesOpenOnce();
    void otherDropsAreLeftAlone();
    void animatedIcons();
    void animatedIconGoesBesideThePage();

private:
    PageEditor *editor() const { return documents().active()->txtEditor(); }
    QString statusMessage() const {
        return m_window->findChild<QStatusBar *>(QStringLiteral("stbStatus"))->currentMessage();
    }
    // Picks entry of the animated icons box with the keyboard, as the user does.
    void pickIcon(int entry) {
        QComboBox *icons = m_window->cboIcon();
        m_window->findChild<QTabBar *>(QStringLiteral("tabTool"))->setCurrentIndex(2);
        icons->setCurrentIndex(entry - 1);
        QVERIFY(Keyboard::focusOn(icons));
        Keyboard::press(Qt::Key_Down);
        QCOMPARE(icons->currentIndex(), entry);
    }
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
        // From another folder: relative to the page, so that the browser finds it.
        row("picture elsewhere", true, "art/logo.GIF", "<IMG SRC=../art/logo.GIF>");
        row("picture on the area", false, "site/images/logo.gif", "<IMG SRC=images/logo.gif>");
        row("today's picture", true, "site/photo.webp", "<IMG SRC=photo.webp>");
        row("sound", true, "music/tune.mid", "<EMBED SRC=../music/tune.mid HEIGHT= WIDTH=>");
        row("today's video", false, "site/clip.mp4", "<EMBED SRC=clip.mp4 HEIGHT= WIDTH=>");
        row("other file on the editor", true, "notes.txt", "<full path>");
        row("other file on the area", false, "notes.txt", "notes.txt");
        // A name never adds to the tag, ends it or changes what it names.
        row("odd picture", true, "site/" + odd + ".png",
            "<IMG SRC=a%20%22b%22%20%27c%27%20%3Cd%3E%20$(touch%20pwned)%20é%0Ax.png>");
        row("event handler in a name", true, "site/x onerror=alert(1) y.gif",
            "<IMG SRC=x%20onerror%3Dalert(1)%20y.gif>");
        row("leading blank", true, "site/ lead.gif", "<IMG SRC=%20lead.gif>");
        row("percent in a name", true, "site/%41.png", "<IMG SRC=%2541.png>");
        row("blank in a sound's name", true, "site/ my tune.mid",
            "<EMBED SRC=%20my%20tune.mid HEIGHT= WIDTH=>");
        // A name written as text is text, on one line.
        row("odd file on the editor", true, odd + ".txt", "<full path>");
        row("odd file on the area", false, odd + ".txt",
            "a \"b\" 'c' &lt;d&gt; $(touch pwned) é&#10;x.txt");
        row("markup in a name", false, "notes&<b>.txt", "notes&amp;&lt;b&gt;.txt");
    }
}

void TestDrops::drop() {
    QFETCH(bool, fromFileManager);
    QFETCH(bool, onEditor);
    QFETCH(QString, file);
    QFETCH(QString, written);
    const QString full = make(file);
    if (written == QLatin1String("<full path>"))
        written = markupText(full);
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
    QCOMPARE(editor()->Text(), written);
    QVERIFY(!m_window->lblDrag()->isVisible());
    QCOMPARE(documents().windows().size(), 1);
    QVERIFY(m_ui->started.isEmpty());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("pwned"))));
    QVERIFY(m_ui->shown.isEmpty());
}

void TestDrops::nameThatIsNotUtf8() {
    // "café.png" in Latin-1, as an old archive leaves it: the reference keeps its bytes.
    const QByteArray folder = QFile::encodeName(path(QStringLiteral("site")));
    QVERIFY(QDir().mkpath(QString::fromUtf8(folder)));
    const QByteArray name = folder + "/caf\xe9.png";
    const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);
    frmEditor *doc = savedDocument(QStringLiteral("site/index.htm"));
    QMimeData data;
    data.setUrls({QUrl::fromEncoded("file://" + name.toPercentEncoding("/"))});
    QVERIFY(dropOn(doc->txtEditor(), &data));
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("<IMG SRC=caf%E9.png>"));
}

void TestDrops::pageNeverSavedGetsBareNames() {
    frmEditor *fresh = documents().FileNew();
    QVERIFY(dropOn(fresh->txtEditor(),
                   filesFromFileManager({make(QStringLiteral("art/my logo.gif"))}).get()));
    // As ever the bare name, safe in the tag, and the status bar says why.
    QCOMPARE(fresh->txtEditor()->Text(), QStringLiteral("<IMG SRC=my%20logo.gif>"));
    QVERIFY2(statusMessage().contains(QStringLiteral("not been saved")),
             qPrintable(statusMessage()));
    QVERIFY(m_ui->shown.isEmpty());
}

void TestDrops::html5Style() {
    setMarkupStyle(m_context->options, MarkupStyle::Html5);
    frmEditor *doc = savedDocument(QStringLiteral("site/index.htm"));
    QVERIFY(dropOn(doc->txtEditor(), filesFromFileManager({make(QStringLiteral("art/logo.gif")),
                                                           make(QStringLiteral("site/tune.mid"))})
                                         .get()));
    QCOMPARE(doc->txtEditor()->Text(),
             QStringLiteral("<img src=\"../art/logo.gif\"><embed src=\"tune.mid\" height=\"\" "
                            "width=\"\">"));
}

void TestDrops::severalFilesEachInTurn() {
    const QString notes = make(QStringLiteral("notes.txt"));
    const auto data =
        filesFromFileManager({make(QStringLiteral("site/a.gif")), notes,
                              make(QStringLiteral("music/c.wav")), make(QStringLiteral("d.htm"))});
    frmEditor *doc = savedDocument(QStringLiteral("site/index.htm"));
    QVERIFY(dropOn(doc->txtEditor(), data.get()));
    QCOMPARE(doc->txtEditor()->Text(),
             QStringLiteral("<IMG SRC=a.gif>") + notes +
                 QStringLiteral("<EMBED SRC=../music/c.wav HEIGHT= WIDTH=>"));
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

    pickIcon(globe); // the user picks globe.gif: nothing is open yet
    QVERIFY(icons->isVisible());
    QVERIFY(documents().windows().isEmpty());

    // A page never saved has no folder to put the picture in: the name, and a word why.
    frmEditor *fresh = documents().FileNew();
    pickIcon(globe);
    QCOMPARE(fresh->txtEditor()->Text(), QStringLiteral("<IMG SRC=globe.gif>"));
    QVERIFY(statusMessage().contains(QStringLiteral("not been saved")));
    QVERIFY(m_ui->shown.isEmpty());
}

void TestDrops::animatedIconGoesBesideThePage() {
    QComboBox *icons = m_window->cboIcon();
    const int globe = icons->findText(QStringLiteral("globe.gif"));
    const QString shippedGlobe =
        QCoreApplication::applicationDirPath() + QStringLiteral("/AniGifs/globe.gif");
    QFile shipped(shippedGlobe);
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QByteArray picture = shipped.readAll();
    frmEditor *doc = savedDocument(QStringLiteral("site/index.htm"));

    // Asked first; No leaves the page and its folder alone.
    m_ui->answers << Answer::No;
    pickIcon(globe);
    QCOMPARE(m_ui->shown.size(), 1);
    QCOMPARE(doc->txtEditor()->Text(), QString());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("site/globe.gif"))));

    // Yes copies it beside the page; the next icon into the same folder asks no more.
    m_ui->answers << Answer::Yes;
    pickIcon(globe);
    QCOMPARE(m_ui->shown.size(), 2);
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("<IMG SRC=globe.gif>"));
    QFile copy(path(QStringLiteral("site/globe.gif")));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), picture);
    pickIcon(globe); // the same picture is there already
    QCOMPARE(doc->txtEditor()->Text(), QStringLiteral("<IMG SRC=globe.gif><IMG SRC=globe.gif>"));

    // A different file of that name is never overwritten: the copy takes a name of its own.
    frmEditor *other = savedDocument(QStringLiteral("other/index.htm"));
    QFile mine(path(QStringLiteral("other/globe.gif")));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("my own globe");
    mine.close();
    m_ui->answers << Answer::Yes;
    pickIcon(globe);
    QCOMPARE(m_ui->shown.size(), 3); // another folder: asked once there too
    QCOMPARE(other->txtEditor()->Text(), QStringLiteral("<IMG SRC=globe-2.gif>"));
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("my own globe"));
    QFile renamed(path(QStringLiteral("other/globe-2.gif")));
    QVERIFY(renamed.open(QIODevice::ReadOnly));
    QCOMPARE(renamed.readAll(), picture);
}

QTEST_MAIN(TestDrops)
#include "tst_drops.moc"
