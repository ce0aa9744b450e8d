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

// What a page writes for a file dropped on it or an icon put beside it: the relative
// reference from the page at pageFile; for a page never saved (pageFile empty), which has no
// folder yet, the file's name alone, as urlReference writes it.
QString pageReference(const QByteArray &file, const QByteArray &pageFile);

// What a page writes for the text of a dialog's file box (chosen with the file dialog or
// typed): an absolute path becomes the relative reference from the page at pageFile; on a
// page never saved (pageFile empty), and for anything typed that is not an absolute path,
// the text after its last '/' as it stands, left for the attribute's quoting.
QString chosenReference(const QString &text, const QString &pageFile);

// What the status bar says when a file is written as its bare name (reference) into a page
// never saved, which has no folder to be relative to.
QString bareNameNotice(const QString &reference);
