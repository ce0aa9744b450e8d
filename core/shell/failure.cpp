// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/failure.h"

#include <QCoreApplication>

// Each number of the Err table gets its translated text under the "Failure" context. Any other
// number, 0 included, falls through the switch to the generic application-defined text.
QString Err::description(int number) {
    switch (number) {
    case KeyNotFound:
        return QCoreApplication::translate("Failure", "Key not found");
    case Overflow:
        return QCoreApplication::translate("Failure", "Overflow");
    case SubscriptOutOfRange:
        return QCoreApplication::translate("Failure", "Subscript out of range");
    case TypeMismatch:
        return QCoreApplication::translate("Failure", "Type mismatch");
    case BadRecord:
        return QCoreApplication::translate("Failure", "Bad record");
    case FileNotFound:
        return QCoreApplication::translate("Failure", "File not found");
    case DiskFull:
        return QCoreApplication::translate("Failure", "Disk full");
    case DeviceUnavailable:
        return QCoreApplication::translate("Failure", "Device unavailable");
    case PathFileAccess:
        return QCoreApplication::translate("Failure", "Path/File access error");
    case NoObject:
        return QCoreApplication::translate("Failure",
                                           "Object variable or With block variable not set");
    case DuplicateKey:
        return QCoreApplication::translate(
            "Failure", "This key is already associated with an element of this collection");
    case Cancel:
        return QCoreApplication::translate("Failure", "Cancel was selected.");
    }
    return QCoreApplication::translate("Failure", "Application-defined or object-defined error");
}

// The description starts as the standard text, and ": detail" is added only when detail is not
// empty. Source and lastSystemError keep their defaults. Example: make(Err::FileNotFound,
// "/tmp/a.html") gives number 53 and "File not found: /tmp/a.html".
Failure Failure::make(int number, const QString &detail) {
    Failure f;
    f.number = number;
    f.description = Err::description(number);
    if (!detail.isEmpty())
        f.description += QStringLiteral(": ") + detail;
    return f;
}
