// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

struct AppContext;

// Help > About: the program's name, maker, copyright and version.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(AppContext &context, QWidget *parent = nullptr);
};

// Help > Help and the toolbar's tips button: advice on writing pages by hand.
class frmTip : public QDialog {
    Q_OBJECT
public:
    frmTip(AppContext &context, QWidget *parent = nullptr);
    static QString tipsText();
};
