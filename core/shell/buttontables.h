// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One toolbar button as the program lays it out. A separator has an empty key and picture.
struct ButtonDef {
    QString key;
    QString tooltip;
    QString picture; // the key of its picture in the image list
    bool enabled = true;
    bool separator() const { return key.isEmpty(); }
};

// The keys of the image list, in order.
QStringList imageKeys();

// The tag toolbar pages: their tab captions, tab keys and toolbar tags.
struct TagPage {
    QString caption;
    QString key;
    QString toolbarTag;
};
QList<TagPage> tagPages();

// The buttons of tag toolbar 0 to 5 (5 is the vertical one on the right).
QList<ButtonDef> tagToolbarButtons(int toolbar);
constexpr int TagToolbarCount = 6;
