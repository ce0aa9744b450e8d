// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/shell/buttontables.h"

#include <QList>

class QAction;
class QToolBar;

// A toolbar laid out from its button table: each button carries its key (also its object
// name), its tooltip, the key of its picture as Tag and its start state. The pictures are
// given later, by the main window's LoadImage.
QToolBar *buildToolbar(const QString &name, const QString &tag, const QList<ButtonDef> &buttons);

// The button of toolbar whose key is key; none when it has no such button.
QAction *toolbarButton(const QToolBar *toolbar, const QString &key);
