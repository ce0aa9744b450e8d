// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextStream>

// tollivane --check PAGE...: checks each page, read as Open reads it, and prints each problem
// to out as "page:line:column: error|warning: message", in the form that editors and build
// tools read (the page as named, the column counted as the editor counts it). A page that
// cannot be read is said on err, and the others are still checked. Returns 0 when no page has
// an error, 1 when one has, 2 when a page could not be read. Needs no display, no event loop
// and no application object.
int runCheckCommand(const QStringList &pages, QTextStream &out, QTextStream &err);
