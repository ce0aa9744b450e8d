// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QTextCursor>
#include <QWidget>

class PageEditor;

// The line numbers on the left of an editor, beside the lines shown. A line that the view
// wraps or cuts into pieces keeps one number, on its first row; the caret's line number
// stands out.
//
// Its width is reserved for six digits from the start and grows only past them: the width of
// the text changes with it, and a new width makes the editor lay out every line of the page
// again (a tenth to a whole second and 50 MB for a 10 MB page), so a page that grows from
// 99,999 to 100,000 lines, or a page read into a new window, must not change it.
class LineNumberMargin : public QWidget {
    Q_OBJECT
public:
    explicit LineNumberMargin(PageEditor *editor);

    static constexpr int ReservedDigits = 6;

    // A mark beside a line from an add-on (a problem found there): it stands beside the row of
    // the block place is in and moves with the text; its tool tip is shown over it.
    struct LineMark {
        QTextCursor place;
        QColor color;
        QString toolTip;
    };
    // The marks to show, in place of those before; the first given for a row is the one drawn.
    // Only marks near the lines shown need be given.
    void setLineMarks(const QList<LineMark> &marks);

    // What the margin shows: for each line shown from the top, where its first row stands
    // (in the margin's coordinates) and its baseline, its number (0 for a piece that goes on with
    // the line before it), whether the caret is on it, the colour of its mark (invalid when it
    // has none) and the tool tips of its marks.
    struct Row {
        int top;
        int baseline;
        int number;
        bool current;
        QColor mark;
        QStringList toolTips;
    };
    QList<Row> rows() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitWidth();
    void place();
    int widthFor(int digits) const;

    PageEditor *m_editor;
    int m_digits = 0;
    int m_currentLine = 0;
    QList<LineMark> m_marks;
};
