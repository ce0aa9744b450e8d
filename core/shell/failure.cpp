// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/failure.h"

QString Err::description(int number) {
    switch (number) {
    case KeyNotFound:
        return QStringLiteral("Key not found");
    case Overflow:
        return QStringLiteral("Overflow");
    case SubscriptOutOfRange:
        return QStringLiteral("Subscript out of range");
    case TypeMismatch:
        return QStringLiteral("Type mismatch");
    case BadRecord:
        return QStringLiteral("Bad record");
    case FileNotFound:
        return QStringLiteral("File not found");
    case DiskFull:
        return QStringLiteral("Disk full");
    case DeviceUnavailable:
        return QStringLiteral("Device unavailable");
    case PathFileAccess:
        return QStringLiteral("Path/File access error");
    case NoObject:
        return QStringLiteral("Object variable or With block variable not set");
    case DuplicateKey:
        return QStringLiteral("This key is already associated with an element of this collection");
    case Cancel:
        return QStringLiteral("Cancel was selected.");
    }
    return QStringLiteral("Application-defined or object-defined error");
}

Failure Failure::make(int number, const QString &detail) {
    Failure f;
    f.number = number;
    f.description = Err::description(number);
    if (!detail.isEmpty())
        f.description += QStringLiteral(": ") + detail;
    return f;
}
