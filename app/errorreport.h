#pragma once

#include "app/failure.h"

class Services;

// The texts of the error report. Every line ends with a carriage return alone.
QString errorIntroduction();
QString errorInformation(const QString &procedure, int number, const QString &description,
                         const QString &lastSystemError, const QStringList &variables);

// Shows the error report for a failed step and returns 3 Abort, 4 Retry or 5 Ignore; returns
// 32755 at once, without a box and without touching the clipboard, for a cancelled dialog.
int giDisplayError(Services &services, const QString &procedure, int number,
                   const QString &description, const QString &source,
                   const QString &lastSystemError, const QStringList &variables);
