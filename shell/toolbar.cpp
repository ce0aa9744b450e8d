// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/toolbar.h"

#include <QAction>
#include <QToolBar>

QToolBar *buildToolbar(const QString &name, const QString &tag, const QList<ButtonDef> &buttons) {
    // The toolbar is made without a parent, so whoever receives it must place or own it.
    auto *toolbar = new QToolBar;
    toolbar->setObjectName(name);
    toolbar->setProperty("Tag", tag);
    toolbar->setIconSize(QSize(16, 16));
    toolbar->setFloatable(false);
    toolbar->setMovable(false);
    for (const ButtonDef &def : buttons) {
        if (def.separator()) {
            toolbar->addSeparator();
            continue;
        }
        QAction *button = toolbar->addAction(def.tooltip);
        // Both the object name and the Key property are the button's key, so toolbarButton and
        // name lookups find the same button. A separator row adds only a separator.
        button->setObjectName(def.key);
        button->setProperty("Key", def.key);
        button->setProperty("Tag", def.picture);
        button->setToolTip(def.tooltip);
        button->setEnabled(def.enabled);
    }
    return toolbar;
}

QAction *toolbarButton(const QToolBar *toolbar, const QString &key) {
    // The search is linear, and the first button whose Key matches wins. A null toolbar, or no
    // match, gives nullptr.
    if (toolbar)
        for (QAction *button : toolbar->actions())
            if (button->property("Key").toString() == key)
                return button;
    return nullptr;
}
