// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tags/snippets.h"

#include "core/documents/editbox.h"
#include "core/shell/failure.h"
#include "core/shell/procedure.h"

#include <QCoreApplication>
#include <QFile>

// Outside any namespace, as the resource initialiser must be. Calling it from the code that
// reads the snippets keeps a static link from dropping the resource.
static void initSnippetResources() {
    Q_INIT_RESOURCE(snippets);
}

namespace {
// Builds the resource name from the set and a two-digit number: Java 3 gives
// ":/snippets/java03.html" and Hot Stuff 12 gives ":/snippets/hot12.html". Any set other than Java
// takes the "hot" stem.
QString resourcePath(SnippetSet set, int n) {
    const QString stem = set == SnippetSet::Java ? QStringLiteral("java") : QStringLiteral("hot");
    return QStringLiteral(":/snippets/%1%2.html").arg(stem).arg(n, 2, 10, QLatin1Char('0'));
}

void insertSnippet(Services &services, EditBox &box, SnippetSet set, int n,
                   const QString &procedure) {
    // Each step runs under the named procedure. When reading the snippet's text does not succeed,
    // the box is left untouched. The previous selection font is read before the snippet font is
    // set, so that it can be put back once the text is in. An empty previous name is not restored.
    runProcedure(services, procedure, [&](Procedure &p) {
        QString text;
        if (!p.step([&] { text = snippetText(set, n); }))
            return; // nothing to insert
        QString old;
        p.step([&] { old = box.SelFontName(); });
        p.step([&] { box.setSelFontName(snippetFontName()); });
        p.step([&] { box.setSelText(text); });
        p.step([&] {
            if (!old.isEmpty())
                box.setSelFontName(old);
        });
    });
}
} // namespace

int snippetCount(SnippetSet set) {
    return set == SnippetSet::Java ? 10 : 12;
}

QString snippetText(SnippetSet set, int n) {
    // The range is checked before any resource is opened, so 0 or 11 for Java fails without
    // touching a file.
    if (n < 1 || n > snippetCount(set))
        throw Failure::make(Err::SubscriptOutOfRange,
                            QCoreApplication::translate("Failure", "no snippet %1").arg(n));
    initSnippetResources();
    QFile file(resourcePath(set, n));
    if (!file.open(QIODevice::ReadOnly))
        throw Failure::make(Err::FileNotFound, file.fileName());
    // The bytes are taken as UTF-8 exactly as stored; line breaks are not converted.
    return QString::fromUtf8(file.readAll());
}

QString snippetFontName() {
    return QStringLiteral("Courier New");
}

void gInsertJava(Services &services, EditBox &box, int n) {
    insertSnippet(services, box, SnippetSet::Java, n, QStringLiteral("gInsertJava"));
}

void gInsertHotStuff(Services &services, EditBox &box, int n) {
    insertSnippet(services, box, SnippetSet::HotStuff, n, QStringLiteral("gInsertHotStuff"));
}
