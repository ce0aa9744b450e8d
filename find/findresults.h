// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/find/filereplace.h"

#include <QAbstractItemModel>
#include <optional>
#include <vector>

// The results of a search in files as a tree: each file that holds matches (in the walk's
// order, whatever order the readers finish in), below it each match with its line. With a
// replacement set, every match shows what the replace makes of its line, and files and
// matches carry ticks: what is unticked is left alone. After a replace each file says what
// became of it.
class FindResults : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Role {
        // A match's line cut into what the delegate paints: the line number, the text before
        // the match, the match, its replacement (only while a replace is prepared), the text
        // after it.
        PartsRole = Qt::UserRole + 1,
        // A file's outcome after a replace: whether it went wrong (bool; null before).
        FailedRole,
    };

    explicit FindResults(QObject *parent = nullptr);

    void clear(const QString &folder);
    // Puts a file in its place by FileResult::order.
    void addFile(const FileResult &result);
    int fileCount() const { return int(m_rows.size()); }
    qint64 matchCount() const { return m_matches; }
    // A file as found, with the ticks the user left.
    const FileResult &file(int row) const;

    // With a replacement (and the search's matcher) every match shows its replacement and can
    // be ticked; nullopt shows the matches alone.
    void setReplacement(const TextMatcher &matcher, const std::optional<QString> &with);
    // Once its outcome is set, a file takes no more ticks.
    void setOutcome(int row, const QString &outcome, bool failed);
    // The file row of a path, or -1.
    int rowOf(const QString &path) const;

    bool isMatch(const QModelIndex &index) const { return index.isValid() && index.internalId(); }
    // A match's file and its place in it.
    std::pair<const FileResult *, const FileMatch *> matchAt(const QModelIndex &index) const;
    // The match after (or before) index in the list, round from the other end; the first
    // (or last) one when index is none.
    QModelIndex nextMatch(const QModelIndex &index, bool forward) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Entry {
        FileResult result;
        QString shownPath;
        QString outcome;
        bool failed = false;
        int row = 0;
    };
    // Entries stay where they were put, so a match's index names its file by entry (plus one)
    // whatever files are put before it later.
    Qt::CheckState fileTicks(const Entry &entry) const;
    QVariant matchData(const Entry &entry, const FileMatch &match, int role) const;
    QStringList partsOf(const FileMatch &match) const;

    QString m_folder;
    std::vector<Entry> m_entries;
    std::vector<int> m_rows; // entry of each row
    qint64 m_matches = 0;
    TextMatcher m_matcher;
    std::optional<QString> m_with;
};
