// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/find/filereplace.h"
#include "core/find/filesearch.h"

#include <QDockWidget>
#include <QSet>

struct AppContext;
class Commands;
class Documents;
class FilePanel;
class FindResults;
class ResultDelegate;
class frmEditor;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

// The Find in Files panel: what to find (text or a regular expression, match case, whole
// word), where (a folder, file masks, into subfolders, into hidden folders), the results as
// they come, with the progress and a Stop button, and replace with a preview of every match,
// ticks to leave files or matches out, and what became of each file. A result opens its page
// (or the window that has it) with the match selected: a click, Enter, or Next and Previous
// Result from anywhere in the window. The search and the writing of closed pages run on
// worker threads; pages open in a window change through their editors, unsaved.
class FindInFilesPanel : public QDockWidget {
    Q_OBJECT
public:
    FindInFilesPanel(AppContext &context, Documents &documents, Commands &commands,
                     FilePanel &filePanel, QWidget *parent = nullptr);
    ~FindInFilesPanel() override;

    // Edit > Find in Files: shows the panel with the keyboard in the find field, which takes
    // the active page's selection when it lies within one line.
    void open();
    // Searches with what the fields say; false when the search could not start (the panel
    // says why).
    bool search();
    // Stops the search or the replace that runs.
    void stop();
    // Replaces the ticked matches of the results.
    void replace();
    // Opens the result after (or before) the current one.
    void showNextResult(bool forward);
    // Where a search goes when the user has not chosen: the active page's folder, else the
    // file panel's.
    QString defaultFolder() const;

    FindResults &results() const { return *m_results; }
    FileSearch &fileSearch() { return m_search; }
    bool isReplacing() const { return m_replace.isRunning(); }

signals:
    // The replace is through: every file it took has its outcome.
    void replaceFinished();

private:
    void build();
    void chooseFolder();
    void followActive(frmEditor *active);
    void showResult(const QModelIndex &index);
    void resultClicked(const QModelIndex &index);
    void showProgress(const FileSearchProgress &progress, bool running, bool stopped);
    void searchFinished(const FileSearchProgress &progress, bool stopped);
    void replacementChanged();
    void fileReplaced(const FileReplaceOutcome &outcome);
    void closedPagesReplaced(bool stopped);
    void updateButtons();
    void keepOptions() const;

    AppContext &m_context;
    Documents &m_documents;
    FilePanel &m_filePanel;
    FileSearch m_search;
    FileReplace m_replace;
    FindResults *m_results;
    ResultDelegate *m_delegate = nullptr;

    QLineEdit *m_patternEdit = nullptr;
    QCheckBox *m_matchCaseCheck = nullptr;
    QCheckBox *m_wholeWordCheck = nullptr;
    QCheckBox *m_regularExpressionCheck = nullptr;
    QCheckBox *m_replaceCheck = nullptr;
    QLineEdit *m_replacementEdit = nullptr;
    QLineEdit *m_folderEdit = nullptr;
    QLineEdit *m_masksEdit = nullptr;
    QCheckBox *m_subfoldersCheck = nullptr;
    QCheckBox *m_hiddenFoldersCheck = nullptr;
    QPushButton *m_searchButton = nullptr;
    QPushButton *m_stopButton = nullptr;
    QPushButton *m_replaceButton = nullptr;
    QTreeView *m_resultsView = nullptr;
    QLabel *m_progressLabel = nullptr;

    bool m_folderChosen = false; // the user chose the folder: it no longer follows the page
    bool m_replaced = false;     // the results have been replaced in: no second replace
    // What the replace running has done so far.
    struct Tally {
        int files = 0;
        int matches = 0;
        int changedOnDisk = 0;
        int failed = 0;
        int missing = 0;
    } m_tally;
    QSet<QString> m_pending; // closed pages handed to the replace and not reported yet
};
