// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// Adds text to a list that is kept sorted: before the first entry that sorts after it,
// letter case aside, so the list reads in order whatever order the entries come in.
inline void addSorted(QComboBox *box, const QString &text, const QVariant &data = {}) {
    int at = 0;
    while (at < box->count() && box->itemText(at).compare(text, Qt::CaseInsensitive) <= 0)
        ++at;
    box->insertItem(at, text, data);
}
