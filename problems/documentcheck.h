// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/check/pagecheck.h"

#include <QObject>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>

class frmEditor;
class Options;
class PageCheck;
struct PageCheckResult;
class PageEditor;
class QTimer;

// How pages are checked, as the user set it in Preferences.
struct CheckingOptions {
    bool on = true;       // check while the user types and when a page is opened
    bool warnings = true; // false leaves Tidy's warnings out
    int largestPageMb = 5;

    static inline const QString OnKey = QStringLiteral("Checking/on");
    static inline const QString WarningsKey = QStringLiteral("Checking/warnings");
    static inline const QString LargestPageKey = QStringLiteral("Checking/largestPage");
    static CheckingOptions read(const Options &options);
    // In characters (a page's size in bytes, near enough): larger ones wait for Check Page.
    qsizetype largestPage() const { return qsizetype(largestPageMb) * 1024 * 1024; }
    bool operator==(const CheckingOptions &) const = default;
};

// The check of one document window's page: after a pause in typing, at once when the whole
// text is replaced (a page read from its file), and on request; on a worker thread, never on
// the window's. A result that comes back after the page changed again is dropped, so nothing is
// ever marked at lines that have moved since; the problems that are shown hold cursors that move
// with the text until the next check replaces them.
class DocumentCheck : public QObject {
    Q_OBJECT
public:
    DocumentCheck(frmEditor &window, const CheckingOptions &options);
    // The check of a window, made by the problems' add-on; none before.
    static DocumentCheck *of(const frmEditor *window);

    static constexpr int PauseMs = 500; // after the last keystroke

    struct Problem {
        // at and length: what the mark covers in block, from at (length 0 where the line has
        // nothing to cover).
        Problem(const PageProblem &problem, const QTextBlock &block, int at, int length);

        PageProblem problem; // as found, in the lines of the text checked
        // What the mark covers, moving with the text; its start is where the caret goes. Made
        // the first time it is asked for: a cursor put at a column lays its line out, which for
        // thousands of problems placed at once would be most of what a check costs the window.
        const QTextCursor &place() const;
        int start() const { return place().selectionStart(); }
        // At the start of the problem's line (the piece of it the problem is in), moving with
        // the text: made without laying anything out, enough to say which line it is.
        const QTextCursor &line() const { return m_line; }
        // Text from from changed on the line, not yet made a place: the place stays on the
        // characters it was about.
        void edited(int from, int removed, int added);

    private:
        QTextCursor m_line;
        int m_at;
        int m_length;
        mutable QTextCursor m_place;
    };
    // The problems shown, warnings left out when the options say so, in the order of their
    // places on the page.
    const QList<Problem> &problems() const { return m_shown; }
    int errors() const { return m_errors; }
    int warnings() const { return int(m_shown.size()) - m_errors; }

    enum class Status {
        NotChecked, // checking is off, or no check has come back yet
        TooLarge,   // over the largest page checked as the user types: waits for checkNow
        Checked,
    };
    Status status() const { return m_status; }
    bool isRunning() const;
    // Counts the page's changes: a result is taken only for the revision it was started at.
    quint64 revision() const { return m_revision; }

    void setOptions(const CheckingOptions &options);
    // Checks the page now, whatever its size and the options say (Tools > Check Page).
    void checkNow();
    // Shows result's problems when the page has not changed since its text was taken.
    void takeResult(const PageCheckResult &result);

    PageEditor *editor() const;

signals:
    // The problems shown, their counts or the status changed.
    void changed();

private:
    void edited(int from, int removed, int added);
    void schedule(int delayMs);
    void start();
    void show();
    void clear();
    QString folder() const;

    QPointer<frmEditor> m_window;
    CheckingOptions m_options;
    PageCheck *m_check;
    QTimer *m_pause;
    quint64 m_revision = 0;
    // A check the user asked for, to run even over the size limit or with checking off, until
    // its result is shown (typing during it puts it off until the next pause).
    bool m_requested = false;
    QString m_checkedFolder; // the folder the last check looked for files in
    Status m_status = Status::NotChecked;
    QList<Problem> m_all;
    QList<Problem> m_shown;
    int m_errors = 0;
};
