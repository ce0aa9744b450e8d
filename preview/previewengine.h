// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

class WebPreviewFactory;

// "tollivane.preview": where the drawing part was loaded from and how Chromium was started.
Q_DECLARE_LOGGING_CATEGORY(lcPreview)

// Whether Chromium can start here, readying it where it needs it (the OpenGL context Qt WebEngine
// shares, the sandbox); empty when it can, else why not, in words for the user. Chromium refuses to
// run as root with its sandbox on (and ends the whole program), so for root alone the sandbox is
// turned off; for anyone else the sandbox needs user namespaces, and where the system refuses them
// the preview says so instead of starting.
QString readyChromium();

// The folders the drawing part is looked for in, in order: the program's own (the build tree),
// the install's plugin folder relative to the program, and the one it was built for.
QStringList webPreviewFolders();

// Loads the drawing part: the factory, or none and why not in *why.
WebPreviewFactory *loadWebPreview(QString *why);
