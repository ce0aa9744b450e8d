// SPDX-License-Identifier: GPL-3.0-or-later
// What a dropped file becomes, the tags written for it, the drag label's path and place, the
// file-type box's table and gDirFill: the file browser's rules without any widget.
#include "core/browser/dirfill.h"
#include "core/browser/droprules.h"
#include "scriptedservices.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Lets DropKind be a QTest data column.
Q_DECLARE_METATYPE(DropKind)

class TestDropRules : public QObject {
    Q_OBJECT
private slots:
    void kindByExtension_data();
    void kindByExtension();
    void tags();
    void pathInFolderJoinsOnce_data();
    void pathInFolderJoinsOnce();
    void fileMaskTable();
    void nameFilters_data();
    void nameFilters();
    void dragLabelPlace();
    void dirFill();
};

// Only the last suffix counts, in any case: "photo.small.jpg" is an image and "a.gif.txt" a name.
// "shtml", no suffix, a trailing dot and the empty string all fall back to Name.
void TestDropRules::kindByExtension_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<DropKind>("kind");
    for (const char *name : {"page.htm", "/site/Page.HTML"})
        QTest::newRow(name) << QString::fromLatin1(name) << DropKind::Page;
    for (const char *name : {"logo.gif", "LOGO.GIF", "a.jpg", "photo.small.jpg", "a.png", "a.jpeg",
                             "a.svg", "a.webp", "a.avif", "a.apng", "a.bmp", "a.ico"})
        QTest::newRow(name) << QString::fromLatin1(name) << DropKind::Image;
    for (const char *name : {"tune.mid", "a.wav", "a.au", "a.avi", "a.mov", "a.mpg", "a.mp3",
                             "a.mp4", "a.webm", "a.ogg", "a.OGV"})
        QTest::newRow(name) << QString::fromLatin1(name) << DropKind::Embed;
    for (const char *name : {"notes.txt", "page.shtml", "README", "name.", "a.gif.txt", ""})
        QTest::newRow(name) << QString::fromLatin1(name) << DropKind::Name;
}

void TestDropRules::kindByExtension() {
    QFETCH(QString, file);
    QFETCH(DropKind, kind);
    QCOMPARE(dropKindOf(file), kind);
}

// Classic tags are upper case with bare values and HTML5 tags lower case with quoted ones; the
// embed's name is trimmed and its HEIGHT and WIDTH are left empty.
void TestDropRules::tags() {
    const auto classic = MarkupStyle::Classic;
    const auto html5 = MarkupStyle::Html5;
    QCOMPARE(imageTag(classic, QStringLiteral("images/logo.gif")),
             QStringLiteral("<IMG SRC=images/logo.gif>"));
    QCOMPARE(embedTag(classic, QStringLiteral(" tune.mid ")),
             QStringLiteral("<EMBED SRC=tune.mid HEIGHT= WIDTH=>"));
    QCOMPARE(imageTag(html5, QStringLiteral("images/logo.gif")),
             QStringLiteral("<img src=\"images/logo.gif\">"));
    QCOMPARE(embedTag(html5, QStringLiteral("tune.mid")),
             QStringLiteral("<embed src=\"tune.mid\" height=\"\" width=\"\">"));
    // A value that would break the tag is quoted, whatever made it.
    QCOMPARE(imageTag(classic, QStringLiteral("a \"b\" <c>.gif")),
             QStringLiteral("<IMG SRC=\"a &quot;b&quot; <c>.gif\">"));
}

// Exactly one separator goes between folder and name, so the root "/" gives "/index.htm"; blanks
// in either part are kept.
void TestDropRules::pathInFolderJoinsOnce_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("root") << "/"
                          << "index.htm"
                          << "/index.htm";
    QTest::newRow("subfolder") << "/site/pages"
                               << "index.htm"
                               << "/site/pages/index.htm";
    QTest::newRow("blanks") << "/my site"
                            << "my page.htm"
                            << "/my site/my page.htm";
}

void TestDropRules::pathInFolderJoinsOnce() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(pathInFolder(folder, name), path);
}

