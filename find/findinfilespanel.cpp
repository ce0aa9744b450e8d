// SPDX-License-Identifier: GPL-3.0-or-later
#include "find/findinfilespanel.h"

#include "browser/filepanel.h"
#include "core/shell/appcontext.h"
#include "core/shell/services.h"
#include "documents/documents.h"
#include "documents/findcontrols.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"
#include "find/findresults.h"
#include "find/pageedits.h"
#include "find/resultdelegate.h"
#include "shell/commands.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTreeView>

namespace {
// The choices a search was made with, kept for the next run.
const QString MasksKey = QStringLiteral("FindInFiles/masks");
const QString SubfoldersKey = QStringLiteral("FindInFiles/subfolders");
const QString HiddenFoldersKey = QStringLiteral("FindInFiles/hiddenFolders");
const QString MatchCaseKey = QStringLiteral("FindInFiles/matchCase");
const QString WholeWordKey = QStringLiteral("FindInFiles/wholeWord");
const QString RegularExpressionKey = QStringLiteral("FindInFiles/regularExpression");

// Picks the singular only for exactly 1: counted(1, "match", "matches") gives "1 match", and
// counted(0, ...) or counted(3, ...) gives "0 matches" or "3 matches".
QString counted(qint64 n, const char *one, const char *many) {
    // The words come marked for FindInFilesPanel's translation; German counts as English does.
    return QStringLiteral("%1 %2").arg(n).arg(FindInFilesPanel::tr(n == 1 ? one : many));
}

// The label is tied to its field as buddy; none of the captions here carry an access key.
QLabel *caption(const QString &text, QWidget *buddy) {
    auto *label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}
} // namespace

// Builds the widgets first, then wires the menu actions, the background search and replace, and
// the workspace; the last two calls fill the folder field and set which buttons start enabled.
FindInFilesPanel::FindInFilesPanel(AppContext &context, Documents &documents, Commands &commands,
                                   FilePanel &filePanel, QWidget *parent)
    : QDockWidget(parent), m_context(context), m_documents(documents), m_filePanel(filePanel),
      m_results(new FindResults(this)) {
    setObjectName(QStringLiteral("findInFilesPanel"));
    setWindowTitle(tr("Find in Files"));
    build();

    connect(commands.action("findInFilesAction"), &QAction::triggered, this,
            &FindInFilesPanel::open);
    connect(commands.action("nextResultAction"), &QAction::triggered, this,
            [this] { showNextResult(true); });
    connect(commands.action("previousResultAction"), &QAction::triggered, this,
            [this] { showNextResult(false); });
    // Keeps the folder field on the active page's folder until the user picks or types a folder of
    // their own.
    connect(&documents.workspace(), &Workspace::activeChanged, this,
            &FindInFilesPanel::followActive);

    // Each file found goes straight into the results model, so matches appear while the search is
    // still running.
    connect(&m_search, &FileSearch::fileFound, m_results, &FindResults::addFile);
    connect(&m_search, &FileSearch::progressed, this,
            [this](const FileSearchProgress &progress) { showProgress(progress, true, false); });
    connect(&m_search, &FileSearch::finished, this, &FindInFilesPanel::searchFinished);
    connect(&m_replace, &FileReplace::fileReplaced, this, &FindInFilesPanel::fileReplaced);
    // The replace's finish goes to the same handler that replace() calls directly when no closed
    // file has to be written.
    connect(&m_replace, &FileReplace::finished, this, &FindInFilesPanel::closedPagesReplaced);

    followActive(m_documents.active());
    updateButtons();
}

FindInFilesPanel::~FindInFilesPanel() {
    // The search and the replace stop as they go; nothing of theirs may reach a panel that
    // is going away.
    m_search.disconnect(this);
    m_replace.disconnect(this);
}

