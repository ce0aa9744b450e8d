// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the tag engine: reading a large tag library, and inserting a tag around a large
// selection in a large page. Run: ./dev bench
// Prints one line per measurement: the median of several runs, in milliseconds.
#include "benchutil.h"
#include "core/tags/htmltag.h"
#include "core/tags/script.h"
#include "documents/pageeditor.h"
#include "scriptedservices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {
using bench::medianMs;
using bench::page;
using bench::report;

QByteArray tagFile(int records) {
    QByteArray bytes;
    for (int i = 0; i < records; ++i) {
        bytes += QStringLiteral("\"tag %1\",\"<font color=\",\"</font>\",\"#%2>\",%3,1\r\n")
                     .arg(i, 5, 10, QLatin1Char('0'))
                     .arg(i % 0xFFFFFF, 6, 16, QLatin1Char('0'))
                     .arg(i)
                     .toUtf8();
    }
    return bytes;
}

void select(PageEditor &editor, int from, int length) {
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(editor.positionOf(from));
    cursor.setPosition(editor.positionOf(from + length), QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}
} // namespace

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    ScriptedServices ui;

    QTemporaryDir dir;
    {
        QFile file(clsScript::fileName(dir.path()));
        if (!file.open(QIODevice::WriteOnly) || file.write(tagFile(10000)) < 0)
            return 1;
    }
    int listed = 0;
    std::optional<clsScript> script;
    report("ReadScript, 10,000 records",
           medianMs(
               9,
               [&] {
                   listed = 0;
                   script.emplace(); // the last run's library goes outside the timing
               },
               [&] { script->ReadScript(ui, dir.path(), [&](const QString &) { ++listed; }); }),
           "well under 50 ms");
    if (listed != 10000 || !ui.shown.isEmpty()) {
        std::printf("ReadScript did not read the file cleanly\n");
        return 1;
    }

    const QString text = page(10 * 1024 * 1024);
    PageEditor editor;
    editor.resize(800, 600);
    editor.show();
    (void)QTest::qWaitForWindowExposed(&editor);
    editor.setText(text);
    const int selection = 1024 * 1024;
    const int from = static_cast<int>(text.size() / 2);

    clsHtmlTag bold;
    bold.setStartTag(QStringLiteral("<B>"));
    bold.setEndTag(QStringLiteral("</B>"));
    report("InsertTag, 1 MB selection in a 10 MB page",
           medianMs(
               7, [&] { select(editor, from, selection); }, [&] { bold.InsertTag(editor, ui); }),
           "well under 50 ms");

    // Its parts, to see where the time goes: read the selection, write over it, write it back.
    std::vector<double> read, replace, insert;
    for (int run = 0; run < 7; ++run) {
        select(editor, from, selection);
        QElapsedTimer timer;
        timer.start();
        const QString kept = editor.SelText();
        read.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        editor.setSelText(QStringLiteral("<B>"));
        replace.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        editor.setSelText(kept);
        insert.push_back(timer.nsecsElapsed() / 1e6);
    }
    for (auto *times : {&read, &replace, &insert})
        std::sort(times->begin(), times->end());
    report("  SelText read, 1 MB", read[3], "none");
    report("  SelText write over a 1 MB selection", replace[3], "none");
    report("  SelText write of 1 MB at the caret", insert[3], "none");

    // For comparison: the same result from two small writes at the ends of the selection,
    // which an editor operation that wraps the selection could offer.
    report("  tags written at both ends of the selection",
           medianMs(
               7, [&] { select(editor, from, selection); },
               [&] {
                   QTextCursor cursor = editor.textCursor();
                   const int start = cursor.selectionStart();
                   const int end = cursor.selectionEnd();
                   cursor.beginEditBlock();
                   cursor.setPosition(end);
                   cursor.insertText(bold.EndTag());
                   cursor.setPosition(start);
                   cursor.insertText(bold.StartTag() + bold.Value());
                   cursor.endEditBlock();
                   cursor.setPosition(end + int(bold.StartTag().size() + bold.Value().size()));
                   editor.setTextCursor(cursor);
               }),
           "none");
    return 0;
}
