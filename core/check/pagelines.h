// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringView>

// A page's text cut into its lines, without their breaks. CR LF, LF and a lone CR each end a
// line, as HTML Tidy counts them, so that its line numbers are the page's own.
QList<QStringView> pageLines(QStringView text);
