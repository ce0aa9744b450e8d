// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dialogs/filters.h"

#include "core/browser/droprules.h"

#include <QCoreApplication>

// The result is description|patterns|All Files (*.*)|*.*: the patterns, joined by semicolons,
// appear twice, once in brackets inside the translated description and once as the filter itself.
QString imageFilter() {
    const QString pictures = picturePatterns(QStringLiteral(";"));
    return QCoreApplication::translate("FileFilters", "Image Files (%1)").arg(pictures) +
           QLatin1Char('|') + pictures + QLatin1Char('|') +
           QCoreApplication::translate("FileFilters", "All Files (*.*)|*.*");
}

QString browserFilter() {
    return QCoreApplication::translate("FileFilters", "Application (*.exe)|*");
}

// Each suffix is lowered before duplicates are removed, so "PNG" and "png" give a single "*.png";
// with no suffixes at all only the bitmap pair is returned.
QString backgroundFilter(const QStringList &readableSuffixes) {
    QString filter = QCoreApplication::translate("FileFilters", "Bitmap (*.bmp)|*.bmp");
    QStringList globs;
    for (const QString &suffix : readableSuffixes)
        globs << QStringLiteral("*.") + suffix.toLower();
    globs.removeDuplicates();
    if (!globs.isEmpty()) {
        const QString patterns = globs.join(QLatin1Char(';'));
        filter += QCoreApplication::translate("FileFilters", "|Pictures (") + patterns +
                  QStringLiteral(")|") + patterns;
    }
    return filter;
}
