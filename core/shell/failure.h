// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// A failing step throws a Failure; the procedure runner (procedure.h) reports it and acts on
// the user's answer. The numbers are fixed so that reports read the same everywhere.
namespace Err {
constexpr int KeyNotFound = 5;
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int BadRecord = 52;
constexpr int FileNotFound = 53;
constexpr int DiskFull = 61;
constexpr int DeviceUnavailable = 68;
constexpr int PathFileAccess = 75;
constexpr int NoObject = 91; // something needed is not there (no active document)
constexpr int DuplicateKey = 457;
constexpr int Cancel = 32755;

// The standard description of a number from the table above.
QString description(int number);
} // namespace Err

struct Failure {
    int number = 0;
    QString description;
    QString source = QStringLiteral("Tollivane");
    int lastSystemError = 0;

    // A failure with the standard description, optionally followed by a detail such as a path.
    static Failure make(int number, const QString &detail = {});
    static Failure cancelled() { return make(Err::Cancel); }
};
