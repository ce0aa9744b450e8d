// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/findbar.h"

#include "documents/breaks.h"
#include "documents/findcontrols.h"
#include "documents/pageeditor.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>

namespace {
// The editor's lines as a search walks them. A line may be shown as several blocks (the blocks
// after its first go on with it): a line's id is the number of its first block, and its text
// is the page's text of all of them, so that a match may run across the place where a line is
// cut. A column counts the line's characters, which are the blocks' characters one for one.
//
// A search walks line after line: the block of the line last reached is kept, so that each
// step costs no more than reading the line (finding a block by its number, or asking a block
// for its number, would search the whole document's tree every time).
class EditorLines : public SearchLines {
public:
    explicit EditorLines(const PageEditor &editor)
        : m_doc(*editor.document()), m_first(m_doc.firstBlock()),
          m_pieces(editor.anyLineInPieces()) {}

    int first() const override { return 0; }
    int last() const override {
        QTextBlock block = m_doc.lastBlock();
        int line = block.blockNumber();
        while (goesOn(block)) {
            block = block.previous();
            --line;
        }
        return remember(line, block);
    }
    int next(int line) const override {
        QTextBlock block = blockOf(line);
        while (goesOn(block.next())) {
            block = block.next();
            ++line;
        }
        return block.next().isValid() ? remember(line + 1, block.next()) : -1;
    }
    int previous(int line) const override {
        if (line <= 0)
            return -1;
        QTextBlock block = blockOf(line).previous();
        --line;
        while (goesOn(block)) {
            block = block.previous();
            --line;
        }
        return remember(line, block);
    }
    QString text(int line) const override {
        QTextBlock block = blockOf(line);
        QString text = Breaks::textOf(block);
        for (block = block.next(); goesOn(block); block = block.next())
            text += Breaks::textOf(block);
        return text;
    }

    // The document position of a column of a line.
    int position(int line, qsizetype column) const {
        QTextBlock block = blockOf(line);
        while (column > block.length() - 1 && goesOn(block.next())) {
            column -= block.length() - 1;
            block = block.next();
        }
        return block.position() + int(column);
    }
    // The line and the column in it of a document position.
    std::pair<int, qsizetype> place(int position) const {
        QTextBlock block = m_doc.findBlock(position);
        qsizetype column = position - block.position();
        while (goesOn(block)) {
            block = block.previous();
            column += block.length() - 1;
        }
        return {remember(block.blockNumber(), block), column};
    }

private:
    // Whether block goes on with the line of the block before it (asked only when some line
    // is cut: the answer reads the document's tree).
    bool goesOn(const QTextBlock &block) const {
        return m_pieces && block.isValid() && block != m_first &&
               Breaks::kindBefore(block) == Breaks::Soft;
    }
    QTextBlock blockOf(int line) const {
        return line == m_line ? m_block : m_doc.findBlockByNumber(line);
    }
    int remember(int line, const QTextBlock &block) const {
        m_line = line;
        m_block = block;
        return line;
    }

    const QTextDocument &m_doc;
    const QTextBlock m_first;
    const bool m_pieces;
    mutable int m_line = -1;
    mutable QTextBlock m_block;
};

bool isEnter(const QKeyEvent *key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}
} // namespace

