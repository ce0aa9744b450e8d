// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/shell/errorreport.h"
#include "core/shell/failure.h"
#include "core/shell/services.h"

#include <functional>
#include <utility>

// Thrown after the user chose Abort and the program was told to end. In production the
// program is gone before this is thrown; in tests it unwinds to the outermost procedure.
struct ProgramEnded {};

// Thrown by a step whose dialog was cancelled; the procedure returns quietly.
struct ProcedureCancelled {};

// How a procedure reports a failing step.
enum class Report {
    ErrorDialog, // the full error report (giDisplayError), details on the clipboard
    LocalBox,    // "number: description" titled with the procedure's name
};

// One running procedure: busy pointer and pending events at start and end, and the
// Abort/Retry/Ignore loop around every step. Use it through runProcedure().
class Procedure {
public:
    Procedure(Services &services, QString name, Report report = Report::ErrorDialog,
              bool busyPointer = true);
    ~Procedure();
    Procedure(const Procedure &) = delete;
    Procedure &operator=(const Procedure &) = delete;

    Services &services() const { return m_services; }
    const QString &name() const { return m_name; }

    // The name/value pairs that a report lists, read at the moment of the failure.
    void setVariables(std::function<QStringList()> variables) {
        m_variables = std::move(variables);
    }

    // Runs one step. A failure is reported; Retry runs the step again, Ignore returns false
    // so that the procedure goes on with its next step, Abort ends the program and a
    // cancelled dialog ends the procedure (runProcedure returns its cancel value).
    template <typename Step> bool step(Step &&work) {
        for (;;) {
            try {
                work();
                return true;
            } catch (const Failure &failure) {
                if (answer(failure) == ReportAnswer::Ignore)
                    return false;
            }
        }
    }

    bool outermost() const { return m_depth == 1; }

    // Reports a failure and returns Retry or Ignore; throws ProgramEnded for Abort and
    // ProcedureCancelled for a cancelled dialog.
    ReportAnswer answer(const Failure &failure);

    Services &m_services;
    QString m_name;
    Report m_report;
    bool m_busy;
    Pointer m_saved = Pointer::Default;
    int m_depth;
    std::function<QStringList()> m_variables;
};

// Runs body(Procedure&) under the procedure convention and returns its result, or
// cancelValue when a dialog in it was cancelled (or when the user chose Abort in a test).
template <typename R, typename Body>
R runProcedure(Services &services, const QString &name, R cancelValue, Body &&body,
               Report report = Report::ErrorDialog, bool busyPointer = true) {
    Procedure procedure(services, name, report, busyPointer);
    try {
        try {
            return body(procedure);
        } catch (const Failure &failure) {
            // Thrown outside any step: reported like any failure, and the procedure ends
            // here whatever the answer, because there is no step to run again or to skip.
            procedure.answer(failure);
            return cancelValue;
        }
    } catch (const ProcedureCancelled &) {
        return cancelValue;
    } catch (const ProgramEnded &) {
        if (!procedure.outermost())
            throw;
        return cancelValue;
    }
}

template <typename Body>
void runProcedure(Services &services, const QString &name, Body &&body,
                  Report report = Report::ErrorDialog, bool busyPointer = true) {
    runProcedure(
        services, name, 0,
        [&](Procedure &p) {
            body(p);
            return 0;
        },
        report, busyPointer);
}

// Whether a procedure is under way (work that notices things by itself waits until none is).
bool procedureRunning();

// The handlers of the main window's own controls: no busy pointer; a failing step shows its
// description with OK and Cancel, titled with the handler's name, and ends the handler.
void runHandler(Services &services, const QString &title, const std::function<void()> &body);
