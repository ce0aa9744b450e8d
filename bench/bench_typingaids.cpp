// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the typing aids of the core, asked on every key: the completion list and the end
// tag after > on a line of 100,000 characters (caret at its end), and the end tag after </
// at the end of a 10 MB page where nothing is open, which reads back as far as its budget.
// Run: ./dev bench
// Prints one line per measurement: the median time of one call.
#include "benchutil.h"
#include "core/html/autoclose.h"
#include "core/html/completion.h"
#include "core/html/indent.h"
#include "core/html/vocabulary.h"

#include <QStringList>
#include <vector>

namespace {

// The median time of one call of work, elapsed and processor, over runs of calls calls each,
// in milliseconds.
void reportPerCall(const char *what, const std::function<void()> &work, const char *goal,
                   int calls = 200) {
    std::vector<double> elapsed, processor;
    for (int run = 0; run < 9; ++run) {
        QElapsedTimer timer;
        timer.start();
        const double cpu = bench::threadCpuMs();
        for (int i = 0; i < calls; ++i)
            work();
        processor.push_back((bench::threadCpuMs() - cpu) / calls);
        elapsed.push_back(timer.nsecsElapsed() / 1e6 / calls);
    }
    std::printf("%-52s %8.3f ms   (processor %.3f ms; goal %s)\n", what, bench::median(elapsed),
                bench::median(processor), goal);
}

// A line of about length characters of bench::PageLine without its break, then tail.
QString longLine(int length, const QString &tail) {
    QString line = bench::page(length).remove(QStringLiteral("\r\n"));
    line.truncate(length - tail.size());
    return line + tail;
}

} // namespace

int main() {
    // What the first key pays: reading the tables.
    QElapsedTimer first;
    first.start();
    double cpu = bench::threadCpuMs();
    HtmlVocabulary::instance();
    bench::report("first use: the elements and attributes read", first.nsecsElapsed() / 1e6,
                  bench::threadCpuMs() - cpu, "well under 50 ms");
    first.restart();
    cpu = bench::threadCpuMs();
    HtmlVocabulary::characterReferences();
    completionAt(u"&", 1, PageStart);
    bench::report("first use: the references read and listed", first.nsecsElapsed() / 1e6,
                  bench::threadCpuMs() - cpu, "well under 50 ms");

    constexpr int Length = 100'000;
    const struct {
        const char *what;
        QString tail;
    } lists[] = {
        {"completion on a 100,000-character line: <ta", QStringLiteral(" <ta")},
        {"  attributes: <input ", QStringLiteral(" <input ")},
        {"  values: <input type=\"", QStringLiteral(" <input type=\"")},
        {"  every reference: &", QStringLiteral(" &")},
    };
    for (const auto &list : lists) {
        const QString line = longLine(Length, list.tail);
        if (completionAt(line, int(line.size()), PageStart).entries.isEmpty())
            qFatal("%s: nothing offered", list.what);
        reportPerCall(
            list.what, [&] { completionAt(line, int(line.size()), PageStart); }, "well under 1 ms");
    }

    const QString opened = longLine(Length, QStringLiteral("<div class=\"x\">"));
    if (!endTagAfterStartTag(opened, int(opened.size()), PageStart))
        qFatal("no end tag after >");
    reportPerCall(
        "end tag after > at the end of that line",
        [&] { endTagAfterStartTag(opened, int(opened.size()), PageStart); }, "well under 1 ms");
    const QString split = longLine(Length, QString());
    const int middle = int(split.indexOf(QStringLiteral("<B>"), Length / 2)) + 3;
    reportPerCall(
        "  in its middle (the rest read for the end tag)",
        [&] { endTagAfterStartTag(split, middle, PageStart); }, "well under 1 ms");
    reportPerCall(
        "Enter at the end of that line",
        [&] { indentForNewLine(opened, QStringView(), PageStart, IndentStyle()); },
        "well under 1 ms");

    // A 10 MB page of paragraphs under one open DIV, and </ typed on its last line: there
    // the search runs out of its budget. Paragraphs left open, each ended by the HR after it,
    // are the harder case.
    for (const bool leftOpen : {false, true}) {
        QString text = bench::page(10 * 1024 * 1024);
        if (leftOpen)
            text.replace(QStringLiteral("</P>"), QStringLiteral("<HR>"));
        QStringList page = text.split(QStringLiteral("\r\n"));
        page.first().prepend(QStringLiteral("<DIV>"));
        page.last() = QStringLiteral("</");
        std::vector<LexState> states{PageStart};
        for (const QString &line : page)
            states.push_back(lexLine(line, states.back()));
        SourceLines lines;
        lines.count = int(page.size());
        lines.text = [&page](int n) { return page[n]; };
        lines.stateBefore = [&states](int n) { return states[size_t(n)]; };
        const int last = lines.count - 1;
        if (elementToEnd(lines, last, 2))
            qFatal("the budget was not kept");
        reportPerCall(
            leftOpen ? "  paragraphs left open, ended by an HR"
                     : "</ at the end of a 10 MB page, read back 100,000",
            [&] { elementToEnd(lines, last, 2); }, "under 50 ms", 20);
        if (!leftOpen) {
            if (elementToEnd(lines, last, 2, 20'000'000)->name != QLatin1String("DIV"))
                qFatal("the DIV was not found");
            reportPerCall(
                "  the same, the whole page read to its DIV",
                [&] { elementToEnd(lines, last, 2, 20'000'000); }, "none (never asked)", 1);
        }
    }
    return 0;
}
