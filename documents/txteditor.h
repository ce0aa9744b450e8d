#pragma once

#include "core/documents/editbox.h"
#include "core/documents/pagefile.h"

#include <QKeySequence>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <functional>

// The document's editor: plain text in a QPlainTextEdit behind the EditBox contract. Offsets
// count each line break as CR LF; they are computed from a block's position and number, so
// reading or setting the caret never walks the whole text.
class TxtEditor : public QPlainTextEdit, public EditBox {
    Q_OBJECT
public:
    explicit TxtEditor(QWidget *parent = nullptr);

    QString Text() const override;
    void setText(const QString &text) override;
    QString SelText() const override;
    void setSelText(const QString &text) override;
    int SelStart() const override;
    void setSelStart(int position) override;
    void wrapSelection(const QString &before, const QString &after) override;
    void setSelRTF(const QString &fragment) override;
    QString SelFontName() const override;
    void setSelFontName(const QString &name) override;
    void SetFocus() override;

    // Replaces the whole text with the pieces that next() hands over, in order, as one change:
    // one text-changed event, no undo step, the caret at the start. A piece must not end
    // between the CR and the LF of one line break.
    void loadText(const std::function<bool(QString &piece)> &next);
    // Each line of the text without its line break, in order, with the break that ends it
    // (mainEnd, the page's own style, for the last line and every line without one of its
    // own): Text without building it whole.
    void forEachLine(PageFormat::LineEnd mainEnd, const LineSink &take) const;
    // Whether some line ends otherwise than the page's own style.
    bool hasMixedLineEnds() const { return false; }

    // For add-ons that draw beside the text (a margin, marks): the first block shown, where a
    // block stands in the viewport, room on the left of the text, and the line number and
    // column (both from 1) of a position as the user counts them.
    QTextBlock firstShownBlock() const { return firstVisibleBlock(); }
    QRectF blockRect(const QTextBlock &block) const {
        return blockBoundingGeometry(block).translated(contentOffset());
    }
    void setLeftMargin(int pixels) { setViewportMargins(pixels, 0, 0, 0); }
    int lineNumberOf(const QTextBlock &block) const { return block.blockNumber() + 1; }
    // A block that goes on with the line of the block before it (a very long line is shown
    // as several blocks): it has no line number of its own.
    bool isContinuation(const QTextBlock &) const { return false; }
    int columnOf(int position) const;

    // Offsets of the contract to and from positions of the underlying document.
    int offsetOf(int position) const;
    int positionOf(int offset) const;

    // Key sequences that belong to the main window's menus: the editor lets them through to
    // the menu instead of taking them as its own (Ctrl+C runs a menu command here).
    void setMenuShortcutTest(std::function<bool(const QKeySequence &)> test) {
        m_isMenuShortcut = std::move(test);
    }

    // Drops that belong to someone else (files, say): the test tells them, the editor takes
    // them as copies and reports them by itemDropped instead of inserting their text.
    void setDropTest(std::function<bool(const QMimeData *)> test) { m_takesDrop = std::move(test); }

signals:
    void rightClicked(const QPoint &globalPos);
    void itemDropped(const QMimeData *data);

protected:
    bool event(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool takeDrop(QDropEvent *event) const;

    std::function<bool(const QKeySequence &)> m_isMenuShortcut;
    std::function<bool(const QMimeData *)> m_takesDrop;
};
