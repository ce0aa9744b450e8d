#pragma once

#include <QStringList>

// The names, without folder, of the ordinary files that match pattern ("folder/*.gif"),
// compared without regard to letter case, in the order the file system reports them.
QStringList gDirFill(const QString &pattern);
