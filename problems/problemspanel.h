// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QDockWidget>
#include <QPointer>
#include <QTreeView>

class DocumentCheck;
class frmEditor;
class QTextDocument;
class QTimer;
class Workspace;

// The problems of one page as rows: severity, line:column, message. The line and column are
// read from each problem's place as the page stands now, so rows stay right while the user
// types until the next check replaces them.
class ProblemModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { SeverityColumn, PlaceColumn, MessageColumn, ColumnCount };

    explicit ProblemModel(QObject *parent = nullptr);
    // Shows check's problems (none: an empty list) and follows it.
    void follow(DocumentCheck *check);
    DocumentCheck *check() const { return m_check; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QPointer<DocumentCheck> m_check;
    // Its page's text, held apart: a window being destroyed still has its check for a moment,
    // but no longer its editor.
    QPointer<QTextDocument> m_document;
    QTimer *m_placesMoved; // an edit moved the places: their lines are shown anew
};

// The list in the panel: Enter on a row chooses it, as a click does.
class ProblemList : public QTreeView {
    Q_OBJECT
public:
    explicit ProblemList(QWidget *parent = nullptr);

signals:
    // The user chose a row: a click (the keyboard stays in the list) or Enter and a double
    // click (the keyboard goes to the page).
    void chosen(int row, bool toPage);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// The "Problems" dock: the active page's problems, following the active window.
class ProblemsPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit ProblemsPanel(Workspace &workspace, QWidget *parent = nullptr);

    ProblemList *list() const { return m_list; }
    // Makes row the current one in the list, as F8 reaches it.
    void showRow(int row);

signals:
    void chosen(int row, bool toPage);

private:
    void follow(frmEditor *active);

    ProblemModel *m_model;
    ProblemList *m_list;
};
