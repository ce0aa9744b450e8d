// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/shell/settings.h"

#include <QList>
#include <QString>
#include <QStringList>

// The link dialog's rules for the link history and the tag it writes.

// The entries the list offers: every row whose text is more than blanks, untrimmed, in order.
QStringList linkEntries(const QList<LinkRow> &rows);

// The history rebuilt from the list's entries: one row each, in order, and one empty row
// after them.
QList<LinkRow> linkRows(const QStringList &entries);

// The anchor's start tag for an address as typed (no quotes, no checking), and its end tag.
QString linkStartTag(const QString &address);
inline const QString LinkEndTag = QStringLiteral("</A>");
