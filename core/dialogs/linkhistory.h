// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/shell/settings.h"
#include "core/tags/markup.h"

#include <QList>
#include <QString>
#include <QStringList>

// The link dialog's rules for the link history and the tag it writes.

// The entries the list offers: every row whose text is more than blanks, untrimmed, in order.
QStringList linkEntries(const QList<LinkRow> &rows);

// The history rebuilt from the list's entries: one row each, in order, and one empty row
// after them.
QList<LinkRow> linkRows(const QStringList &entries);

// The anchor's start tag for an address and its end tag, in the style. Classic writes the
// address exactly as typed (no quotes, no checking: people add attributes after it); HTML5
// quotes it as it quotes every value.
QString linkStartTag(MarkupStyle style, const QString &address);
QString linkEndTag(MarkupStyle style);
