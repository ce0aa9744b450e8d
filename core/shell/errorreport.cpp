// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/errorreport.h"

#include "core/shell/services.h"

#include <QCoreApplication>

namespace {
const QChar CR = QLatin1Char('\r');

// Each line, the last included, is followed by a carriage return, and an empty entry becomes a
// blank line.
QString lines(const QStringList &list) {
    QString text;
    for (const QString &line : list)
        text += line + CR;
    return text;
}

} // namespace

// A limit of 400 on a 1000-character field gives its first 400 characters followed by a note with
// the full length, grouped by the locale. The result is therefore longer than limit by the note.
// When character 399 is a high surrogate, only 399 are kept. A limit of 0 keeps only the note.
QString cutField(const QString &field, qsizetype limit) {
    if (limit < 0 || field.size() <= limit)
        return field;
    qsizetype at = limit;
    if (at > 0 && field[at - 1].isHighSurrogate())
        --at; // never between the halves of a pair
    return field.left(at) +
           QCoreApplication::translate("ErrorReport", "... (%L1 characters in all)")
               .arg(field.size());
}

QString errorIntroduction() {
    return lines({
        QCoreApplication::translate("ErrorReport",
                                    "Oops... you should not have done that. (*grin*). "),
        QCoreApplication::translate(
            "ErrorReport", "You have found a bug (What we in the programming field like to "),
        QCoreApplication::translate(
            "ErrorReport",
            "call 'features'.)  Please paste (ctl + v) the information that was just put "),
        QCoreApplication::translate("ErrorReport",
                                    "on your clipboard and e-mail that puppy to us."),
        QCoreApplication::translate(
            "ErrorReport", "Thank you for helping us make Tollivane better. -- The Tollivane team"),
        QString(),
        QStringLiteral("       bugs@tollivane.example.com"),
        QString(),
    });
}

// The variables are read as name and value pairs, so an odd last name is dropped. Only the
// description and the variables are cut; the procedure and lastSystemError go in whole.
QString errorInformation(const QString &procedure, int number, const QString &description,
                         const QString &lastSystemError, const QStringList &variables,
                         qsizetype fieldLimit) {
    QStringList list{
        QCoreApplication::translate("ErrorReport", "Error Information::::"),
        QCoreApplication::translate("ErrorReport", "   Procedure:   ") + procedure,
        QCoreApplication::translate("ErrorReport", "   Number:   ") + QString::number(number),
        QCoreApplication::translate("ErrorReport", "   Description:   ") +
            cutField(description, fieldLimit),
        QCoreApplication::translate("ErrorReport", "   Last DLL Error:   ") + lastSystemError,
        QString(),
        QCoreApplication::translate("ErrorReport", "Variables::::"),
    };
    for (qsizetype i = 0; i + 1 < variables.size(); i += 2)
        list << QStringLiteral("   ") + cutField(variables[i], fieldLimit) +
                    QStringLiteral(":   ") + cutField(variables[i + 1], fieldLimit);
    return lines(list);
}

// Any answer other than Retry or Ignore, Abort among them, gives Abort.
ReportAnswer reportAnswerOf(int messageBoxAnswer) {
    switch (messageBoxAnswer) {
    case Answer::Retry:
        return ReportAnswer::Retry;
    case Answer::Ignore:
        return ReportAnswer::Ignore;
    default:
        return ReportAnswer::Abort;
    }
}

ReportAnswer giDisplayError(Services &services, const QString &procedure, int number,
                            const QString &description, const QString &source,
                            const QString &lastSystemError, const QStringList &variables) {
    // The caller's pointer is saved first and put back at the end on both paths, the cancelled one
    // included, so the Arrow that the box needs does not outlast the report.
    const Pointer saved = services.pointer();
    services.setPointer(Pointer::Busy);
    services.processEvents();
    services.setPointer(Pointer::Arrow);

    ReportAnswer result = ReportAnswer::Cancelled;
    // For a cancelled dialog the clipboard and the box are both skipped, and Cancelled is returned
    // after the pointer is restored.
    if (number != Err::Cancel) {
        // A field of megabytes (a tag record's value, say) would keep the box from ever
        // being laid out: the box shows the start of each field, the clipboard more of it.
        services.setClipboardText(errorInformation(procedure, number, description, lastSystemError,
                                                   variables, CopiedFieldLimit));
        // The report is built twice: the clipboard copy keeps up to 64 KiB of each field, and the
        // box keeps 400 characters of each. The box's title, taken from source, is cut to the same
        // 400 characters.
        const QString shown = errorInformation(procedure, number, description, lastSystemError,
                                               variables, ShownFieldLimit);
        result = reportAnswerOf(
            services.messageBox({errorIntroduction() + shown, source.left(ShownFieldLimit),
                                 Buttons::AbortRetryIgnore, BoxIcon::None}));
    }

    services.setPointer(saved);
    services.processEvents();
    return result;
}
