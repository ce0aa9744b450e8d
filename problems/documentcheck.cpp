// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/documentcheck.h"

#include "core/check/checkjob.h"
#include "core/shell/options.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTimer>

namespace {

// A Tidy message names only where a tag starts: the mark covers that tag, or the word there,
// up to this many characters.
constexpr int LongestMark = 120;

// The characters of block from at that a problem without a length of its own is about.
int tokenLength(const QString &text, int at) {
    const int end = std::min(int(text.size()), at + LongestMark);
    int i = at;
    if (i < end && text[i] == QLatin1Char('<')) {
        while (i < end && text[i] != QLatin1Char('>'))
            ++i;
        return std::min(i + 1, end) - at;
    }
    while (i < end && !text[i].isSpace() && (i == at || text[i] != QLatin1Char('<')))
        ++i;
    return i - at;
}

// The problems placed in the editor's text, walking its blocks once from the top: they come
// sorted by line and column, and a line shown in pieces takes several blocks.
QList<DocumentCheck::Problem> placed(const PageEditor &editor, const QList<PageProblem> &found) {
    QList<DocumentCheck::Problem> problems;
    problems.reserve(found.size());
    QTextBlock lineStart = editor.document()->firstBlock();
    int line = 1;
    for (const PageProblem &problem : found) {
        while (line < problem.line && lineStart.next().isValid()) {
            lineStart = lineStart.next();
            if (!editor.isContinuation(lineStart))
                ++line;
        }
        // The column may lie in a later piece of the line.
        QTextBlock block = lineStart;
        int at = problem.column - 1;
        while (at > block.length() - 1 && block.next().isValid() &&
               editor.isContinuation(block.next())) {
            at -= block.length() - 1;
            block = block.next();
        }
        const QString text = block.text();
        at = std::clamp(at, 0, int(text.size()));
        int length = problem.length > 0 ? std::min(problem.length, int(text.size()) - at)
                                        : tokenLength(text, at);
        if (length <= 0 && at > 0) {
            // At the end of its line: the last character stands for the place.
            --at;
            length = 1;
        }
        problems.append({problem, block, at, std::max(length, 0)});
    }
    return problems;
}

} // namespace

DocumentCheck::Problem::Problem(const PageProblem &problem, const QTextBlock &block, int at,
                                int length)
    : problem(problem), m_line(block), m_at(at), m_length(length) {}

const QTextCursor &DocumentCheck::Problem::place() const {
    if (m_place.isNull()) {
        // The line may have changed since it was placed (an edit out of view); the place stays
        // on it.
        const QTextBlock block = m_line.block();
        const int blockEnd = block.position() + block.length() - 1;
        const int start = std::min(m_line.position() + m_at, blockEnd);
        const int end = std::min(start + m_length, blockEnd);
        m_place = QTextCursor(block);
        m_place.setPosition(start);
        m_place.setPosition(std::max(start, end), QTextCursor::KeepAnchor);
    }
    return m_place;
}

CheckingOptions CheckingOptions::read(const Options &options) {
    CheckingOptions o;
    o.on = options.flag(OnKey, true);
    o.warnings = options.flag(WarningsKey, true);
    o.largestPageMb = std::max(1, options.number(LargestPageKey, 5));
    return o;
}

DocumentCheck::DocumentCheck(frmEditor &window, const CheckingOptions &options)
    : QObject(&window), m_window(&window), m_options(options), m_check(new PageCheck(this)),
      m_pause(new QTimer(this)) {
    setObjectName(QStringLiteral("documentCheck"));
    m_pause->setSingleShot(true);
    connect(m_pause, &QTimer::timeout, this, &DocumentCheck::start);
    connect(m_check, &PageCheck::finished, this, &DocumentCheck::takeResult);
    connect(editor()->document(), &QTextDocument::contentsChange, this, &DocumentCheck::edited);
    // Saved somewhere else, a page's relative links lead elsewhere. Looked at once the save has
    // finished: the window takes its new name and loses its new mark after the changed mark.
    connect(&window, &frmEditor::dirtyChanged, this, [this](bool dirty) {
        if (!dirty)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_status != Status::NotChecked && folder() != m_checkedFolder)
                        schedule(0);
                },
                Qt::QueuedConnection);
    });
    if (!editor()->document()->isEmpty())
        schedule(0);
}

