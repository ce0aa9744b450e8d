// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/pagecheck.h"

#include <QStringView>

// The markup problems that HTML Tidy finds in text, placed in its lines (textLines of text).
// A page that declares no DOCTYPE is judged as HTML 4.01 Transitional, which is what a page
// written without one was written in, rather than as HTML 5, where every FONT and BGCOLOR
// would be a warning.
QList<PageProblem> tidyProblems(QStringView text, const QList<QStringView> &lines,
                                bool declaresDoctype, const CheckStop &stop);
