// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <functional>

// One thing wrong with a page, and where.
struct PageProblem {
    enum class Severity { Error, Warning };

    int line = 1; // from 1
    // From 1, counted as the editor counts the caret's column: in UTF-16 units, a tab one.
    int column = 1;
    // The characters it is about from there on its line (a reference's value); 0 when only the
    // place is known, as for HTML Tidy's messages, which point at the start of a tag.
    int length = 0;
    Severity severity = Severity::Warning;
    QString message;

    bool operator==(const PageProblem &) const = default;
};

// "error" or "warning", as the command line prints it.
QString severityName(PageProblem::Severity severity);

// Asked now and then while a page is checked; true gives the check up.
using CheckStop = std::function<bool()>;

// The problems of a page, sorted by line and column:
// - the markup problems that HTML Tidy finds, with its own words and severity (its notes and
//   accessibility hints left out, and its complaint that a page has no DOCTYPE: the pages this
//   editor starts have none, and a page without one is read as HTML 4 rather than HTML 5);
// - each local file that an attribute such as href, src or background names and that is not
//   there (an error), found relative to folder; not looked for when folder is empty (a page
//   never saved). Web addresses are never fetched, nor paths from the server's root ("/...").
// text holds the page's lines as the editor has them, broken by CR LF, LF or CR; a byte order
// mark (U+FEFF) at its start is a character of the first line. Safe to call on any thread, on
// several at once. When stop answers true the check ends early, and what it returns is
// incomplete.
QList<PageProblem> checkPage(const QString &text, const QString &folder,
                             const CheckStop &stop = {});
