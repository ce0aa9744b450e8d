// SPDX-License-Identifier: GPL-3.0-or-later
#include "find/findresults.h"

#include <QDir>
#include <algorithm>

namespace {
// How much of a line stands on either side of a match in the list: enough to recognise the
// place, short enough that the match is seen without scrolling sideways.
constexpr qsizetype BeforeShown = 60;
// The text after a match gets more room than the text before it: partsOf keeps the end of the
// before-text nearest the match and the start of the after-text, and marks either cut with
// Ellipsis.
constexpr qsizetype AfterShown = 160;
const QString Ellipsis = QStringLiteral("\u2026");

// Tabs and line breaks (a replacement may hold one) as one-line text.
QString oneLine(QString text) {
    // The two-character break is replaced first, so it becomes one mark rather than two from the
    // single-character replaces below.
    text.replace(QLatin1String("\r\n"), QStringLiteral("\u23CE"));
    text.replace(u'\r', QStringLiteral("\u23CE"));
    text.replace(u'\n', QStringLiteral("\u23CE"));
    // A tab becomes one space, so one character of the line stays one character of the shown text.
    text.replace(u'\t', u' ');
    return text;
}
} // namespace

FindResults::FindResults(QObject *parent) : QAbstractItemModel(parent) {}

// The folder is kept so that addFile can show each path relative to it; a reset is needed because
// every index, including the entry numbers held by match indices, stops meaning anything.
void FindResults::clear(const QString &folder) {
    beginResetModel();
    m_folder = folder;
    m_entries.clear();
    m_rows.clear();
    m_matches = 0;
    endResetModel();
}

void FindResults::addFile(const FileResult &result) {
    // Readers finish out of order, but mostly close to it: the place is found from the end.
    auto place = m_rows.end();
    // Strict comparison: a file with the same order as one already listed goes after it. Example:
    // rows with orders 1, 2, 5 and a new order 3: the walk steps back past 5 and stops at 2, so
    // the new file takes row 2.
    while (place != m_rows.begin() && m_entries[*(place - 1)].result.order > result.order)
        --place;
    // The row is worked out before anything changes, because beginInsertRows must be told where
    // the row goes before the model holds it.
    const int row = int(place - m_rows.begin());
    beginInsertRows({}, row, row);
    Entry entry;
    entry.result = result;
    entry.shownPath = QDir(m_folder).relativeFilePath(result.path);
    m_entries.push_back(std::move(entry));
    // The entry is appended and stays at that index; only m_rows, the display order, takes the
    // insertion.
    m_rows.insert(place, int(m_entries.size() - 1));
    // Every row from the new one down has moved by one, and Entry::row must follow, since parent()
    // and nextMatch take a match's file row from it.
    for (int i = row; i < int(m_rows.size()); ++i)
        m_entries[m_rows[i]].row = i;
    m_matches += result.matches.size();
    endInsertRows();
}

// The row is a display row, mapped through m_rows to its entry; callers keep it within 0 and
// fileCount() - 1.
const FileResult &FindResults::file(int row) const {
    return m_entries[m_rows[row]].result;
}

void FindResults::setReplacement(const TextMatcher &matcher, const std::optional<QString> &with) {
    m_matcher = matcher;
    m_with = with;
    if (!m_rows.empty()) {
        // Every row's text and tick changed: telling each file's matches apart costs more than
        // the views' painting again what they show.
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }
}

// Both the file row and all its match rows are reported, because ticks and checkability, for files
// and matches alike, depend on the outcome being empty.
void FindResults::setOutcome(int row, const QString &outcome, bool failed) {
    Entry &entry = m_entries[m_rows[row]];
    entry.outcome = outcome;
    entry.failed = failed;
    const QModelIndex file = index(row, 0);
    emit dataChanged(file, file);
    const int matches = int(entry.result.matches.size());
    if (matches > 0)
        emit dataChanged(index(0, 0, file), index(matches - 1, 0, file));
}

// A linear walk in display order; the first row whose path is exactly equal wins.
int FindResults::rowOf(const QString &path) const {
    for (int row = 0; row < int(m_rows.size()); ++row)
        if (file(row).path == path)
            return row;
    return -1;
}

