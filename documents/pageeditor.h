// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/documents/editbox.h"
#include "core/documents/pagefile.h"
#include "documents/breaks.h"

#include <QKeySequence>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <functional>
#include <optional>

// The document's editor: plain text in a QPlainTextEdit behind the EditBox contract. Offsets
// count each line break as CR LF; they are computed from a block's position and number, so
// reading or setting the caret never walks the whole text. Each block separator knows which
// break of the page it is (breaks.h): line ends that differ from the page's own style are
// kept as read, and a very long line is shown as several blocks that count as one line.
class PageEditor : public QPlainTextEdit, public EditBox {
    Q_OBJECT
public:
    explicit PageEditor(QWidget *parent = nullptr);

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
    // one text-changed event, the caret at the start. A piece must not end between the CR and
    // the LF of one line break. With mainEnd (a page read from its file), each break that
    // differs from mainEnd is remembered as it was, for saving; without it every break is the
    // page's own. Undo forgets what was there before (a page opened), or brings it back in
    // one step (a page read again).
    enum class Undo { Forget, OneStep };
    void loadText(const std::function<bool(QString &piece)> &next,
                  std::optional<PageFormat::LineEnd> mainEnd = std::nullopt,
                  Undo undo = Undo::Forget);
    // The same with the text held whole.
    void loadText(const QString &text, std::optional<PageFormat::LineEnd> mainEnd);
    // Each line of the text without its line break, in order, with the break that ends it
    // (mainEnd, the page's own style, for the last line and every line without one of its
    // own): Text without building it whole.
    void forEachLine(PageFormat::LineEnd mainEnd, const LineSink &take) const;
    // The same a part at a time, so that a long page is read between other events: the lines
    // from the one that starts at block, stopping after the first that ends at least blocks
    // blocks on; returns the block the next part starts at, invalid after the last line. The
    // text must not change between the parts.
    QTextBlock forEachLineFrom(QTextBlock block, int blocks, PageFormat::LineEnd mainEnd,
                               const LineSink &take) const;
    // Whether some line ends otherwise than the page's own style.
    bool hasMixedLineEnds() const { return m_breaks.anyExceptions(document()); }
    // Makes every line break the page's own style, as one edit (one undo step); whether any
    // was otherwise.
    bool unifyLineEnds();

    // For add-ons that draw beside the text (a margin, marks): the first block shown, where a
    // block stands in the viewport, room on the left of the text, and the line number and
    // column (both from 1) of a position as the user counts them.
    QTextBlock firstShownBlock() const { return firstVisibleBlock(); }
    QRectF blockRect(const QTextBlock &block) const {
        return blockBoundingGeometry(block).translated(contentOffset());
    }
    void setLeftMargin(int pixels) { setViewportMargins(pixels, 0, 0, 0); }
    int lineNumberOf(const QTextBlock &block) const;
    int columnOf(int position) const;
    // A block that goes on with the line of the block before it (a very long line is shown
    // as several blocks): it has no line number of its own.
    bool isContinuation(const QTextBlock &block) const;
    // Whether any line is shown as several blocks: known without reading the page, unless
    // blocks came or went since it was last asked.
    bool anyLineInPieces() const { return m_breaks.anySoft(document()); }
    // How many lines the page has, and the document position of a line and column (both from
    // 1, as the user counts them; each clamped to what the page has).
    int lineCount() const;
    int positionOfLine(int line, int column = 1) const;

    // The text a step larger or smaller (Ctrl and the wheel do the same), or back to the size
    // it started with.
    void zoomBy(int steps);
    void resetZoom();
    int zoomSteps() const { return m_zoomSteps; }

    // Writes text (contract line breaks: CR LF, LF or CR) in place of cursor's selection as
    // the page's own breaks, in the format of the text it replaces; very long lines go in as
    // several blocks. One edit. For whoever edits the page at a place of its own (replacing
    // a found match, say) without moving the caret.
    void insertText(QTextCursor &cursor, QStringView text) const;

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
    // A key press the editor has handled (text typed, Backspace...), after its edit: where
    // the typing aids look at what was just written.
    void keyTyped(int key, const QString &text);
    void rightClicked(const QPoint &globalPos);
    void itemDropped(const QMimeData *data);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool takeDrop(QDropEvent *event) const;
    // The text from position from to position to, line breaks as CR LF.
    QString textBetween(int from, int to) const;
    // Whether the document character at position is a separator that stands for no break.
    bool isSoftSeparatorAt(int position) const;
    // Keys that would stop at, or delete, a separator that is no character of the page.
    bool handleSoftBoundary(QKeyEvent *event);
    void onContentsChange(int position, int removed, int added);

    Breaks::Census m_breaks;
    int m_blockCount = 1;
    bool m_loading = false;
    // Edits of this editor's own that are under way: they tell the census what separators
    // they wrote, so the change they announce need not be looked through.
    mutable int m_ownEdits = 0;
    mutable bool m_ownSpecial = false; // one of them wrote a separator other than the main

    int m_zoomSteps = 0;
    std::function<bool(const QKeySequence &)> m_isMenuShortcut;
    std::function<bool(const QMimeData *)> m_takesDrop;
};
