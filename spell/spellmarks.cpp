// SPDX-License-Identifier: GPL-3.0-or-later
#include "spell/spellmarks.h"

#include "core/spell/spellwords.h"
#include "documents/pageeditor.h"
#include "documents/selectionmarks.h"
#include "documents/sourcecolors.h"
#include "documents/sourcehighlighter.h"
#include "spell/spelling.h"

#include <QEvent>
#include <QHashFunctions>
#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextDocument>

namespace {
// What pageLanguage reads of the page's start: an edit beyond it leaves the language as it is.
constexpr int HeadLength = 8192;
// An edit of at most this many characters is typing; a larger one (a paste, a page read in) is
// checked at once, word at the caret included.
constexpr int TypedLength = 8;
} // namespace

// A line's misspelt words, kept on its block for as long as what they were found from holds.
struct SpellMarks::LineWords : QTextBlockUserData {
    // The text's digest rather than a copy: scrolled through, a long page would otherwise be
    // held twice.
    size_t textHash = 0;
    qsizetype textLength = -1;
    LexState state = PageStart;
    bool startsInChecked = false;
    int typedAt = -1;
    quint64 generation = 0;
    QList<SpellWord> wrong;
    bool endsInChecked = false;
};

SpellMarks::SpellMarks(PageEditor *editor, SourceHighlighter &highlighter, Spelling &spelling)
    : QObject(editor), m_editor(editor), m_highlighter(highlighter), m_spelling(&spelling),
      m_color(underlineColor(editor->palette())) {
    setObjectName(QStringLiteral("spellMarks"));
    connect(&spelling, &Spelling::changed, this, [this] {
        forget();
        m_editor->viewport()->update();
    });
    connect(editor->document(), &QTextDocument::contentsChange, this, &SpellMarks::contentsChange);
    connect(editor, &PageEditor::cursorPositionChanged, this, &SpellMarks::caretMoved);
    editor->installEventFilter(this);
    editor->viewport()->installEventFilter(this);
}

SpellMarks *SpellMarks::of(const PageEditor *editor) {
    return editor->findChild<SpellMarks *>(QString(), Qt::FindDirectChildrenOnly);
}

QColor SpellMarks::underlineColor(const QPalette &palette) {
    const QColor base = palette.color(QPalette::Base);
    const bool dark = base.lightnessF() < 0.5;
    // A clear red, lightened on a dark base and darkened on a light one until it stands out.
    QColor red = dark ? QColor(255, 90, 90) : QColor(215, 0, 0);
    for (int step = 0; step < 20 && contrastRatio(red, base) < 3.0; ++step)
        red = dark ? red.lighter(112) : red.darker(115);
    return red;
}

void SpellMarks::forget() {
    ++m_generation;
    m_dictionaryKnown = false;
}

QString SpellMarks::dictionary() {
    if (!m_spelling || !m_spelling->enabled())
        return {};
    if (!m_dictionaryKnown) {
        // Only the page's start names its language.
        QString head;
        for (QTextBlock block = m_editor->document()->begin();
             block.isValid() && head.size() < HeadLength; block = block.next())
            head += block.text() + QLatin1Char('\n');
        const QString code = m_spelling->dictionaryFor(head);
        if (code != m_dictionary)
            ++m_generation;
        m_dictionary = code;
        m_dictionaryKnown = true;
    }
    return m_dictionary;
}

bool SpellMarks::eventFilter(QObject *watched, QEvent *event) {
    // The type first: the filter also sees an editor being destroyed, no longer a scroll area.
    if (event->type() == QEvent::Paint && watched == m_editor->viewport()) {
        markShownLines();
    } else if (event->type() == QEvent::PaletteChange && watched == m_editor) {
        m_color = underlineColor(m_editor->palette());
        m_forceMarks = true;
        m_editor->viewport()->update();
    }
    return false;
}

void SpellMarks::contentsChange(int from, int removed, int added) {
    if (from < HeadLength)
        m_dictionaryKnown = false; // the lang attribute may have changed
    m_typedAt = removed + added <= TypedLength ? from + added : -1;
}

void SpellMarks::caretMoved() {
    // The caret left the place typing put it at: the word there is finished.
    if (m_typedAt >= 0 && m_editor->textCursor().position() != m_typedAt) {
        m_typedAt = -1;
        m_editor->viewport()->update();
    }
}

bool SpellMarks::startsInChecked(const QTextBlock &block) {
    const QTextBlock first = block;
    return startsInCheckedAttribute(m_highlighter.stateBefore(block.blockNumber()),
                                    [this, first](int above) -> std::optional<LexedLine> {
                                        const int line = first.blockNumber() - above;
                                        if (line < 0)
                                            return std::nullopt;
                                        return LexedLine{
                                            m_editor->document()->findBlockByNumber(line).text(),
                                            m_highlighter.stateBefore(line)};
                                    });
}