FindBar::FindBar(PageEditor *editor, QWidget *parent)
    : QWidget(parent), m_editor(editor),
      m_findEdit(findField(QStringLiteral("findEdit"), tr("Find"))),
      m_replaceEdit(findField(QStringLiteral("replaceEdit"), tr("Replace with"))),
      m_matchCaseCheck(findOption(QStringLiteral("matchCaseCheck"), tr("Match &case"))),
      m_wholeWordCheck(findOption(QStringLiteral("wholeWordCheck"), tr("Wh&ole word"))),
      m_regularExpressionCheck(
          findOption(QStringLiteral("regularExpressionCheck"), tr("Regular e&xpression"))),
      m_statusLabel(new QLabel), m_noteLabel(new QLabel), m_finding(new BackgroundSearch(this)),
      m_counting(new BackgroundSearch(this)) {
    setObjectName(QStringLiteral("findBar"));
    m_statusLabel->setObjectName(QStringLiteral("findStatusLabel"));
    m_noteLabel->setObjectName(QStringLiteral("findNoteLabel"));
    QPushButton *cmdPrevious =
        findButton(QStringLiteral("findPreviousButton"), tr("&Previous"), tr("Shift+Enter"));
    QPushButton *cmdNext = findButton(QStringLiteral("findNextButton"), tr("&Next"), tr("Enter"));
    QPushButton *replaceButton = findButton(QStringLiteral("replaceButton"), tr("&Replace"),
                                            tr("Enter in the replace field"));
    QPushButton *replaceAllButton =
        findButton(QStringLiteral("replaceAllButton"), tr("Replace &all"),
                   tr("Replace every match, one undo step"));
    QPushButton *cmdClose =
        findButton(QStringLiteral("closeFindButton"), QStringLiteral("\u00D7"), tr("Esc"));
    cmdClose->setFlat(true);

    // What to find and what to put in its place above each other, each with its buttons; the
    // options and what the search found below them, so that a narrow window shows it all.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(2);
    grid->addWidget(m_findEdit, 0, 0);
    grid->addWidget(cmdPrevious, 0, 1);
    grid->addWidget(cmdNext, 0, 2);
    grid->addWidget(cmdClose, 0, 3);
    grid->addWidget(m_replaceEdit, 1, 0);
    grid->addWidget(replaceButton, 1, 1);
    grid->addWidget(replaceAllButton, 1, 2);
    auto *options = new QHBoxLayout;
    options->addWidget(m_matchCaseCheck);
    options->addWidget(m_wholeWordCheck);
    options->addWidget(m_regularExpressionCheck);
    options->addSpacing(fontMetrics().averageCharWidth() * 2);
    options->addWidget(m_statusLabel);
    options->addSpacing(fontMetrics().averageCharWidth() * 2);
    options->addWidget(m_noteLabel, 1);
    grid->addLayout(options, 2, 0, 1, 4);
    grid->setColumnStretch(0, 1);
    for (QLineEdit *edit : {m_findEdit, m_replaceEdit})
        edit->setMinimumWidth(fontMetrics().averageCharWidth() * 10);
    // A long note is cut rather than widen the window.
    m_noteLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_replaceRow = {m_replaceEdit, replaceButton, replaceAllButton};
    // Tab goes from what to find to what to put in its place, then to the buttons.
    QWidget *order[] = {m_findEdit,       m_replaceEdit,    cmdNext,
                        cmdPrevious,      replaceButton,    replaceAllButton,
                        m_matchCaseCheck, m_wholeWordCheck, m_regularExpressionCheck,
                        cmdClose};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    setFocusProxy(m_findEdit);
    hide();

    m_findEdit->installEventFilter(this);
    m_replaceEdit->installEventFilter(this);
    connect(cmdNext, &QPushButton::clicked, this, &FindBar::findNext);
    connect(cmdPrevious, &QPushButton::clicked, this, &FindBar::findPrevious);
    connect(replaceButton, &QPushButton::clicked, this, &FindBar::replace);
    connect(replaceAllButton, &QPushButton::clicked, this, &FindBar::replaceAll);
    connect(cmdClose, &QPushButton::clicked, this, &FindBar::closeBar);

    // Counting reads the whole page: done once the typing stops, not at every key.
    m_countTimer.setSingleShot(true);
    m_countTimer.setInterval(150);
    connect(&m_countTimer, &QTimer::timeout, this, &FindBar::showCount);
    connect(m_findEdit, &QLineEdit::textChanged, this, [this] {
        stopSearching(); // a new pattern: whatever the old one was still looking for
        note(QString());
        countLater();
    });
    for (QCheckBox *box : {m_matchCaseCheck, m_wholeWordCheck, m_regularExpressionCheck})
        connect(box, &QCheckBox::toggled, this, [this] {
            stopSearching();
            countLater();
        });
    connect(m_finding, &BackgroundSearch::finished, this, &FindBar::found);
    connect(m_counting, &BackgroundSearch::finished, this, &FindBar::counted);
    connect(m_editor, &QPlainTextEdit::textChanged, this, &FindBar::countLater);
    connect(m_editor, &QPlainTextEdit::cursorPositionChanged, this, &FindBar::countLater);
}

FindOptions FindBar::options() const {
    FindOptions options;
    options.matchCase = m_matchCaseCheck->isChecked();
    options.wholeWord = m_wholeWordCheck->isChecked();
    options.regularExpression = m_regularExpressionCheck->isChecked();
    return options;
}

TextMatcher FindBar::matcher() const {
    return TextMatcher(m_findEdit->text(), options());
}

