// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class PageEditor;
class QLabel;
class QLineEdit;

// The Go to Line bar below a document's editor: a line, or line:column, and Enter puts the caret
// there (a number past the page's end goes to its last line, a column past a line's end to the
// line's end). Escape, or going, closes it and gives the keyboard back to the editor.
class GoToLineBar : public QWidget {
    Q_OBJECT
public:
    explicit GoToLineBar(PageEditor *editor, QWidget *parent = nullptr);

    // Shows the bar with the keyboard in its field, which holds the caret's line.
    void open();
    // Goes to the place typed; false (and a note) when it is no place.
    bool go();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void closeBar();

    PageEditor *m_editor;
    QLineEdit *m_lineEdit;
    QLabel *m_noteLabel;
};
