// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/browser/droprules.h"

#include "core/documents/pathhelpers.h"

#include <QCoreApplication>
#include <QStringList>

// The three lists are tested in this order, so the first list that holds an extension decides its
// kind. The lists are built once, on the first call.
DropKind dropKindOf(const QString &file) {
    // The first extensions of each list are the classic ones; the rest are what pages use
    // today.
    static const QStringList pages{QStringLiteral("htm"), QStringLiteral("html")};
    // A copy of the picture suffixes, so a drop takes as a picture exactly what the picture
    // filters list.
    static const QStringList images = pictureSuffixes();
    static const QStringList media{
        QStringLiteral("wav"),  QStringLiteral("mid"), QStringLiteral("au"),  QStringLiteral("avi"),
        QStringLiteral("mov"),  QStringLiteral("mpg"), QStringLiteral("mp3"), QStringLiteral("mp4"),
        QStringLiteral("webm"), QStringLiteral("ogg"), QStringLiteral("ogv")};
    const QString ext = gsGetFileExtension(file);
    if (pages.contains(ext))
        return DropKind::Page;
    if (images.contains(ext))
        return DropKind::Image;
    if (media.contains(ext))
        return DropKind::Embed;
    return DropKind::Name;
}

QStringList pictureSuffixes() {
    return {QStringLiteral("gif"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
            QStringLiteral("png"),  QStringLiteral("apng"), QStringLiteral("svg"),
            QStringLiteral("webp"), QStringLiteral("avif"), QStringLiteral("bmp"),
            QStringLiteral("ico")};
}

// With "; " this gives "*.gif; *.jpg; ..." for the Images caption. With ";" it gives the pattern
// set that maskPattern returns for item data 2.
QString picturePatterns(const QString &separator) {
    QStringList patterns;
    for (const QString &suffix : pictureSuffixes())
        patterns << QStringLiteral("*.") + suffix;
    return patterns.join(separator);
}

QString imageTag(MarkupStyle style, const QString &source) {
    return startTagOpen(style, u"img") + attribute(style, u"src", source) + QLatin1Char('>');
}

QString embedTag(MarkupStyle style, const QString &source) {
    // The empty sizes are there to be filled in.
    return startTagOpen(style, u"embed") + attribute(style, u"src", source.trimmed()) +
           attribute(style, u"height", QString()) + attribute(style, u"width", QString()) +
           QLatin1Char('>');
}

// "/home/u" and "a.htm" give "/home/u/a.htm". The root "/" gives "/a.htm". An empty folder also
// gives "/a.htm".
QString pathInFolder(const QString &folder, const QString &name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// Each item data number here must have its own case in maskPattern, or choosing that caption
// yields no pattern set.
QList<FileMask> fileMasks() {
    return {{QCoreApplication::translate("FileMasks", "All Files: (*.*)"), 0},
            {QCoreApplication::translate("FileMasks", "HTML Files: (*.htm;  *.html)"), 1},
            {QCoreApplication::translate("FileMasks", "Images: (%1)")
                 .arg(picturePatterns(QStringLiteral("; "))),
             2},
            {QCoreApplication::translate("FileMasks", "Sounds: (*.wav; *.mid; *.au)"), 3},
            {QCoreApplication::translate("FileMasks", "Video: (*.avi; *.mov; *.mpg)"), 4}};
}

std::optional<QString> maskPattern(int itemData) {
    switch (itemData) {
    case 0:
        return QStringLiteral("*.*");
    case 1:
        return QStringLiteral("*.htm;*.html");
    case 2:
        return picturePatterns(QStringLiteral(";"));
    case 3:
        return QStringLiteral("*.wav;*.mid;*.au");
    case 4:
        return QStringLiteral("*.avi;*.mov;*.mpg");
    }
    return std::nullopt;
}

// The label's top is the list's top, plus y, less half of 255, plus 1335. For a list whose top is
// 600 and a press at y 300, the top is 600 + 300 − 127.5 + 1335 = 2107.5.
QRectF dragLabelRect(const QRectF &fileList, double y) {
    constexpr double Height = 255;
    return {fileList.left(), fileList.top() + y - Height / 2 + 1335, fileList.width(), Height};
}
