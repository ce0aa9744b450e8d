// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/browser/dirfill.h"

#include "core/shell/procedure.h"

#include <QDirIterator>
#include <QFileInfo>

// Pieces are split at ';', empty pieces are skipped and blanks around each are trimmed, and "*.*"
// becomes "*" so that names without a dot match too: " *.htm; ;*.*" gives "*.htm" and "*".
QStringList nameFiltersOf(const QString &patterns) {
    QStringList filters;
    for (const QString &part : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString glob = part.trimmed();
        if (!glob.isEmpty())
            filters << (glob == QLatin1String("*.*") ? QStringLiteral("*") : glob);
    }
    return filters;
}

void gDirFill(Services &services, const std::function<void(const QString &name)> &add,
              const QString &pattern, QDir::Filters attributes) {
    runProcedure(services, QStringLiteral("gDirFill"), [&](Procedure &p) {
        p.setVariables([&] { return QStringList{QStringLiteral("psPattern"), pattern}; });
        const QFileInfo info(pattern);
        QDirIterator names(info.path(), nameFiltersOf(info.fileName()),
                           attributes | QDir::NoDotAndDotDot);
        p.step([&] {
            while (names.hasNext()) {
                names.next();
                add(names.fileName());
            }
        });
    });
}
