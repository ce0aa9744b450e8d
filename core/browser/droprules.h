// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tags/markup.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

// What a file handed to a document becomes, chosen by its extension (letter case aside).
enum class DropKind {
    Page,  // htm, html: opened in a new document window
    Image, // an image tag
    Embed, // a sound or a video: an embed tag
    Name,  // anything else: written as it was passed
};
DropKind dropKindOf(const QString &file);

// The suffixes of the pictures browsers show, in lower case, the classic GIF and JPEG first:
// what a drop takes as a picture and what the picture filters list.
QStringList pictureSuffixes();
// Those suffixes as patterns ("*.gif;*.jpg;..."), separated by separator.
QString picturePatterns(const QString &separator);

// The tags written for a picture and for a sound or video in the style, source being the
// file's reference (filereference.h), written as attribute() writes a value; the embed tag
// drops the blanks at its ends.
QString imageTag(MarkupStyle style, const QString &source);
QString embedTag(MarkupStyle style, const QString &source);

// The full path of the file name in folder: one '/' between them, none added after a folder
// that already ends in one (a root).
QString pathInFolder(const QString &folder, const QString &name);

// The file-type box: its captions, each with its item data, which chooses the pattern set.
struct FileMask {
    QString caption;
    int itemData;
};
QList<FileMask> fileMasks();
// The pattern set of an entry's item data; none for item data outside the table.
std::optional<QString> maskPattern(int itemData);

// Where the drag label stands for a press at y inside the file list, all in twips: across
// the list's width, 255 high, centred on the press and 1335 further down.
QRectF dragLabelRect(const QRectF &fileList, double y);