std::pair<const FileResult *, const FileMatch *>
FindResults::matchAt(const QModelIndex &index) const {
    if (!isMatch(index))
        return {nullptr, nullptr};
    // The pointers returned point into m_entries and hold only until the next addFile or clear,
    // since push_back may move the entries.
    const Entry &entry = m_entries[index.internalId() - 1];
    return {&entry.result, &entry.result.matches[index.row()]};
}

// Example with no index: forward starts at the last match of the last file, so the first step runs
// past it, wraps to row 0 with match -1, and the next step returns that file's first match.
// Backward starts before match 0 of row 0, wraps to the last file and returns its last match.
QModelIndex FindResults::nextMatch(const QModelIndex &from, bool forward) const {
    const int files = fileCount();
    if (files == 0 || m_matches == 0)
        return {};
    int row = -1;
    int match = -1;
    if (isMatch(from)) {
        row = m_entries[from.internalId() - 1].row;
        match = from.row();
    } else if (from.isValid()) {
        // From a file row: its own first match, or going back, the one before the file.
        row = from.row();
        match = forward ? -1 : 0;
    } else {
        row = forward ? files - 1 : 0;
        match = forward ? int(file(row).matches.size()) - 1 : 0;
    }
    // files + 1 steps come back round to the starting file, so even a single file with several
    // matches wraps to its own first (or last) match.
    for (int step = 0; step <= files; ++step) {
        const int count = int(file(row).matches.size());
        match += forward ? 1 : -1;
        if (match >= 0 && match < count)
            return index(match, 0, index(row, 0));
        // Going back adds files - 1 instead of subtracting 1, so the remainder is never taken of a
        // negative number.
        row = (row + (forward ? 1 : files - 1)) % files;
        match = forward ? -1 : int(file(row).matches.size());
    }
    return {};
}

QModelIndex FindResults::index(int row, int column, const QModelIndex &parent) const {
    if (row < 0 || column != 0)
        return {};
    if (!parent.isValid())
        return row < fileCount() ? createIndex(row, 0, quintptr(0)) : QModelIndex();
    // Matches have no children.
    if (isMatch(parent))
        return {};
    // The parent's row is a display row; the match index stores the entry behind it, not the row.
    const int entry = m_rows[parent.row()];
    if (row >= m_entries[entry].result.matches.size())
        return {};
    return createIndex(row, 0, quintptr(entry + 1));
}

QModelIndex FindResults::parent(const QModelIndex &child) const {
    if (!isMatch(child))
        return {};
    // The file row is read from Entry::row, which addFile keeps current as rows are inserted above
    // it.
    return createIndex(m_entries[child.internalId() - 1].row, 0, quintptr(0));
}

int FindResults::rowCount(const QModelIndex &parent) const {
    if (!parent.isValid())
        return fileCount();
    if (isMatch(parent))
        return 0;
    return int(file(parent.row()).matches.size());
}

int FindResults::columnCount(const QModelIndex &) const {
    return 1;
}

// Example: three matches with one ticked give PartiallyChecked; a file with no matches counts zero
// ticked and shows Unchecked.
Qt::CheckState FindResults::fileTicks(const Entry &entry) const {
    const auto &matches = entry.result.matches;
    const auto ticked = std::count_if(matches.begin(), matches.end(),
                                      [](const FileMatch &match) { return match.ticked; });
    return ticked == 0               ? Qt::Unchecked
           : ticked < matches.size() ? Qt::PartiallyChecked
                                     : Qt::Checked;
}