// Makes the controls, restores the stored choices, lays the panel out in three rows above the
// results and the progress line, and connects everything.
void FindInFilesPanel::build() {
    // No access keys: Alt and a letter belong to the main window's menus.
    m_patternEdit = findField(QStringLiteral("patternEdit"), tr("Text to find"));
    m_matchCaseCheck = findOption(QStringLiteral("matchCaseCheck"), tr("Match case"));
    m_wholeWordCheck = findOption(QStringLiteral("wholeWordCheck"), tr("Whole word"));
    m_regularExpressionCheck =
        findOption(QStringLiteral("regularExpressionCheck"), tr("Regular expression"));
    m_searchButton =
        findButton(QStringLiteral("searchButton"), tr("Search"), tr("Enter in the find field"));
    m_stopButton = findButton(QStringLiteral("stopButton"), tr("Stop"));
    m_replaceCheck = findOption(QStringLiteral("replaceCheck"), tr("Replace with"));
    m_replacementEdit = findField(QStringLiteral("replacementEdit"), tr("Replacement"));
    m_replaceButton = findButton(QStringLiteral("replaceButton"), tr("Replace"),
                                 tr("Replace the ticked matches"));
    m_folderEdit = findField(QStringLiteral("folderEdit"), tr("Folder"));
    auto *chooseFolderButton = findButton(QStringLiteral("chooseFolderButton"),
                                          QStringLiteral("..."), tr("Choose a folder"));
    m_masksEdit = findField(QStringLiteral("masksEdit"), tr("Every file"));
    m_subfoldersCheck = findOption(QStringLiteral("subfoldersCheck"), tr("Subfolders"));
    m_hiddenFoldersCheck = findOption(QStringLiteral("hiddenFoldersCheck"), tr("Hidden folders"));
    m_hiddenFoldersCheck->setToolTip(
        tr("Also folders whose names begin with a dot (.git) and node_modules"));

    // Defaults when nothing is stored: the standard masks, subfolders on, hidden folders and all
    // three matching options off. The folder is never stored.
    const Options &options = m_context.options;
    m_masksEdit->setText(options.text(MasksKey, FileMasks::defaultMasks()));
    m_subfoldersCheck->setChecked(options.flag(SubfoldersKey, true));
    m_hiddenFoldersCheck->setChecked(options.flag(HiddenFoldersKey, false));
    m_matchCaseCheck->setChecked(options.flag(MatchCaseKey, false));
    m_wholeWordCheck->setChecked(options.flag(WholeWordKey, false));
    m_regularExpressionCheck->setChecked(options.flag(RegularExpressionKey, false));

    m_resultsView = new QTreeView;
    m_resultsView->setObjectName(QStringLiteral("resultsView"));
    m_resultsView->setModel(m_results);
    m_resultsView->setHeaderHidden(true);
    // Equal row heights let the tree view skip measuring each row, which counts once a search
    // fills it with many matches.
    m_resultsView->setUniformRowHeights(true);
    m_resultsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_resultsView->setTextElideMode(Qt::ElideRight);
    // The delegate draws the results and catches clicks on their tick boxes; resultClicked asks it
    // about each click.
    m_delegate = new ResultDelegate(m_resultsView);
    m_resultsView->setItemDelegate(m_delegate);
    m_progressLabel = new QLabel;
    m_progressLabel->setObjectName(QStringLiteral("progressLabel"));
    // Selectable so that the summary can be copied.
    m_progressLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *findRow = new QHBoxLayout;
    findRow->addWidget(caption(tr("Find:"), m_patternEdit));
    findRow->addWidget(m_patternEdit, 1);
    findRow->addWidget(m_matchCaseCheck);
    findRow->addWidget(m_wholeWordCheck);
    findRow->addWidget(m_regularExpressionCheck);
    findRow->addWidget(m_searchButton);
    findRow->addWidget(m_stopButton);
    auto *replaceRow = new QHBoxLayout;
    replaceRow->addWidget(m_replaceCheck);
    replaceRow->addWidget(m_replacementEdit, 1);
    replaceRow->addWidget(m_replaceButton);
    auto *whereRow = new QHBoxLayout;
    whereRow->addWidget(caption(tr("In:"), m_folderEdit));
    whereRow->addWidget(m_folderEdit, 2);
    whereRow->addWidget(chooseFolderButton);
    whereRow->addWidget(caption(tr("Files:"), m_masksEdit));
    whereRow->addWidget(m_masksEdit, 1);
    whereRow->addWidget(m_subfoldersCheck);
    whereRow->addWidget(m_hiddenFoldersCheck);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(4, 4, 4, 4);
    column->addLayout(findRow);
    column->addLayout(replaceRow);
    column->addLayout(whereRow);
    column->addWidget(m_resultsView, 1);
    column->addWidget(m_progressLabel);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("findInFilesBody"));
    body->setLayout(column);
    setWidget(body);

    // As from the find bar: Escape gives the keyboard back to the page.
    auto *back = new QShortcut(QKeySequence(Qt::Key_Escape), body, nullptr, nullptr,
                               Qt::WidgetWithChildrenShortcut);
    connect(back, &QShortcut::activated, &m_documents.workspace(), &Workspace::focusActive);
    // Enter in the find, folder or masks field runs the search, just like the Search button.
    for (QLineEdit *edit : {m_patternEdit, m_folderEdit, m_masksEdit})
        connect(edit, &QLineEdit::returnPressed, this, &FindInFilesPanel::search);
    connect(m_searchButton, &QPushButton::clicked, this, &FindInFilesPanel::search);
    connect(m_stopButton, &QPushButton::clicked, this, &FindInFilesPanel::stop);
    connect(m_replaceButton, &QPushButton::clicked, this, &FindInFilesPanel::replace);
    connect(chooseFolderButton, &QPushButton::clicked, this, &FindInFilesPanel::chooseFolder);
    // textEdited comes only from the user's typing, not from setText, so followActive's own
    // updates never mark the folder as chosen; emptying the field makes it follow the active page
    // again.
    connect(m_folderEdit, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_folderChosen = !text.isEmpty(); });
    // Ticking the box or changing the replacement text updates the preview in the results at once.
    connect(m_replaceCheck, &QCheckBox::toggled, this, &FindInFilesPanel::replacementChanged);
    connect(m_replacementEdit, &QLineEdit::textChanged, this,
            &FindInFilesPanel::replacementChanged);
    // A single click may be on a tick box, so it goes through resultClicked; activation (double
    // click or Enter) opens the match directly.
    connect(m_resultsView, &QTreeView::clicked, this, &FindInFilesPanel::resultClicked);
    connect(m_resultsView, &QTreeView::activated, this, &FindInFilesPanel::showResult);
    // A file's matches show as they come; the user folds away what is of no interest.
    connect(m_results, &QAbstractItemModel::rowsInserted, m_resultsView,
            [this](const QModelIndex &parent, int first, int last) {
                // Only top-level rows, the files, are expanded; rows inserted under a file are its
                // matches and need no expanding.
                if (parent.isValid())
                    return;
                for (int row = first; row <= last; ++row)
                    m_resultsView->expand(m_results->index(row, 0));
            });
}