DocumentCheck *DocumentCheck::of(const frmEditor *window) {
    return window ? window->findChild<DocumentCheck *>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

PageEditor *DocumentCheck::editor() const {
    return m_window->txtEditor();
}

bool DocumentCheck::isRunning() const {
    return m_check->isRunning() || m_pause->isActive();
}

QString DocumentCheck::folder() const {
    return m_window->IsNew ? QString() : QFileInfo(m_window->caption()).absolutePath();
}

void DocumentCheck::Problem::edited(int from, int removed, int added) {
    // A change at the line's very start moves the line's cursor itself.
    const int at = from - m_line.position();
    if (!m_place.isNull() || at < 0)
        return;
    // Each end goes where a cursor there would have gone.
    auto move = [&](int end) {
        return end < at ? end : (end < at + removed ? at : end - removed) + added;
    };
    const int start = move(m_at);
    m_length = std::max(0, move(m_at + m_length) - start);
    m_at = start;
}

void DocumentCheck::edited(int from, int removed, int added) {
    ++m_revision;
    // The places not made yet on the line changed (the others move by themselves).
    const int line = editor()->document()->findBlock(from).position();
    for (QList<Problem> *problems : {&m_all, &m_shown}) {
        auto it = std::partition_point(problems->begin(), problems->end(), [&](const Problem &p) {
            return p.line().position() < line;
        });
        for (; it != problems->end() && it->line().position() <= from; ++it)
            it->edited(from, removed, added);
    }
    // Whatever runs now checks text that is gone.
    m_check->cancel();
    // The whole text replaced (a page read in, or read again): checked at once.
    const bool whole =
        from == 0 && added > 0 && added >= editor()->document()->characterCount() - 1;
    schedule(whole ? 0 : PauseMs);
}

void DocumentCheck::schedule(int delayMs) {
    if (!m_requested) {
        if (!m_options.on) {
            m_pause->stop();
            return;
        }
        if (editor()->document()->characterCount() > m_options.largestPage()) {
            m_pause->stop();
            if (m_status != Status::TooLarge) {
                // Marks of a smaller page stay with its text until a check on request.
                m_status = Status::TooLarge;
                emit changed();
            }
            return;
        }
    }
    m_pause->start(delayMs);
}

void DocumentCheck::checkNow() {
    m_requested = true;
    m_pause->stop();
    start();
}

void DocumentCheck::start() {
    m_checkedFolder = folder();
    m_check->start(editor()->Text(), m_checkedFolder, m_revision);
}

void DocumentCheck::takeResult(const PageCheckResult &result) {
    if (result.revision != m_revision)
        return; // the page changed meanwhile; the pause after that change checks it again
    m_requested = false;
    m_all = placed(*editor(), result.problems);
    m_status = Status::Checked;
    show();
}

void DocumentCheck::show() {
    m_shown.clear();
    m_errors = 0;
    for (const Problem &problem : std::as_const(m_all)) {
        const bool error = problem.problem.severity == PageProblem::Severity::Error;
        if (error || m_options.warnings)
            m_shown.append(problem);
        m_errors += error ? 1 : 0;
    }
    emit changed();
}

void DocumentCheck::clear() {
    m_check->cancel();
    m_pause->stop();
    m_requested = false;
    m_all.clear();
    m_status = Status::NotChecked;
    show();
}

void DocumentCheck::setOptions(const CheckingOptions &options) {
    const CheckingOptions before = m_options;
    m_options = options;
    if (!options.on) {
        if (before.on)
            clear();
        return;
    }
    if (!before.on || options.largestPageMb != before.largestPageMb) {
        schedule(0);
    } else if (options.warnings != before.warnings) {
        show();
    }
}