const SpellMarks::LineWords &SpellMarks::wordsOf(QTextBlock &block, bool startsInChecked,
                                                 int typedAt, const Speller &speller) {
    const LexState state = m_highlighter.stateBefore(block.blockNumber());
    auto *kept = static_cast<LineWords *>(block.userData());
    const QString text = block.text();
    const size_t hash = qHash(text);
    if (kept && kept->generation == m_generation && kept->state == state &&
        kept->startsInChecked == startsInChecked && kept->typedAt == typedAt &&
        kept->textLength == text.size() && kept->textHash == hash)
        return *kept;
    if (!kept) {
        kept = new LineWords;
        block.setUserData(kept); // the block owns it
    }
    const SpellLine line = spellWords(text, state, startsInChecked);
    kept->textHash = hash;
    kept->textLength = text.size();
    kept->state = state;
    kept->startsInChecked = startsInChecked;
    kept->typedAt = typedAt;
    kept->generation = m_generation;
    kept->endsInChecked = line.endsInCheckedAttribute;
    kept->wrong.clear();
    // A word being typed changes with every key: looking each of its beginnings up would
    // cost most of what checking a keystroke costs, for marks that are not shown.
    for (const SpellWord &word : line.words)
        if ((typedAt < word.start || typedAt > word.start + word.length) &&
            !speller.isCorrect(word.text))
            kept->wrong.append(word);
    return *kept;
}

void SpellMarks::markShownLines() {
    const QString code = dictionary();
    const std::shared_ptr<Speller> speller = m_spelling ? m_spelling->speller(code) : nullptr;
    QTextBlock block = m_editor->firstShownBlock();
    if (!speller || !block.isValid()) {
        setMarks({});
        return;
    }
    const QTextCursor caret = m_editor->textCursor();
    const int typedAt = !caret.hasSelection() && caret.position() == m_typedAt ? m_typedAt : -1;
    const int bottom = m_editor->viewport()->height();
    QList<std::pair<int, int>> ranges;
    bool inChecked = startsInChecked(block);
    for (; block.isValid(); block = block.next()) {
        if (m_editor->blockRect(block).top() > bottom)
            break;
        const int column = typedAt - block.position();
        const LineWords &words = wordsOf(
            block, inChecked, column >= 0 && column < block.length() ? column : -1, *speller);
        for (const SpellWord &word : words.wrong)
            ranges.append(
                {block.position() + word.start, block.position() + word.start + word.length});
        inChecked = words.endsInChecked;
    }
    setMarks(ranges);
}

void SpellMarks::setMarks(const QList<std::pair<int, int>> &ranges) {
    SelectionMarks &marks = SelectionMarks::of(m_editor);
    // The marks' cursors move with the text: after typing they usually stand where the new ones
    // would, and setting them again would only repaint.
    if (!m_forceMarks) {
        const QList<QTextEdit::ExtraSelection> now = marks.marks(Group);
        bool same = now.size() == ranges.size();
        for (qsizetype i = 0; same && i < now.size(); ++i)
            same = now[i].cursor.selectionStart() == ranges[i].first &&
                   now[i].cursor.selectionEnd() == ranges[i].second;
        if (same)
            return;
    }
    m_forceMarks = false;
    QList<QTextEdit::ExtraSelection> selections;
    selections.reserve(ranges.size());
    QTextEdit::ExtraSelection mark;
    mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    mark.format.setUnderlineColor(m_color);
    for (const auto &[start, end] : ranges) {
        mark.cursor = QTextCursor(m_editor->document());
        mark.cursor.setPosition(start);
        mark.cursor.setPosition(end, QTextCursor::KeepAnchor);
        selections.append(mark);
    }
    marks.set(Group, selections);
}

std::optional<SpellMarks::Misspelt> SpellMarks::misspeltAt(int position) {
    const QString code = dictionary();
    const std::shared_ptr<Speller> speller = m_spelling ? m_spelling->speller(code) : nullptr;
    if (!speller)
        return std::nullopt;
    const QTextBlock block = m_editor->document()->findBlock(position);
    if (!block.isValid())
        return std::nullopt;
    const int column = position - block.position();
    const SpellLine line = spellWords(block.text(), m_highlighter.stateBefore(block.blockNumber()),
                                      startsInChecked(block));
    for (const SpellWord &word : line.words) {
        if (column < word.start || column > word.start + word.length)
            continue;
        if (speller->isCorrect(word.text))
            return std::nullopt;
        Misspelt found{QTextCursor(m_editor->document()), word.text, speller};
        found.cursor.setPosition(block.position() + word.start);
        found.cursor.setPosition(block.position() + word.start + word.length,
                                 QTextCursor::KeepAnchor);
        return found;
    }
    return std::nullopt;
}