// Uses the active page's folder when the page has been saved (for /site/web/index.html that is
// /site/web), otherwise the file panel's path, and the home folder when that is empty too.
QString FindInFilesPanel::defaultFolder() const {
    const frmEditor *page = m_documents.active();
    if (page && !page->IsNew)
        return QFileInfo(page->caption()).absolutePath();
    const QString shown = m_filePanel.filePath();
    return shown.isEmpty() ? QDir::homePath() : shown;
}

// The window passed in is ignored: defaultFolder looks up the active page itself.
void FindInFilesPanel::followActive(frmEditor *) {
    if (!m_folderChosen)
        m_folderEdit->setText(QDir::toNativeSeparators(defaultFolder()));
}

// Shows and raises the panel, brings the folder up to date, and may seed the find field from the
// active page's selection.
void FindInFilesPanel::open() {
    show();
    raise();
    followActive(m_documents.active());
    // A selection within one line is what the user wants to find; a longer one is not.
    if (const PageEditor *editor = m_documents.workspace().activeEditor()) {
        const QString selected = editor->SelText();
        // With regular expressions on, the selection is escaped so that it still matches
        // literally: a.b becomes a\.b.
        if (!selected.isEmpty() && !selected.contains(u'\n') && !selected.contains(u'\r') &&
            selected.size() <= 1000)
            m_patternEdit->setText(m_regularExpressionCheck->isChecked()
                                       ? QRegularExpression::escape(selected)
                                       : selected);
    }
    // The whole pattern is selected so that typing replaces it.
    m_patternEdit->setFocus(Qt::ShortcutFocusReason);
    m_patternEdit->selectAll();
}

