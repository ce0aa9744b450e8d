#include "core/dialogs/filters.h"

#include <QCoreApplication>

QString imageFilter() {
    const QString web = QStringLiteral("*.png;*.jpg;*.jpeg;*.gif;*.svg;*.webp");
    return QCoreApplication::translate("FileFilters", "Image Files (*.gif;*.jpg)|*.gif;*.jpg") +
           QLatin1Char('|') + QCoreApplication::translate("FileFilters", "All Files (*.*)|*.*") +
           QCoreApplication::translate("FileFilters", "|Web Images (") + web +
           QStringLiteral(")|") + web;
}

QString browserFilter() {
    return QCoreApplication::translate("FileFilters", "Application (*.exe)|*");
}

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
