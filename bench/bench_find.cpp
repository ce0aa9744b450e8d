// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the find bar of a document window in the main window (the source view on) on a
// 10 MB page: finding the only match, on the last line, from the start, and replacing 100,000
// matches at once, each until shown. Run: ./dev bench
// Prints one line per measurement: the median of several runs, elapsed and processor time.
#include "benchutil.h"
#include "benchwindow.h"
#include "documents/documents.h"
#include "documents/editcommands.h"
#include "documents/findbar.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using bench::reportMedian;

namespace {
// A 10 MB page of lines like bench::PageLine; the first matches of them say "tag", the others
// "tig", and the last line holds the one "needle".
QString pageWith(qsizetype bytes, int matches) {
    const QString withTag = QString::fromLatin1(bench::PageLine);
    const QString withoutTag =
        QString(withTag).replace(QStringLiteral("tag"), QStringLiteral("tig"));
    QString text;
    text.reserve(bytes + withTag.size() * 2);
    for (int i = 0; text.size() < bytes; ++i)
        text += i < matches ? withTag : withoutTag;
    return text + QStringLiteral("<P>the needle</P>\r\n");
}
} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    bench::MainWindowRun run;
    frmMain *window = run.window.get();

    constexpr int Matches = 100'000;
    const QString text = pageWith(10 * 1024 * 1024, Matches);
    frmEditor *page = window->documents().FileNew();
    PageEditor *editor = page->txtEditor();
    editor->setText(text);
    window->editCommands().EditFind(true);
    auto *bar = page->findChild<FindBar *>();
    auto *findEdit = bar->findChild<QLineEdit *>(QStringLiteral("findEdit"));
    auto *replaceEdit = bar->findChild<QLineEdit *>(QStringLiteral("replaceEdit"));
    QApplication::processEvents();

    findEdit->setText(QStringLiteral("needle"));
    reportMedian(
        "find the last line's match from the start", 7,
        [&] {
            editor->setSelStart(0);
            QApplication::processEvents();
        },
        [&] {
            if (!bar->findNext() || editor->SelText() != QLatin1String("needle"))
                qFatal("the needle was not found");
            QApplication::processEvents(); // shown where it was found
        },
        "under 1 s");

    findEdit->setText(QStringLiteral("tag"));
    replaceEdit->setText(QStringLiteral("word"));
    reportMedian(
        "replace all of 100,000 matches", 5,
        [&] {
            editor->setText(text);
            QApplication::processEvents();
        },
        [&] {
            if (bar->replaceAll() != Matches)
                qFatal("not every match was replaced");
            QApplication::processEvents(); // and shown
        },
        "under 1 s");

    page->IsDirty = false;
    return 0;
}
