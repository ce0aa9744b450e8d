#include "core/browser/dirfill.h"

#include <QDir>
#include <QFileInfo>

QStringList gDirFill(const QString &pattern) {
    const QFileInfo info(pattern);
    QDir folder = info.dir();
    return folder.entryList({info.fileName()}, QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
}