void FindBar::open(bool withReplace) {
    for (QWidget *widget : m_replaceRow)
        widget->setVisible(withReplace);
    // A selection within one line is what the user wants to find; a longer one is not.
    const QString selected = m_editor->SelText();
    if (!selected.isEmpty() && !selected.contains(QLatin1Char('\n')) &&
        !selected.contains(QLatin1Char('\r')) && selected.size() <= 1000)
        m_findEdit->setText(options().regularExpression ? QRegularExpression::escape(selected)
                                                        : selected);
    show();
    m_findEdit->setFocus(Qt::ShortcutFocusReason);
    m_findEdit->selectAll();
    showCount();
}

void FindBar::closeBar() {
    stopSearching();
    hide();
    m_countTimer.stop();
    m_editor->setFocus(Qt::OtherFocusReason);
}

bool FindBar::searching() const {
    return m_finding->running() || m_counting->running();
}

void FindBar::stopSearching() {
    if (m_finding->running())
        note(tr("Search stopped"));
    if (m_counting->running())
        m_statusLabel->clear();
    m_finding->stop();
    m_counting->stop();
}

SearchRequest FindBar::request(SearchRequest::Kind kind) const {
    SearchRequest request;
    request.kind = kind;
    request.pattern = m_findEdit->text();
    request.options = options();
    return request;
}

FindBar::Asked FindBar::asked(SearchRequest::Kind kind) const {
    const QTextCursor cursor = m_editor->textCursor();
    return {kind, m_editor->document()->revision(), cursor.anchor(), cursor.position()};
}

bool FindBar::stillAsIt(const Asked &asked) const {
    const QTextCursor cursor = m_editor->textCursor();
    return asked.revision == m_editor->document()->revision() && asked.anchor == cursor.anchor() &&
           asked.position == cursor.position();
}

std::optional<SearchResult> FindBar::search(const SearchRequest &request,
                                            BackgroundSearch &background) {
    background.stop();
    const EditorLines lines(*m_editor);
    // Plain text is found in one pass over the page, whatever it holds: always here. A
    // regular expression is given a moment here, then the worker has it.
    constexpr qint64 MomentMs = 50;
    QElapsedTimer clock;
    clock.start();
    SearchStop stop;
    if (request.options.regularExpression)
        stop = [&clock] { return clock.hasExpired(MomentMs); };
    if (std::optional<SearchResult> result = runSearch(request, lines, stop))
        return result;
    auto snapshot = std::make_shared<LineSnapshot>();
    for (int line = lines.first(); line >= 0; line = lines.next(line))
        snapshot->append(line, lines.text(line));
    background.start(request, std::move(snapshot));
    return std::nullopt;
}

bool FindBar::findNext() {
    return find(true);
}

bool FindBar::findPrevious() {
    return find(false);
}

bool FindBar::find(bool forward) {
    const TextMatcher matcher = this->matcher();
    note(QString());
    if (!matcher.isValid()) {
        stopSearching();
        showCount();
        return false;
    }
    const EditorLines lines(*m_editor);
    const QTextCursor cursor = m_editor->textCursor();
    SearchRequest request =
        this->request(forward ? SearchRequest::Forward : SearchRequest::Backward);
    const auto [line, column] =
        lines.place(forward ? cursor.selectionEnd() : cursor.selectionStart());
    request.line = line;
    request.column = column;
    request.skipEmptyAtColumn = forward && !cursor.hasSelection();
    const std::optional<SearchResult> result = search(request, *m_finding);
    if (!result) {
        m_askedFind = asked(request.kind);
        note(tr("Searching... (Esc stops)"));
        return false;
    }
    return showFound(result->match, forward);
}

bool FindBar::showFound(const PageMatch &found, bool forward) {
    if (!found.found()) {
        showCount();
        return false;
    }
    select(found);
    if (found.wrapped)
        note(forward ? tr("Passed the end of the page, went on from the start")
                     : tr("Passed the start of the page, went on from the end"));
    showCount();
    return true;
}

void FindBar::found(const SearchResult &result) {
    if (!stillAsIt(m_askedFind)) {
        note(tr("The page changed while it was searched; search again"));
        return;
    }
    note(QString());
    if (m_askedFind.kind == SearchRequest::All)
        replaceFound(result.all);
    else
        showFound(result.match, m_askedFind.kind == SearchRequest::Forward);
}

