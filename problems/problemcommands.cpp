// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/problemcommands.h"

#include "core/check/checkjob.h"
#include "core/shell/appcontext.h"
#include "documents/documentstatus.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"
#include "problems/problemmarks.h"
#include "problems/problemspanel.h"
#include "shell/commands.h"

#include <QAction>
#include <algorithm>

namespace {
// The number, a space, then the singular or plural word translated in ProblemCommands' context:
// count(1, "error", "errors") gives "1 error", count(3, …) gives "3 errors", count(0, …) gives "0
// errors".
QString count(int n, const char *one, const char *many) {
    return QStringLiteral("%1 %2").arg(n).arg(ProblemCommands::tr(n == 1 ? one : many));
}
} // namespace

ProblemCommands::ProblemCommands(AppContext &context, Workspace &workspace, Commands &commands,
                                 DocumentStatus &status, QObject *parent)
    : QObject(parent), m_context(context), m_workspace(workspace), m_commands(commands),
      m_status(status), m_panel(new ProblemsPanel(workspace)),
      m_options(CheckingOptions::read(context.options)) {
    setObjectName(QStringLiteral("problemCommands"));
    // The marks go on after the source view's, whose margin they draw in.
    workspace.addEditorAddOn([this](frmEditor &window) {
        // The check is made with the options as they are when the window opens; later changes
        // reach it through optionsChanged. It is the window's child, which is how
        // DocumentCheck::of finds it.
        auto *check = new DocumentCheck(window, m_options);
        new ProblemMarks(window.txtEditor(), *check);
    });
    connect(&workspace, &Workspace::activeChanged, this, &ProblemCommands::follow);
    connect(&context.options, &Options::changed, this, &ProblemCommands::optionsChanged);
    connect(m_panel, &ProblemsPanel::chosen, this, &ProblemCommands::goTo);
    connect(commands.action("nextProblemAction"), &QAction::triggered, this,
            [this] { goToNext(true); });
    connect(commands.action("previousProblemAction"), &QAction::triggered, this,
            [this] { goToNext(false); });
    connect(commands.action("checkPageAction"), &QAction::triggered, this, [this] {
        if (DocumentCheck *check = DocumentCheck::of(m_workspace.active()))
            check->checkNow();
    });
    connect(&status, &DocumentStatus::problemsClicked, this,
            [this] { m_commands.action("problemsAction")->setChecked(true); });
    // The window already active when this is made gets its summary too, not only windows made
    // active later.
    follow(workspace.active());
}

void ProblemCommands::optionsChanged(const QString &key) {
    if (!key.startsWith(QLatin1String("Checking/")))
        return;
    // All the checking options are read again, not just the key that changed, and handed to every
    // window's check.
    m_options = CheckingOptions::read(m_context.options);
    for (frmEditor *window : m_workspace.windows())
        if (DocumentCheck *check = DocumentCheck::of(window))
            check->setOptions(m_options);
    // The summary's text hangs on the options (warnings shown, the size limit), so it is redone
    // even when the active check does not signal a change.
    showSummary();
}

void ProblemCommands::follow(frmEditor *active) {
    // Only this object's connections to the previous check are cut, so its changes stop updating
    // the summary; QPointer makes this a no-op once that check is gone.
    if (m_active)
        m_active->disconnect(this);
    // Null when no window is active or the window has no check yet; the summary is then empty.
    m_active = DocumentCheck::of(active);
    if (m_active)
        connect(m_active, &DocumentCheck::changed, this, &ProblemCommands::showSummary);
    showSummary();
}

void ProblemCommands::showSummary() {
    if (!m_active) {
        m_status.setProblemSummary({}, {});
        return;
    }
    switch (m_active->status()) {
    case DocumentCheck::Status::NotChecked:
        m_status.setProblemSummary({}, {});
        break;
    case DocumentCheck::Status::TooLarge:
        m_status.setProblemSummary(tr("Not checked"),
                                   tr("Pages over %1 MB are checked only by Tools > Check Page (a "
                                      "preference)")
                                       .arg(m_options.largestPageMb));
        break;
    case DocumentCheck::Status::Checked: {
        const int errors = m_active->errors();
        const int warnings = m_active->warnings();
        QString text;
        // With warnings left out, warnings() is 0 anyway, since the shown list then holds only
        // errors.
        if (m_options.warnings)
            text = errors + warnings == 0
                       ? tr("No problems")
                       : count(errors, QT_TRANSLATE_NOOP("ProblemCommands", "error"),
                               QT_TRANSLATE_NOOP("ProblemCommands", "errors")) +
                             QStringLiteral(", ") +
                             count(warnings, QT_TRANSLATE_NOOP("ProblemCommands", "warning"),
                                   QT_TRANSLATE_NOOP("ProblemCommands", "warnings"));
        else
            text = errors == 0 ? tr("No errors")
                               : count(errors, QT_TRANSLATE_NOOP("ProblemCommands", "error"),
                                       QT_TRANSLATE_NOOP("ProblemCommands", "errors"));
        m_status.setProblemSummary(text, tr("Show the problems (F8: the next one)"));
        break;
    }
    }
}

// The shown problems are in the order of their places, so a binary search on their starts finds
// the neighbours of the caret. Starts 10, 40, 80 and caret at 40: forward takes row 2 (80),
// backward row 0 (10). Caret at 90 forward gives row 3, past the end, so row 0; caret at 5
// backward gives -1, so the last row.
bool ProblemCommands::goToNext(bool forward) {
    if (!m_active || m_active->problems().isEmpty())
        return false;
    const QList<DocumentCheck::Problem> &problems = m_active->problems();
    const int caret = m_active->editor()->textCursor().position();
    auto start = [](const DocumentCheck::Problem &p) { return p.start(); };
    qsizetype row;
    if (forward) {
        row = std::partition_point(problems.begin(), problems.end(),
                                   [&](const auto &p) { return start(p) <= caret; }) -
              problems.begin();
        if (row == problems.size())
            row = 0;
    } else {
        row = std::partition_point(problems.begin(), problems.end(),
                                   [&](const auto &p) { return start(p) < caret; }) -
              problems.begin() - 1;
        if (row < 0)
            row = problems.size() - 1;
    }
    goTo(int(row), true);
    m_panel->showRow(int(row));
    return true;
}

void ProblemCommands::goTo(int row, bool toPage) {
    // A row from the panel may no longer fit the list once a new check has replaced it; such a row
    // is ignored.
    if (!m_active || row < 0 || row >= m_active->problems().size())
        return;
    PageEditor *editor = m_active->editor();
    QTextCursor caret = editor->textCursor();
    caret.setPosition(m_active->problems()[row].start());
    editor->setTextCursor(caret);
    // A place already in view stays where it is; one out of it comes to the middle.
    if (!editor->viewport()->rect().contains(editor->cursorRect()))
        editor->centerCursor();
    // From F8 the focus goes back to the page; a choice in the panel may leave it where it is.
    if (toPage)
        m_workspace.focusActive();
}