QStringList FindResults::partsOf(const FileMatch &match) const {
    const QString &text = match.text;
    // match.text may hold only part of the line, so the match's start is clamped into it, and its
    // shown length is cut to what the text holds. Example: text of 10 characters, start 8, length
    // 5: shown is 2.
    const qsizetype start = qBound<qsizetype>(0, match.startInText(), text.size());
    const qsizetype shown = qMin(match.length, text.size() - start);
    QString before = text.first(start);
    QString after = text.sliced(start + shown);
    // The text is already cut when it does not start at the line's start, or ends before the
    // line's length.
    bool cutBefore = match.textStart > 0;
    bool cutAfter = match.textStart + text.size() < match.lineLength;
    // Leading whitespace is dropped so indentation takes none of the room; removing it does not
    // count as a cut.
    const qsizetype indent =
        std::find_if(before.begin(), before.end(), [](QChar c) { return !c.isSpace(); }) -
        before.begin();
    before.remove(0, indent);
    if (before.size() > BeforeShown) {
        before = before.last(BeforeShown);
        cutBefore = true;
    }
    if (after.size() > AfterShown) {
        after.truncate(AfterShown);
        cutAfter = true;
    }
    // Four parts without a replacement and five with one; the delegate tells the two apart by the
    // count.
    QStringList parts = {QString::number(match.line) + QStringLiteral(": "),
                         (cutBefore ? Ellipsis : QString()) + oneLine(before),
                         oneLine(text.mid(start, shown))};
    if (m_with)
        parts << oneLine(replacementFor(m_matcher, match, *m_with));
    parts << oneLine(after) + (cutAfter ? Ellipsis : QString());
    return parts;
}

QVariant FindResults::matchData(const Entry &entry, const FileMatch &match, int role) const {
    switch (role) {
    case Qt::DisplayRole: {
        // What the line becomes, when a replace is being prepared.
        const QStringList parts = partsOf(match);
        // With five parts, size - 2 is the replacement; with four, it is the match itself, so the
        // text shows the line as it would read.
        return parts[0] + parts[1] + parts[parts.size() - 2] + parts.last();
    }
    case PartsRole:
        return partsOf(match);
    case Qt::ToolTipRole:
        return m_with ? tr("Line %1 now: %2").arg(match.line).arg(match.text) : QVariant();
    case Qt::CheckStateRole:
        if (m_with && entry.outcome.isEmpty())
            return match.ticked ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

QVariant FindResults::data(const QModelIndex &index, int role) const {
    if (!index.isValid())
        return {};
    if (isMatch(index)) {
        const Entry &entry = m_entries[index.internalId() - 1];
        return matchData(entry, entry.result.matches[index.row()], role);
    }
    const Entry &entry = m_entries[m_rows[index.row()]];
    switch (role) {
    case Qt::DisplayRole: {
        const auto matches = entry.result.matches.size();
        QString text = QStringLiteral("%1 (%2)").arg(entry.shownPath).arg(matches);
        if (!entry.outcome.isEmpty())
            text += QStringLiteral(": ") + entry.outcome;
        return text;
    }
    case Qt::ToolTipRole:
        return entry.result.path;
    case Qt::CheckStateRole:
        if (m_with && entry.outcome.isEmpty())
            return fileTicks(entry);
        return {};
    case FailedRole:
        // Null until an outcome is set, so a painter can tell "not replaced yet" apart from
        // "replaced fine".
        return entry.outcome.isEmpty() ? QVariant() : QVariant(entry.failed);
    default:
        return {};
    }
}

bool FindResults::setData(const QModelIndex &index, const QVariant &value, int role) {
    // The flags decide: without a replacement, or once the file has an outcome, no tick is taken.
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    // Any state but Unchecked, partly checked included, counts as ticked.
    const bool ticked = value.value<Qt::CheckState>() != Qt::Unchecked;
    if (isMatch(index)) {
        Entry &entry = m_entries[index.internalId() - 1];
        entry.result.matches[index.row()].ticked = ticked;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        const QModelIndex file = parent(index);
        // The file row is reported too, because its tri-state tick is counted from its matches.
        emit dataChanged(file, file, {Qt::CheckStateRole});
        return true;
    }
    Entry &entry = m_entries[m_rows[index.row()]];
    for (FileMatch &match : entry.result.matches)
        match.ticked = ticked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    const int matches = int(entry.result.matches.size());
    if (matches > 0)
        emit dataChanged(this->index(0, 0, index), this->index(matches - 1, 0, index),
                         {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags FindResults::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return {};
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const Entry &entry =
        isMatch(index) ? m_entries[index.internalId() - 1] : m_entries[m_rows[index.row()]];
    // The same condition as the CheckStateRole data, so what the view offers to tick and what
    // setData accepts agree.
    if (m_with && entry.outcome.isEmpty())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}
