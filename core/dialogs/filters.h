// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The shared file dialog's filters of the page dialogs ("description|patterns|...").

// Quick Start's background and the image source: every picture browsers show, then every
// file.
QString imageFilter();
// The web browser: the pattern takes any file, since programs here carry no ".exe".
QString browserFilter();
// The main window's background: bitmaps first, then every picture format that can be read
// here (suffixes such as "png", "jpg").
QString backgroundFilter(const QStringList &readableSuffixes);