// The dialog starts in the folder now in the field; cancelling it changes nothing.
void FindInFilesPanel::chooseFolder() {
    FileRequest request;
    request.title = tr("Search in Folder");
    request.folder = m_folderEdit->text();
    const std::optional<QString> chosen = m_context.services.folderName(request);
    if (!chosen)
        return;
    m_folderEdit->setText(QDir::toNativeSeparators(*chosen));
    // Marked as chosen so that switching pages no longer overwrites it.
    m_folderChosen = true;
}

// Returns whether a search started; it never starts while a replace is running, and any search
// still running is stopped first so that two searches never feed the same results.
bool FindInFilesPanel::search() {
    if (m_replace.isRunning())
        return false;
    m_search.stop();
    FileSearchRequest request;
    request.pattern = m_patternEdit->text();
    request.options.matchCase = m_matchCaseCheck->isChecked();
    request.options.wholeWord = m_wholeWordCheck->isChecked();
    request.options.regularExpression = m_regularExpressionCheck->isChecked();
    // Separators are normalised and the path cleaned, so "C:\site\..\web " becomes "C:/web"; an
    // empty field falls back to the default folder.
    const QString folder = QDir::fromNativeSeparators(m_folderEdit->text().trimmed());
    request.folder = QDir::cleanPath(folder.isEmpty() ? defaultFolder() : folder);
    request.masks = m_masksEdit->text().trimmed();
    request.subfolders = m_subfoldersCheck->isChecked();
    request.hiddenFolders = m_hiddenFoldersCheck->isChecked();

    // A new search clears the results and the last run's tally and allows Replace again.
    m_results->clear(request.folder);
    m_replaced = false;
    m_tally = {};
    // The choices are stored only for a search that started, and the preview is redone with the
    // new search's matcher.
    const bool started = m_search.start(request);
    if (started) {
        keepOptions();
        replacementChanged();
        showProgress(m_search.progress(), true, false);
    } else {
        // When the search cannot start, its error takes the place of the progress text.
        m_progressLabel->setText(m_search.errorString());
    }
    updateButtons();
    return started;
}

void FindInFilesPanel::keepOptions() const {
    Options &options = m_context.options;
    options.setValue(MasksKey, m_masksEdit->text().trimmed());
    options.setValue(SubfoldersKey, m_subfoldersCheck->isChecked());
    options.setValue(HiddenFoldersKey, m_hiddenFoldersCheck->isChecked());
    options.setValue(MatchCaseKey, m_matchCaseCheck->isChecked());
    options.setValue(WholeWordKey, m_wholeWordCheck->isChecked());
    options.setValue(RegularExpressionKey, m_regularExpressionCheck->isChecked());
}

void FindInFilesPanel::stop() {
    m_search.stop();
    m_replace.stop();
}

// While running it reads, for example, "Searching: 12 of at least 40 files read, 5 matches in 2
// files", with "at least" dropped once the folder walk is done; once finished it reads "5 matches
// in 2 files, 40 files read", then any skipped files and "; stopped".
void FindInFilesPanel::showProgress(const FileSearchProgress &progress, bool running,
                                    bool stopped) {
    QString text;
    if (running) {
        text = tr("Searching: %1 of %2%3 files read")
                   .arg(progress.filesRead)
                   .arg(progress.walkDone ? QString() : tr("at least "))
                   .arg(progress.filesToRead);
        // Match counts are added only once there is at least one match.
        if (progress.matches > 0)
            text +=
                tr(", %1 in %2")
                    .arg(counted(progress.matches, QT_TRANSLATE_NOOP("FindInFilesPanel", "match"),
                                 QT_TRANSLATE_NOOP("FindInFilesPanel", "matches")),
                         counted(progress.filesMatched,
                                 QT_TRANSLATE_NOOP("FindInFilesPanel", "file"),
                                 QT_TRANSLATE_NOOP("FindInFilesPanel", "files")));
    } else {
        text =
            tr("%1 in %2, %3 read")
                .arg(counted(progress.matches, QT_TRANSLATE_NOOP("FindInFilesPanel", "match"),
                             QT_TRANSLATE_NOOP("FindInFilesPanel", "matches")),
                     counted(progress.filesMatched, QT_TRANSLATE_NOOP("FindInFilesPanel", "file"),
                             QT_TRANSLATE_NOOP("FindInFilesPanel", "files")),
                     counted(progress.filesRead, QT_TRANSLATE_NOOP("FindInFilesPanel", "file"),
                             QT_TRANSLATE_NOOP("FindInFilesPanel", "files")));
        QStringList skipped;
        // The file counts skipped here are shown as bare numbers; only the unreadable folders get
        // a singular or plural word through counted.
        if (progress.binary > 0)
            skipped << tr("%1 binary").arg(progress.binary);
        if (progress.tooLarge > 0)
            skipped << tr("%1 too large").arg(progress.tooLarge);
        if (progress.unreadable > 0)
            skipped << tr("%1 unreadable").arg(progress.unreadable);
        if (progress.unreadableFolders > 0)
            skipped << counted(progress.unreadableFolders,
                               QT_TRANSLATE_NOOP("FindInFilesPanel", "unreadable folder"),
                               QT_TRANSLATE_NOOP("FindInFilesPanel", "unreadable folders"));
        if (!skipped.isEmpty())
            text += tr("; skipped: ") + skipped.join(QStringLiteral(", "));
        if (stopped)
            text += tr("; stopped");
    }
    m_progressLabel->setText(text);
}

