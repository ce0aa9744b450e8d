// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/dialogs/filters.h"

QString imageFilter() {
    const QString web = QStringLiteral("*.png;*.jpg;*.jpeg;*.gif;*.svg;*.webp");
    return QStringLiteral("Image Files (*.gif;*.jpg)|*.gif;*.jpg") + QLatin1Char('|') +
           QStringLiteral("All Files (*.*)|*.*") + QStringLiteral("|Web Images (") + web +
           QStringLiteral(")|") + web;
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
