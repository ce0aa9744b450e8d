// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dialogs/filters.h"

#include "core/browser/droprules.h"

QString imageFilter() {
    const QString pictures = picturePatterns(QStringLiteral(";"));
    return QStringLiteral("Image Files (") + pictures + QStringLiteral(")|") + pictures +
           QStringLiteral("|All Files (*.*)|*.*");
}

QString browserFilter() {
    return QStringLiteral("Application (*.exe)|*");
}

QString backgroundFilter(const QStringList &readableSuffixes) {
    QString filter = QStringLiteral("Bitmap (*.bmp)|*.bmp");
    QStringList globs;
    for (const QString &suffix : readableSuffixes)
        globs << QStringLiteral("*.") + suffix.toLower();
    globs.removeDuplicates();
    if (!globs.isEmpty()) {
        const QString patterns = globs.join(QLatin1Char(';'));
        filter += QStringLiteral("|Pictures (") + patterns + QStringLiteral(")|") + patterns;
    }
    return filter;
}