void FindInFilesPanel::searchFinished(const FileSearchProgress &progress, bool stopped) {
    showProgress(progress, false, stopped);
    updateButtons();
}

// The preview uses the matcher of the last search, not the check boxes as they are now; with the
// box unticked, the preview is cleared.
void FindInFilesPanel::replacementChanged() {
    if (m_replaceCheck->isChecked())
        m_results->setReplacement(m_search.matcher(), m_replacementEdit->text());
    else
        m_results->setReplacement({}, std::nullopt);
    updateButtons();
}

// Replace is enabled only with the box ticked, nothing running, at least one match, and no replace
// yet on these results; Search stays off during a replace, as search() refuses then too.
void FindInFilesPanel::updateButtons() {
    const bool searching = m_search.isRunning();
    const bool replacing = m_replace.isRunning();
    const bool replaceOn = m_replaceCheck->isChecked();
    m_searchButton->setEnabled(!replacing);
    m_stopButton->setEnabled(searching || replacing);
    m_replacementEdit->setEnabled(replaceOn && !replacing);
    m_replaceButton->setEnabled(replaceOn && !searching && !replacing && !m_replaced &&
                                m_results->matchCount() > 0);
}

// A click the delegate claims for a tick box only changes the tick; it does not open the file.
void FindInFilesPanel::resultClicked(const QModelIndex &index) {
    if (m_delegate->takeTickClick())
        return;
    showResult(index);
}

// File rows carry no match, so activating one does nothing; a match row is made current, scrolled
// into view and selected in its page.
void FindInFilesPanel::showResult(const QModelIndex &index) {
    const auto [file, match] = m_results->matchAt(index);
    if (!match)
        return;
    m_resultsView->setCurrentIndex(index);
    m_resultsView->scrollTo(index);
    // Copied: opening a page lets events run, and a search may change the results meanwhile.
    const QString path = file->path;
    const FileMatch place = *match;
    // The page's window brought up as it stands, or the page opened.
    if (frmEditor *window = m_documents.OpenFile(path))
        selectMatch(*window->txtEditor(), place);
}

// Steps from the current row; an invalid index means there is no further match to show.
void FindInFilesPanel::showNextResult(bool forward) {
    const QModelIndex next = m_results->nextMatch(m_resultsView->currentIndex(), forward);
    if (next.isValid())
        showResult(next);
}

