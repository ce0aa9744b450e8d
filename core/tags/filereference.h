// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// How a page refers to a file from an attribute (SRC=, BACKGROUND=): a URL reference. Paths
// are bytes, as the file system keeps them, so a name that is not UTF-8 keeps its bytes.

// path as a URL reference: blanks, control characters, '"', '\'', '<', '>', '=', '&', '`',
// '%', '#', '?' and bytes that are not UTF-8 are percent-encoded, so the reference never needs
// quotes, never ends the tag and is read back as the same name ("%41.png" stays itself, not
// "A.png"). Letters beyond ASCII stay as they are, in UTF-8. A name without such characters
// comes out unchanged.
QString urlReference(const QByteArray &path);

// The reference from the page saved at pageFile to file, both absolute: relative to the
// page's folder ("pic.gif", "sub/pic.gif", "../images/pic.gif"), '/' between the parts, as
// urlReference writes it. "." and ".." parts of either path are taken as they read.
QString relativeReference(const QByteArray &file, const QByteArray &pageFile);
