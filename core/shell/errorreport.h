// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/shell/failure.h"

class Services;

// The texts of the error report. Every line ends with a carriage return alone.
QString errorIntroduction();
// With fieldLimit, the description and each value are cut to that many characters (a note
// says how long they were), so that a record with megabytes in a field still makes a report
// that can be shown and read.
QString errorInformation(const QString &procedure, int number, const QString &description,
                         const QString &lastSystemError, const QStringList &variables,
                         qsizetype fieldLimit = -1);

// field, or its start followed by how long it is when it is longer than limit (none: -1).
QString cutField(const QString &field, qsizetype limit);

// How much of each field the report's box shows, and how much its copy on the clipboard
// holds.
constexpr qsizetype ShownFieldLimit = 400;
constexpr qsizetype CopiedFieldLimit = 64 * 1024;

// What the user chose in an error report, numbered as the reports have always numbered them.
// Cancelled is no choice: the failure was a dialog's Cancel, and no report was shown.
enum class ReportAnswer : qint16 { Abort = 3, Retry = 4, Ignore = 5, Cancelled = 32755 };

// The report's answer for a message box's Abort/Retry/Ignore answer; anything else ends the
// program as Abort does.
ReportAnswer reportAnswerOf(int messageBoxAnswer);

// Shows the error report for a failed step and returns Abort, Retry or Ignore; returns
// Cancelled at once, without a box and without touching the clipboard, for a cancelled dialog.
ReportAnswer giDisplayError(Services &services, const QString &procedure, int number,
                            const QString &description, const QString &source,
                            const QString &lastSystemError, const QStringList &variables);
