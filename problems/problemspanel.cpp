// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems/problemspanel.h"

#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"
#include "problems/documentcheck.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QTextBlock>
#include <QTimer>

// The timer is single-shot with a zero interval, so restarting it for each edit lets it fire only
// once, after the queued changes have been handled.
ProblemModel::ProblemModel(QObject *parent) : QAbstractTableModel(parent) {
    m_placesMoved = new QTimer(this);
    m_placesMoved->setSingleShot(true);
    m_placesMoved->setInterval(0); // once for a burst of keys
    connect(m_placesMoved, &QTimer::timeout, this, [this] {
        // Only the place column is announced again, and only for its text, since an edit moves
        // places but not severities or messages. With no rows there is nothing to announce, and
        // index(0, …) would be invalid.
        if (const int rows = rowCount(); rows > 0)
            emit dataChanged(index(0, PlaceColumn), index(rows - 1, PlaceColumn),
                             {Qt::DisplayRole});
    });
}

// The whole switch runs inside one reset, so a view never reads the old check's rows through the
// new state.
void ProblemModel::follow(DocumentCheck *check) {
    beginResetModel();
    // Disconnecting the old check from this model drops both its changed and destroyed handlers at
    // once.
    if (m_check)
        m_check->disconnect(this);
    // Else every switch back to a page would add one more start per keystroke.
    if (m_document)
        m_document->disconnect(m_placesMoved);
    m_check = check;
    // The document is taken through the editor now, while it still has one, and kept for later
    // disconnects.
    m_document = check ? check->editor()->document() : nullptr;
    if (check) {
        // A new check may add or drop rows anywhere, so the model is reset instead of reporting
        // changed rows.
        connect(check, &DocumentCheck::changed, this, [this] {
            beginResetModel();
            endResetModel();
        });
        // Each contents change restarts the timer, so a run of edits refreshes the place column
        // once.
        connect(m_document, &QTextDocument::contentsChange, m_placesMoved,
                qOverload<>(&QTimer::start));
        // Its window closed: no rows before the next window is followed.
        connect(check, &QObject::destroyed, this, [this] {
            beginResetModel();
            // Clearing the check inside a reset tells the view that its rows are gone before it
            // reads any.
            m_check = nullptr;
            endResetModel();
        });
    }
    endResetModel();
}

int ProblemModel::rowCount(const QModelIndex &parent) const {
    // A valid parent is a row, and rows have no children; without a check there are no rows.
    return parent.isValid() || !m_check ? 0 : int(m_check->problems().size());
}

int ProblemModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ProblemModel::data(const QModelIndex &index, int role) const {
    // A row past the end of the check's list gives no data instead of reading out of range.
    if (!m_check || !index.isValid() || index.row() >= m_check->problems().size())
        return {};
    const DocumentCheck::Problem &problem = m_check->problems()[index.row()];
    const bool error = problem.problem.severity == PageProblem::Severity::Error;
    switch (index.column()) {
    case SeverityColumn:
        if (role == Qt::DisplayRole)
            return error ? tr("Error") : tr("Warning");
        if (role == Qt::DecorationRole)
            return QApplication::style()->standardIcon(error ? QStyle::SP_MessageBoxCritical
                                                             : QStyle::SP_MessageBoxWarning);
        break;
    case PlaceColumn:
        if (role == Qt::DisplayRole) {
            const PageEditor *editor = m_check->editor();
            const int start = problem.start();
            return QStringLiteral("%1:%2")
                .arg(editor->lineNumberOf(editor->document()->findBlock(start)))
                .arg(editor->columnOf(start));
        }
        break;
    case MessageColumn:
        // The message is also the tool tip, so text cut off by the column's width can still be
        // read whole.
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return problem.problem.message;
        break;
    default:
        break;
    }
    return {};
}

QVariant ProblemModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case SeverityColumn:
        return tr("Severity");
    case PlaceColumn:
        return tr("Line:Col");
    case MessageColumn:
        return tr("Message");
    default:
        return {};
    }
}

ProblemList::ProblemList(QWidget *parent) : QTreeView(parent) {
    setObjectName(QStringLiteral("problemList"));
    // The rows are flat, so no space is left for branch marks.
    setRootIsDecorated(false);
    setUniformRowHeights(true); // thousands of rows are laid out without asking each
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A single click chooses the row but keeps the keyboard in the list; a double click sends it
    // to the page.
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex &index) { emit chosen(index.row(), false); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { emit chosen(index.row(), true); });
}

void ProblemList::keyPressEvent(QKeyEvent *event) {
    // Return or Enter on the current row acts as a double click. The event is accepted and not
    // passed on, so the tree view doesn't handle the key a second time. With no current row, the
    // key goes to the tree view as usual.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        currentIndex().isValid()) {
        emit chosen(currentIndex().row(), true);
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

ProblemsPanel::ProblemsPanel(Workspace &workspace, QWidget *parent)
    : QDockWidget(tr("Problems"), parent), m_model(new ProblemModel(this)),
      m_list(new ProblemList) {
    setObjectName(QStringLiteral("problemsPanel"));
    m_list->setModel(m_model);
    // Widths set once: fitting the columns to their contents would read every row again after
    // each keystroke in the page.
    QHeaderView *header = m_list->header();
    // The message column stretches to fill whatever width the two fixed columns leave.
    header->setStretchLastSection(true);
    const QFontMetrics metrics = m_list->fontMetrics();
    const int icon = m_list->style()->pixelMetric(QStyle::PM_SmallIconSize);
    // The severity column fits the icon and the word "Warning" plus 24 pixels: for example, a
    // 16-pixel icon and a 50-pixel word give 90.
    header->resizeSection(ProblemModel::SeverityColumn,
                          icon + metrics.horizontalAdvance(tr("Warning")) + 24);
    // The place column fits the header text and a six-digit line number, plus 12 pixels.
    header->resizeSection(ProblemModel::PlaceColumn,
                          metrics.horizontalAdvance(QStringLiteral("Line:Col 999999")) + 12);
    setWidget(m_list);
    // Giving focus to the dock gives it to the list.
    setFocusProxy(m_list);
    connect(m_list, &ProblemList::chosen, this, &ProblemsPanel::chosen);
    connect(&workspace, &Workspace::activeChanged, this, &ProblemsPanel::follow);
    // The panel follows the window that is already active, since activeChanged reports only later
    // switches.
    follow(workspace.active());
}

void ProblemsPanel::follow(frmEditor *active) {
    DocumentCheck *check = DocumentCheck::of(active);
    // The model is followed again only when the check differs, because follow resets the model and
    // would lose the list's selection and scroll position.
    if (check != m_model->check())
        m_model->follow(check);
}

void ProblemsPanel::showRow(int row) {
    // In column 0, with whole rows selected, making the index current selects the whole row.
    // scrollTo then brings it into view.
    const QModelIndex index = m_model->index(row, 0);
    m_list->setCurrentIndex(index);
    m_list->scrollTo(index);
}
