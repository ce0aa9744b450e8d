// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/check/tidycheck.h"

#include <QMutex>
#include <algorithm>
#include <limits>
#include <tidy.h>
#include <tidybuffio.h>

namespace {

// The page's bytes handed to Tidy one at a time; the check's stop is asked every so often, and
// a stopped check ends the input, after which Tidy soon finishes.
struct Input {
    QByteArrayView bytes;
    const CheckStop *stop = nullptr;
    qsizetype next = 0;
    bool stopped = false;
    bool ended = false; // the last byte asked for was the end, which is never given back

    static constexpr qsizetype StopEvery = 64 * 1024;

    static int TIDY_CALL getByte(void *data) {
        auto *input = static_cast<Input *>(data);
        if (input->next % StopEvery == 0 && input->next < input->bytes.size() && *input->stop &&
            (*input->stop)()) {
            input->stopped = true;
            input->next = input->bytes.size();
        }
        input->ended = input->next >= input->bytes.size();
        return input->ended ? int(EndOfStream) : uchar(input->bytes[input->next++]);
    }
    static void TIDY_CALL ungetByte(void *data, byte) {
        auto *input = static_cast<Input *>(data);
        if (!input->ended && input->next > 0)
            --input->next;
        input->ended = false;
    }
    static Bool TIDY_CALL atEnd(void *data) {
        const auto *input = static_cast<const Input *>(data);
        return input->next >= input->bytes.size() ? yes : no;
    }
};

struct Message {
    int line;
    int column;
    PageProblem::Severity severity;
    QString text;
};

// Tidy's messages as it reports them; nothing reaches standard error.
Bool TIDY_CALL takeMessage(TidyMessage message) {
    auto *messages = static_cast<QList<Message> *>(tidyGetAppData(tidyGetMessageDoc(message)));
    const TidyReportLevel level = tidyGetMessageLevel(message);
    // Notes (TidyInfo: a value without quotes, "previously mentioned", what the content looks
    // like), accessibility hints, Tidy's own configuration and its summaries are no problems
    // of the page.
    const bool error = level == TidyError || level == TidyBadDocument || level == TidyFatal;
    if ((error || level == TidyWarning) && tidyGetMessageCode(message) != MISSING_DOCTYPE) {
        messages->append(
            {tidyGetMessageLine(message), tidyGetMessageColumn(message),
             error ? PageProblem::Severity::Error : PageProblem::Severity::Warning,
             QString::fromUtf8(tidyGetMessage(message)).replace(u'\n', u' ').replace(u'\r', u' ')});
    }
    return no;
}

// Tidy's tables are set up by the first document made; that is not safe on two threads at once.
QMutex creating;

class TidyDocument {
public:
    TidyDocument() {
        QMutexLocker lock(&creating);
        m_doc = tidyCreate();
    }
    ~TidyDocument() { tidyRelease(m_doc); }
    TidyDocument(const TidyDocument &) = delete;
    TidyDocument &operator=(const TidyDocument &) = delete;
    operator TidyDoc() const { return m_doc; }

private:
    TidyDoc m_doc;
};

} // namespace

QList<PageProblem> tidyProblems(QStringView text, const QList<QStringView> &lines,
                                bool declaresDoctype, const CheckStop &stop) {
    // The mark is no character to Tidy: line 1's columns count from after it.
    const bool mark = text.startsWith(QChar(0xFEFF));
    const QByteArray utf8 = text.sliced(mark ? 1 : 0).toUtf8();

    QList<Message> messages;
    TidyDocument doc;
    TidyBuffer swallowed; // anything Tidy would still print
    tidyBufInit(&swallowed);
    tidySetErrorBuffer(doc, &swallowed);
    tidySetAppData(doc, &messages);
    tidySetMessageCallback(doc, takeMessage);
    tidySetInCharEncoding(doc, "utf8");
    tidyOptSetBool(doc, TidyQuiet, yes);
    tidyOptSetBool(doc, TidyShowInfo, no);
    tidyOptSetBool(doc, TidyShowWarnings, yes);
    tidyOptSetInt(doc, TidyShowErrors, std::numeric_limits<int>::max());
    tidyOptSetBool(doc, TidyKeepTabs, yes);
    if (!declaresDoctype)
        tidyOptSetValue(doc, TidyDoctype, "loose");

    Input input{utf8, &stop};
    TidyInputSource source;
    tidyInitSource(&source, &input, Input::getByte, Input::ungetByte, Input::atEnd);
    tidyParseSource(doc, &source);
    // Repairing is where Tidy judges elements and attributes against the HTML version:
    // proprietary ones, and those of another version. Nothing is written out.
    if (!input.stopped && !(stop && stop()))
        tidyCleanAndRepair(doc);
    tidyBufFree(&swallowed);

    // Tidy counts characters (a tab one, as keep-tabs asks), the editor UTF-16 units: they
    // differ past a character outside the BMP. Each line is walked once, however many
    // messages it has, in the order of their places.
    std::stable_sort(messages.begin(), messages.end(), [](const Message &a, const Message &b) {
        return std::pair(a.line, a.column) < std::pair(b.line, b.column);
    });
    QList<PageProblem> problems;
    problems.reserve(messages.size());
    int walked = 0; // the line walked so far
    qsizetype at = 0;
    int counted = 1; // Tidy's column at the unit at
    for (const Message &message : messages) {
        const int line = qBound(1, message.line, int(lines.size()));
        const QStringView lineText = lines[line - 1];
        // Messages past the last line are put on it, and walk it again.
        if (line != walked || message.column < counted) {
            walked = line;
            at = mark && line == 1 ? 1 : 0;
            counted = 1;
        }
        for (; counted < message.column && at < lineText.size(); ++counted)
            at += lineText[at].isHighSurrogate() && at + 1 < lineText.size() &&
                          lineText[at + 1].isLowSurrogate()
                      ? 2
                      : 1;
        problems.append({line, int(at) + 1, 0, message.severity, message.text});
    }
    return problems;
}