void FindBar::select(const PageMatch &match) {
    const EditorLines lines(*m_editor);
    QTextCursor cursor = m_editor->textCursor();
    cursor.setPosition(lines.position(match.line, match.match.start));
    cursor.setPosition(lines.position(match.line, match.match.end()), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
    m_editor->ensureCursorVisible();
}

PageMatch FindBar::selectedMatch(const TextMatcher &matcher) const {
    if (!matcher.isValid())
        return {};
    const EditorLines lines(*m_editor);
    const QTextCursor cursor = m_editor->textCursor();
    const auto [line, column] = lines.place(cursor.selectionStart());
    LineMatch match = matcher.next(lines.text(line), column);
    if (!match.found() || match.start != column ||
        lines.position(line, match.end()) != cursor.selectionEnd())
        return {};
    return {line, std::move(match), false};
}

void FindBar::replace() {
    const TextMatcher matcher = this->matcher();
    const PageMatch match = selectedMatch(matcher);
    if (match.found()) {
        QTextCursor cursor = m_editor->textCursor();
        m_editor->insertText(cursor, matcher.replacement(match.match, m_replaceEdit->text()));
        m_editor->setTextCursor(cursor);
    }
    findNext();
}

int FindBar::replaceAll() {
    const TextMatcher matcher = this->matcher();
    note(QString());
    if (!matcher.isValid()) {
        stopSearching();
        showCount();
        return 0;
    }
    const std::optional<SearchResult> result = search(request(SearchRequest::All), *m_finding);
    if (!result) {
        m_askedFind = asked(SearchRequest::All);
        note(tr("Searching... (Esc stops)"));
        return 0;
    }
    return replaceFound(result->all);
}

int FindBar::replaceFound(const QList<std::pair<int, QList<LineMatch>>> &matches) {
    const TextMatcher matcher = this->matcher();
    const QString with = m_replaceEdit->text();
    const EditorLines lines(*m_editor);
    QTextCursor cursor(m_editor->document());
    int replaced = 0;
    // From the end of the page to its start and right to left in each line, so that every
    // place still to be replaced stands where it was found, and a line's id stays what it
    // was. One edit: one undo step (and none at all when nothing matches).
    for (const auto &[line, found] : matches) {
        for (auto match = found.crbegin(); match != found.crend(); ++match) {
            if (replaced++ == 0)
                cursor.beginEditBlock();
            cursor.setPosition(lines.position(line, match->start));
            cursor.setPosition(lines.position(line, match->end()), QTextCursor::KeepAnchor);
            m_editor->insertText(cursor, matcher.replacement(*match, with));
        }
    }
    if (replaced > 0)
        cursor.endEditBlock();
    note(replaced == 0   ? tr("No match to replace")
         : replaced == 1 ? tr("Replaced 1 match")
                         : tr("Replaced %1 matches").arg(replaced));
    showCount();
    return replaced;
}

void FindBar::countLater() {
    if (isVisible())
        m_countTimer.start();
}

void FindBar::showCount() {
    m_countTimer.stop();
    m_counting->stop();
    const TextMatcher matcher = this->matcher();
    if (m_findEdit->text().isEmpty()) {
        m_statusLabel->clear();
        return;
    }
    if (!matcher.isValid()) {
        m_statusLabel->setText(tr("Not a regular expression: ") + matcher.errorString());
        return;
    }
    const EditorLines lines(*m_editor);
    SearchRequest request = this->request(SearchRequest::Count);
    const auto [line, column] = lines.place(m_editor->textCursor().selectionStart());
    request.line = line;
    request.column = column;
    const std::optional<SearchResult> result = search(request, *m_counting);
    if (!result) {
        m_askedCount = asked(SearchRequest::Count);
        m_statusLabel->setText(tr("Counting..."));
        return;
    }
    showCounted(result->count);
}

void FindBar::counted(const SearchResult &result) {
    if (stillAsIt(m_askedCount))
        showCounted(result.count);
    else
        countLater();
}

void FindBar::showCounted(const MatchCount &count) {
    if (count.total == 0)
        m_statusLabel->setText(tr("No match"));
    else if (selectedMatch(matcher()).found())
        m_statusLabel->setText(tr("Match %1 of %2").arg(count.before + 1).arg(count.total));
    else
        m_statusLabel->setText(count.total == 1 ? tr("1 match")
                                                : tr("%1 matches").arg(count.total));
}

void FindBar::note(const QString &text) {
    m_noteLabel->setText(text);
}

bool FindBar::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isEnter(key)) {
            if (watched == m_replaceEdit)
                replace();
            else if (key->modifiers() & Qt::ShiftModifier)
                findPrevious();
            else
                findNext();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            escape();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindBar::escape() {
    // A search under way is stopped first; the next Escape closes the bar.
    if (m_finding->running()) {
        stopSearching();
        return;
    }
    closeBar();
}

void FindBar::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        escape();
        return;
    }
    QWidget::keyPressEvent(event);
}
