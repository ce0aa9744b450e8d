// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The keys that the tag commands do not look up in the tag library: each opens a page
// dialog, inserts a colour or inserts a snippet.
struct SpecialKey {
    enum Kind {
        None,       // a library key
        QuickStart, // the Quick Start wizard
        Color,      // the colour command
        Image,      // the image source dialog
        Href,       // the link dialog
        Java,       // script snippet number
        HotStuff,   // HTML snippet number
    };
    Kind kind = None;
    int number = 0; // 1.. for Java and HotStuff, else 0

    bool operator==(const SpecialKey &) const = default;
};

// What key stands for, compared on its lower-case form (otherwise exactly: no blanks are
// trimmed).
SpecialKey specialKeyFor(const QString &key);

// Every special key in lower case, in the order of the table.
QStringList specialKeys();
