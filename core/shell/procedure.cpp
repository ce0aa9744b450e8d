// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/procedure.h"

#include "core/shell/errorreport.h"

namespace {
// Each Procedure's constructor raises it and its destructor lowers it. procedureRunning reads it,
// and outermost compares a procedure's own depth with 1.
int g_depth = 0; // procedures running one inside another, on the one UI thread
}

Procedure::Procedure(Services &services, QString name, Report report, bool busyPointer)
    : m_services(services), m_name(std::move(name)), m_report(report), m_busy(busyPointer),
      m_depth(++g_depth) {
    // The current pointer is saved before it turns busy. processEvents lets the busy pointer
    // appear before the work begins.
    if (m_busy) {
        m_saved = m_services.pointer();
        m_services.setPointer(Pointer::Busy);
        m_services.processEvents();
    }
}

Procedure::~Procedure() {
    --g_depth;
    if (m_busy) {
        m_services.setPointer(m_saved);
        m_services.processEvents();
    }
}

// ErrorDialog gets the full error report. With LocalBox, a Cancel failure counts as a cancelled
// dialog and shows no box; other failures show "number: description" with Abort, Retry and Ignore.
// Retry and Ignore go back to the caller, and Cancelled throws ProcedureCancelled. Abort runs the
// abort work, ends the program, then throws ProgramEnded.
ReportAnswer Procedure::answer(const Failure &failure) {
    ReportAnswer result;
    if (m_report == Report::ErrorDialog) {
        const QStringList variables = m_variables ? m_variables() : QStringList();
        result =
            giDisplayError(m_services, m_name, failure.number, failure.description, failure.source,
                           QString::number(failure.lastSystemError), variables);
    } else if (failure.number == Err::Cancel) {
        result = ReportAnswer::Cancelled;
    } else {
        result = reportAnswerOf(
            m_services.messageBox({QString::number(failure.number) + QStringLiteral(": ") +
                                       cutField(failure.description, ShownFieldLimit),
                                   m_name, Buttons::AbortRetryIgnore, BoxIcon::None}));
    }

    switch (result) {
    case ReportAnswer::Retry:
    case ReportAnswer::Ignore:
        return result;
    case ReportAnswer::Cancelled:
        throw ProcedureCancelled{};
    case ReportAnswer::Abort:
        break;
    }
    m_services.abortProgram();
    throw ProgramEnded{};
}

bool procedureRunning() {
    return g_depth > 0;
}

// Only Failure is caught, and the box's answer is not used, so the handler ends whichever button
// is chosen. Other exceptions pass through.
void runHandler(Services &services, const QString &title, const std::function<void()> &body) {
    try {
        body();
    } catch (const Failure &failure) {
        services.messageBox({cutField(failure.description, ShownFieldLimit), title,
                             Buttons::OKCancel, BoxIcon::None});
    }
}