// The table has five masks in order, each with itemData equal to its index; the HTML caption has
// two blanks after its semicolon while the pattern has none. Indexes outside 0 to 4 give no
// pattern.
void TestDropRules::fileMaskTable() {
    const QList<FileMask> masks = fileMasks();
    const QStringList captions{"All Files: (*.*)", "HTML Files: (*.htm;  *.html)",
                               "Images: (*.gif; *.jpg; *.jpeg; *.png; *.apng; *.svg; *.webp; "
                               "*.avif; *.bmp; *.ico)",
                               "Sounds: (*.wav; *.mid; *.au)", "Video: (*.avi; *.mov; *.mpg)"};
    const QStringList patterns{"*.*", "*.htm;*.html",
                               "*.gif;*.jpg;*.jpeg;*.png;*.apng;*.svg;*.webp;*.avif;*.bmp;*.ico",
                               "*.wav;*.mid;*.au", "*.avi;*.mov;*.mpg"};
    QCOMPARE(masks.size(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(masks[i].caption, captions[i]);
        QCOMPARE(masks[i].itemData, i);
        QCOMPARE(maskPattern(i).value_or(QString()), patterns[i]);
    }
    QVERIFY(!maskPattern(-1));
    QVERIFY(!maskPattern(5));
}

// Patterns split on ';' with blanks trimmed and the empty piece after a trailing ';' dropped;
// "*.*" becomes "*", so names without a dot match too.
void TestDropRules::nameFilters_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("filters");
    QTest::newRow("every file") << "*.*" << QStringList{"*"};
    QTest::newRow("two") << "*.htm;*.html" << QStringList{"*.htm", "*.html"};
    QTest::newRow("blanks") << " *.gif ; *.jpg;" << QStringList{"*.gif", "*.jpg"};
}

void TestDropRules::nameFilters() {
    QFETCH(QString, pattern);
    QFETCH(QStringList, filters);
    QCOMPARE(nameFiltersOf(pattern), filters);
}

// The expected rectangle keeps the list's left edge and width and is 255 high; its top traces to
// 1560 + 300 - 127.5 + 1335 = 3067.5, where 127.5 is half the label's height.
void TestDropRules::dragLabelPlace() {
    // The file list at top 1560, 1455 wide; a press 300 twips down.
    QCOMPARE(dragLabelRect(QRectF(0, 1560, 1455, 1995), 300),
             QRectF(0, 1560 + 300 - 127.5 + 1335, 1455, 255));
}

// Besides the GIFs, the folder holds an upper-case "arrow.GIF", a hidden ".hidden.gif", a text
// file, a file with no suffix and a folder named "folder.gif", to show what each pattern leaves
// out.
void TestDropRules::dirFill() {
    QTemporaryDir dir;
    for (const char *name : {"globe.gif", "arrow.GIF", "notes.txt", "README", ".hidden.gif"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.gif")));
    ScriptedServices ui;
    QStringList list{QStringLiteral("kept")};
    auto add = [&](const QString &name) { list << name; };

    // Matches are appended after "kept", not put in its place; they are sorted here because their
    // order is not part of the rule.
    gDirFill(ui, add, dir.filePath(QStringLiteral("*.gif")));
    QStringList gifs = list.mid(1);
    gifs.sort();
    // Ordinary files only, without folder, letter case aside; nothing removed first.
    QCOMPARE(gifs, (QStringList{"arrow.GIF", "globe.gif"}));
    QCOMPARE(list.first(), QStringLiteral("kept"));

    list = {};
    // "*.*" gives 4 names: both GIFs, notes.txt and README, but not the hidden file or the folder.
    gDirFill(ui, add, dir.filePath(QStringLiteral("*.*")));
    QCOMPARE(list.size(), 4); // the name without an extension too, no folder, nothing hidden
    QVERIFY(list.contains(QStringLiteral("README")));

    list = {};
    gDirFill(ui, add, dir.filePath(QStringLiteral("*.wav")));
    // A pattern that matches nothing, or one in a folder that does not exist, adds nothing and
    // shows no message.
    gDirFill(ui, add, dir.filePath(QStringLiteral("nowhere/*.gif")));
    QVERIFY(list.isEmpty());
    QVERIFY(ui.shown.isEmpty());

    // Attributes choose other kinds of entry.
    gDirFill(ui, add, dir.filePath(QStringLiteral("*.gif")), QDir::Dirs);
    QCOMPARE(list, QStringList{QStringLiteral("folder.gif")});
}

QTEST_GUILESS_MAIN(TestDropRules)
#include "tst_droprules.moc"
