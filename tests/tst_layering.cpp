// SPDX-License-Identifier: GPL-3.0-or-later
// The layers, read from the includes: the core sees nothing above it, no folder includes
// another that includes it back (directly or round a circle), and only the program itself
// knows the main window.
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {
// Only these top-level folders under the source root are scanned, each with its subfolders; an
// include in a file outside them is never seen.
const QStringList SourceFolders = {
    QStringLiteral("core"),    QStringLiteral("shell"), QStringLiteral("documents"),
    QStringLiteral("spell"),   QStringLiteral("tags"),  QStringLiteral("dialogs"),
    QStringLiteral("browser"), QStringLiteral("find"),  QStringLiteral("problems"),
    QStringLiteral("preview"), QStringLiteral("app")};

// One quoted include. File paths are relative to the source root, such as
// "core/tags/tagrecord.cpp".
struct Include {
    QString file;   // the including file, from the source root
    QString header; // what it includes, as written
};

// The source root comes from an environment variable and is empty when the variable is not set,
// which sourcesAreFound reports.
QString root() {
    return qEnvironmentVariable("TOLLIVANE_SOURCE_DIR");
}

// Reads every .h and .cpp file of the folders from disk on each call and collects each quoted
// include. Angle-bracket includes are not matched, so library headers are left out, and an
// unreadable file stops the whole run with qFatal.
QList<Include> projectIncludes() {
    // With the multiline option ^ matches at every line start, so only a directive that opens a
    // line counts; blanks are allowed before and after the hash.
    static const QRegularExpression quoted(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                           QRegularExpression::MultilineOption);
    QList<Include> includes;
    for (const QString &folder : SourceFolders) {
        QDirIterator it(root() + QLatin1Char('/') + folder,
                        {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(path));
            const QString text = QString::fromUtf8(file.readAll());
            // Strips the root and the slash after it, leaving the path relative to the root.
            const QString relative = path.mid(root().size() + 1);
            for (auto match = quoted.globalMatch(text); match.hasNext();)
                includes.append({relative, match.next().captured(1)});
        }
    }
    return includes;
}

// Returns the path up to its last slash, so "core/tags/tagrecord.h" gives "core/tags".
QString folderOf(const QString &path) {
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}
} // namespace

class TestLayering : public QObject {
    Q_OBJECT
private slots:
    void sourcesAreFound();
    void onlyTheProgramKnowsTheMainWindow();
    void theCoreIncludesOnlyTheCore();
    void noFolderIncludesItselfRoundACircle();
};

void TestLayering::sourcesAreFound() {
    QVERIFY2(!root().isEmpty(), "TOLLIVANE_SOURCE_DIR is not set");
    // Finding more than a hundred includes shows that the root points at the sources and the scan
    // reached them.
    QVERIFY(projectIncludes().size() > 100);
}

// The main window header is matched only in its exact written form "app/frmmain.h"; any file
// outside the four listed that includes it is reported.
void TestLayering::onlyTheProgramKnowsTheMainWindow() {
    const QSet<QString> allowed = {
        QStringLiteral("app/main.cpp"), QStringLiteral("app/startup.cpp"),
        QStringLiteral("app/frmmain.cpp"), QStringLiteral("app/panels.cpp")};
    QStringList offenders;
    for (const Include &include : projectIncludes())
        if (include.header == QLatin1String("app/frmmain.h") && !allowed.contains(include.file))
            offenders << include.file;
    QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char(' '))));
}

// Every quoted include in a file under core/ has to be written with a core/ path, so an include
// written relative to its own folder is reported too.
void TestLayering::theCoreIncludesOnlyTheCore() {
    QStringList offenders;
    for (const Include &include : projectIncludes())
        if (include.file.startsWith(QLatin1String("core/")) &&
            !include.header.startsWith(QLatin1String("core/")))
            offenders << include.file + QStringLiteral(" -> ") + include.header;
    QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
}

void TestLayering::noFolderIncludesItselfRoundACircle() {
    // Folders are nodes (core/documents and documents are two); an include is an edge.
    QHash<QString, QSet<QString>> edges;
    for (const Include &include : projectIncludes()) {
        const QString from = folderOf(include.file);
        const QString to = folderOf(include.header);
        // Includes within one folder make no edge, so a folder's files may include each other
        // freely.
        if (from != to && !to.isEmpty())
            edges[from].insert(to);
    }
    // Depth-first search; a folder met again while still on the path closes a circle.
    QHash<QString, int> state; // 1 on the path, 2 done
    QStringList path;
    QString circle;
    // The lambda is held in std::function so it can call itself. It returns false as soon as a
    // circle is found, leaving the path as it stood.
    std::function<bool(const QString &)> visit = [&](const QString &folder) {
        state[folder] = 1;
        path << folder;
        for (const QString &next : edges.value(folder)) {
            // A folder not yet in the hash reads as 0, unseen. If the next folder is still on the
            // path, the circle runs from its place on the path back to it: with the path a, b, c
            // and next b it reads "b -> c -> b".
            if (state.value(next) == 1) {
                circle = (path.mid(path.indexOf(next)) << next).join(QStringLiteral(" -> "));
                return false;
            }
            if (state.value(next) == 0 && !visit(next))
                return false;
        }
        path.removeLast();
        state[folder] = 2;
        return true;
    };
    // Starts a search from each folder that has edges and is not yet done. Folders that include
    // nothing outside themselves are reached only as targets, where edges.value gives an empty
    // set.
    for (auto it = edges.cbegin(); it != edges.cend(); ++it)
        if (state.value(it.key()) == 0)
            QVERIFY2(visit(it.key()), qPrintable(circle));
}

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(TestLayering)
#include "tst_layering.moc"
