// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The controls the find bar and the Find in Files panel are made of, alike in both.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

inline QPushButton *findButton(const QString &name, const QString &text, const QString &tip = {}) {
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    button->setToolTip(tip);
    // Enter in a field searches; it never presses a button behind the caret's back.
    button->setAutoDefault(false);
    return button;
}

inline QCheckBox *findOption(const QString &name, const QString &text) {
    auto *box = new QCheckBox(text);
    box->setObjectName(name);
    return box;
}

inline QLineEdit *findField(const QString &name, const QString &placeholder) {
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    edit->setClearButtonEnabled(true);
    return edit;
}
