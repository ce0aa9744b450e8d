// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// File paths as plain strings, split at the last '/'. Nothing here touches the file system.

// The text after the last "." in lower case; the whole name in lower case when it has none.
QString gsGetFileExtension(const QString &name);
// The path up to and including its last '/', trimmed; the path unchanged when that is empty.
QString gsGetPathOnly(const QString &path);
// The text after the last '/', trimmed; the path unchanged when that is empty.
QString gsGetFileOnly(const QString &path);
// The form of an image (or sound, or video) path written into a tag: relative to the folder
// of the document captioned documentCaption when the path begins with that folder, letter
// case included, else the bare file name. A document without a file has no folder.
QString gsStripImagePath(const QString &path, const QString &documentCaption);

// A path named on the command line, made absolute against the folder the program was
// started in and cleaned of "." and ".." parts.
QString absolutePathFrom(const QString &path, const QString &startFolder);
