// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/checkcommand.h"

#include "core/check/pagecheck.h"
#include "core/documents/pagefile.h"
#include "core/shell/failure.h"

#include <QFileInfo>

namespace {
// The page's text as Open puts it into the editor (its encoding found, its mark dropped).
QString readPage(const QString &path) {
    // The pieces are joined in the order next hands them over. finish runs only after the last
    // piece, and a Failure from any of these calls reaches runCheckCommand's catch.
    PageFileReader reader;
    reader.open(path);
    QString text;
    for (QString piece; reader.next(piece);)
        text += piece;
    reader.finish();
    return text;
}
} // namespace

// unread outweighs errors: a run where one page cannot be read and another has errors returns 2.
// Output is flushed after each page, so each page's lines appear as soon as that page is done.
int runCheckCommand(const QStringList &pages, QTextStream &out, QTextStream &err) {
    bool unread = false, errors = false;
    for (const QString &page : pages) {
        QString text;
        try {
            text = readPage(page);
        } catch (const Failure &failure) {
            err << "tollivane: " << failure.description << Qt::endl;
            unread = true;
            continue;
        }
        // References are looked up from the page's own folder, made absolute, so the same page
        // gives the same result from any current folder.
        for (const PageProblem &problem : checkPage(text, QFileInfo(page).absolutePath())) {
            out << page << ':' << problem.line << ':' << problem.column << ": "
                << severityName(problem.severity) << ": " << problem.message << '\n';
            errors = errors || problem.severity == PageProblem::Severity::Error;
        }
        out.flush();
    }
    return unread ? 2 : errors ? 1 : 0;
}