// Checked again here so that replace() keeps the same conditions as the button. The matcher comes
// from the search object, so the replace uses the options that found the matches.
void FindInFilesPanel::replace() {
    if (!m_replaceButton->isEnabled())
        return;
    const TextMatcher matcher = m_search.matcher();
    const QString with = m_replacementEdit->text();
    m_tally = {};
    m_pending.clear();
    // Set before anything is written, so Replace stays disabled until the next search.
    m_replaced = true;
    QList<FileResult> closed;
    for (int row = 0; row < m_results->fileCount(); ++row) {
        const FileResult &file = m_results->file(row);
        // A file with no ticked match is not touched.
        if (std::none_of(file.matches.begin(), file.matches.end(),
                         [](const FileMatch &match) { return match.ticked; })) {
            m_results->setOutcome(row, tr("left alone"), false);
            continue;
        }
        // Pages open in an editor are changed there and left unsaved; closed files are collected
        // for the background replace and stay pending until it reports on them.
        frmEditor *window = m_documents.windowHolding(file.path);
        if (!window) {
            // Handed over as it stands: its ticks no longer change anything.
            closed << file;
            m_results->setOutcome(row, tr("being written"), false);
            m_pending << file.path;
            continue;
        }
        // Matches that the page no longer holds after later edits are counted as missing, and the
        // row is flagged when there are any.
        const EditorReplacement done = replaceInEditor(*window->txtEditor(), matcher, file, with);
        QString outcome = tr("replaced %1 in the open page, not saved").arg(done.replaced);
        if (done.missing > 0)
            outcome += tr("; %1 no longer found there (the page was edited)").arg(done.missing);
        m_results->setOutcome(row, outcome, done.missing > 0);
        if (done.replaced > 0)
            ++m_tally.files;
        m_tally.matches += done.replaced;
        m_tally.missing += done.missing;
    }
    // When there is no closed file, or the background replace does not start, the summary follows
    // at once; in the second case each pending file is reported as stopped.
    if (closed.isEmpty() || !m_replace.start(matcher, with, closed))
        closedPagesReplaced(false);
    updateButtons();
}

// Turns one file's report into its row text and the tally; a path not found in the results still
// counts in the tally but updates no row.
void FindInFilesPanel::fileReplaced(const FileReplaceOutcome &outcome) {
    using Status = FileReplaceOutcome::Status;
    const int row = m_results->rowOf(outcome.path);
    QString text;
    bool failed = true;
    switch (outcome.status) {
    case Status::Replaced:
        text = tr("replaced %1, written").arg(outcome.replaced);
        failed = false;
        ++m_tally.files;
        m_tally.matches += outcome.replaced;
        break;
    // Not counted in any tally.
    case Status::NothingTicked:
        text = tr("left alone");
        failed = false;
        break;
    case Status::ChangedOnDisk:
        text = tr("not written: ") + outcome.reason;
        ++m_tally.changedOnDisk;
        break;
    case Status::Failed:
        text = tr("not written: ") + outcome.reason;
        ++m_tally.failed;
        break;
    }
    // Removed so that the summary does not report the file as stopped.
    m_pending.remove(outcome.path);
    if (row >= 0)
        m_results->setOutcome(row, text, failed);
}

// Each file still pending got no report, so it is marked as stopped without being flagged. The
// summary then reads, for example, "Replaced 7 matches in 3 files; 1 file changed since the
// search, not written; stopped".
void FindInFilesPanel::closedPagesReplaced(bool stopped) {
    for (const QString &path : std::as_const(m_pending))
        m_results->setOutcome(m_results->rowOf(path), tr("not written: stopped"), false);
    m_pending.clear();
    QString text = tr("Replaced %1 in %2")
                       .arg(counted(m_tally.matches, QT_TRANSLATE_NOOP("FindInFilesPanel", "match"),
                                    QT_TRANSLATE_NOOP("FindInFilesPanel", "matches")),
                            counted(m_tally.files, QT_TRANSLATE_NOOP("FindInFilesPanel", "file"),
                                    QT_TRANSLATE_NOOP("FindInFilesPanel", "files")));
    if (m_tally.changedOnDisk > 0)
        text += tr("; %1 since the search, not written")
                    .arg(counted(m_tally.changedOnDisk,
                                 QT_TRANSLATE_NOOP("FindInFilesPanel", "file changed"),
                                 QT_TRANSLATE_NOOP("FindInFilesPanel", "files changed")));
    if (m_tally.failed > 0)
        text += tr("; %1 not written")
                    .arg(counted(m_tally.failed, QT_TRANSLATE_NOOP("FindInFilesPanel", "file"),
                                 QT_TRANSLATE_NOOP("FindInFilesPanel", "files")));
    if (m_tally.missing > 0)
        text += tr("; %1 no longer found in open pages")
                    .arg(counted(m_tally.missing, QT_TRANSLATE_NOOP("FindInFilesPanel", "match"),
                                 QT_TRANSLATE_NOOP("FindInFilesPanel", "matches")));
    if (stopped)
        text += tr("; stopped");
    m_progressLabel->setText(text);
    updateButtons();
    // Emitted only after the buttons are updated, so the panel's state is final when the signal is
    // handled.
    emit replaceFinished();
}
