// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/pagecheck.h"

#include <QStringView>

// An attribute value that may name a file: where it stands and what it says.
struct PageReference {
    int line;      // from 1
    int column;    // from 1, the value's first character inside its quotes
    int length;    // of the value inside its quotes
    QString value; // with its character references (&amp; ...) read
};

// What a page's lines say about the files it names, read with the highlighter's lexer.
struct PageScan {
    QList<PageReference> references; // every candidate of a srcset a reference of its own
    QString base;                    // the first BASE element's href, if any
    bool declaresDoctype = false;
};

// Reads the lines (textLines of a page) for the attributes that name files (href, src,
// background, action, poster, data, cite, longdesc, usemap, srcset and the like) and for a
// DOCTYPE. A value that goes on over a line break is left out.
PageScan scanPage(const QList<QStringView> &lines, const CheckStop &stop);

// The local file a reference names, found from folder (the page's) and base (a BASE
// element's href, or empty); empty when it names none that can be looked for here: a web
// address or any other scheme but file:, "//host/...", a fragment ("#top") or a query alone,
// a path from the server's root ("/images/a.gif", which depends on where the server serves the
// page from), or a relative one under a web BASE. A fragment and a query are cut off and
// percent-escapes read; a backslash is taken as a slash, as browsers take it.
QString localTarget(const QString &value, const QString &folder, const QString &base);

// An error for each reference whose local file is not there.
QList<PageProblem> brokenReferences(const PageScan &scan, const QString &folder,
                                    const CheckStop &stop);
