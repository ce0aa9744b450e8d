// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/pagecheck.h"

#include "core/check/references.h"
#include "core/check/tidycheck.h"
#include "core/documents/textlines.h"

#include <algorithm>

QString severityName(PageProblem::Severity severity) {
    return severity == PageProblem::Severity::Error ? QStringLiteral("error")
                                                    : QStringLiteral("warning");
}

QList<PageProblem> checkPage(const QString &text, const QString &folder, const CheckStop &stop) {
    // A page with nothing in it yet (File New) has nothing wrong with it yet either; Tidy would
    // say that it lacks a title.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); }))
        return {};
    QList<QStringView> lines;
    for (const TextLine &line : textLines(text))
        lines.append(line.text);
    const PageScan scan = scanPage(lines, stop);
    QList<PageProblem> problems = tidyProblems(text, lines, scan.declaresDoctype, stop);
    if (!folder.isEmpty())
        problems += brokenReferences(scan, folder, stop);
    std::stable_sort(problems.begin(), problems.end(),
                     [](const PageProblem &a, const PageProblem &b) {
                         return std::pair(a.line, a.column) < std::pair(b.line, b.column);
                     });
    return problems;
}
