// SPDX-License-Identifier: GPL-3.0-or-later
// The source view on real document windows: the colours the layouts really use on a light
// and a dark palette, laziness, the line numbers, the caret's marks and the status bar.
#include "documents/caretmarks.h"
#include "documents/documentstatus.h"
#include "documents/linenumbermargin.h"
#include "documents/sourcehighlighter.h"
#include "documents/sourceview.h"
#include "keyboard.h"
#include "workspacefixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

QPalette darkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::Text, QColor(0xd4, 0xd4, 0xd4));
    palette.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    palette.setColor(QPalette::Highlight, QColor(0x26, 0x4f, 0x78));
    return palette;
}

QPalette lightPalette() {
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    return palette;
}

// The format the layout of line gives column (from 0): what is painted there.
QTextCharFormat formatAt(const PageEditor *editor, int line, int column) {
    const QTextBlock block = editor->document()->findBlockByNumber(line);
    for (const QTextLayout::FormatRange &range : block.layout()->formats())
        if (column >= range.start && column < range.start + range.length)
            return range.format;
    return {};
}

QColor colourAt(const PageEditor *editor, int line, int column) {
    return formatAt(editor, line, column).foreground().color();
}

QString pageOf(int lines, const QString &line) {
    QStringList page;
    for (int i = 0; i < lines; ++i)
        page << line;
    return page.join(QStringLiteral("\r\n"));
}

} // namespace

class TestSourceView : public WorkspaceFixture {
    Q_OBJECT
private slots:
    void init() {
        startUp();
        attachSourceView(workspace());
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
    }
    void cleanup() { tearDown(); }
    void coloursOnTheShownLines_data();
    void coloursOnTheShownLines();
    void colouringLeavesTextFontsAndUndoAlone();
    void highlightingReadsOnlyWhatIsShownOrEdited();
    void anEditFarAboveTheViewRecoloursIt();
    void statesAndColoursStayRightThroughEdits();
    void lineNumbersOfTheShownLines();
    void marginWidthStaysWhileThePageGrows();
    void caretMarksItsLineAndTheMatchingTag();
    void statusBarShowsTheCaretsLineAndColumn();

private:
    // A new window with text, shown and painted.
    PageEditor *open(const QString &text) {
        frmEditor *window = fileNew();
        window->showMaximized();
        PageEditor *editor = window->txtEditor();
        editor->setText(text);
        editor->viewport()->repaint();
        return editor;
    }
};

void TestSourceView::coloursOnTheShownLines_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

void TestSourceView::coloursOnTheShownLines() {
    QFETCH(bool, dark);
    PageEditor *editor = open(
        QStringLiteral("<a href=\"x.html\">&amp;</a><!-- note -->\r\n"
                       "<script>var s = 'x'; // c\r\n</script><style>p { color: red }</style>"));
    const QPalette palette = dark ? darkPalette() : lightPalette();
    editor->setPalette(palette);
    editor->viewport()->repaint();
    const SourceHighlighter *highlighter = SourceHighlighter::of(editor);
    QVERIFY(highlighter);

    struct Place {
        int line, column;
        SpanKind kind;
    };
    const Place places[] = {
        {0, 1, SpanKind::TagName},        {0, 3, SpanKind::AttributeName},
        {0, 8, SpanKind::AttributeValue}, {0, 17, SpanKind::Entity},
        {0, 30, SpanKind::Comment},       {1, 8, SpanKind::ScriptKeyword},
        {1, 16, SpanKind::ScriptString},  {1, 21, SpanKind::ScriptComment},
        {2, 20, SpanKind::StyleProperty},
    };
    const QColor base = palette.color(QPalette::Base);
    for (const Place &place : places) {
        const QColor used = colourAt(editor, place.line, place.column);
        const QString where = QStringLiteral("line %1 column %2").arg(place.line).arg(place.column);
        QCOMPARE(used, highlighter->format(place.kind).foreground().color());
        QVERIFY2(contrastRatio(used, base) >= 4.5, qPrintable(where));
        // Light colours on the dark base, dark ones on the light base.
        QVERIFY2((used.lightnessF() > base.lightnessF()) == dark, qPrintable(where));
    }
    // The code of SCRIPT and STYLE blocks stands on a background of its own.
    const QColor code = formatAt(editor, 1, 12).background().color();
    QVERIFY(code.isValid() && code != base);
    QCOMPARE(formatAt(editor, 2, 25).background().color(), code);
    QVERIFY(!formatAt(editor, 0, 1).hasProperty(QTextFormat::BackgroundBrush));
}

void TestSourceView::colouringLeavesTextFontsAndUndoAlone() {
    PageEditor *editor = open(QStringLiteral("<b>bold</b> plain"));
    editor->setSelStart(12);
    QTextCursor select = editor->textCursor();
    select.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    editor->setTextCursor(select);
    editor->setSelFontName(QStringLiteral("DejaVu Serif"));
    const int undoSteps = editor->document()->availableUndoSteps();
    QSignalSpy changed(editor, &QPlainTextEdit::textChanged);
    const bool modified = editor->document()->isModified();

    editor->setPalette(darkPalette()); // every line coloured again
    editor->viewport()->repaint();

    QCOMPARE(changed.count(), 0);
    QCOMPARE(editor->document()->availableUndoSteps(), undoSteps);
    QCOMPARE(editor->document()->isModified(), modified);
    QCOMPARE(editor->SelFontName(), QStringLiteral("DejaVu Serif"));
    // The colours carry no font: the snippet's font is what shows.
    for (const QTextLayout::FormatRange &range :
         editor->document()->firstBlock().layout()->formats())
        for (const int property : range.format.properties().keys())
            QVERIFY2(property == QTextFormat::ForegroundBrush ||
                         property == QTextFormat::BackgroundBrush,
                     qPrintable(QString::number(property)));
}

void TestSourceView::highlightingReadsOnlyWhatIsShownOrEdited() {
    PageEditor *editor = open(pageOf(20000, QStringLiteral("<p class=x>some &amp; text</p>")));
    QCoreApplication::processEvents();
    const SourceHighlighter *highlighter = SourceHighlighter::of(editor);
    QVERIFY2(highlighter->linesKnown() < 200,
             qPrintable(QString::number(highlighter->linesKnown())));

    // To the middle: the lines up to the view are read, none after it.
    editor->setSelStart(10000 * 32);
    QCoreApplication::processEvents();
    editor->viewport()->repaint();
    const int middle = editor->textCursor().blockNumber();
    const int known = highlighter->linesKnown();
    QVERIFY2(known > middle && known < middle + 200, qPrintable(QString::number(known)));

    // A keystroke after the colours were set reports just itself as changed (the colours
    // leave no change behind to be reported with it), and reads no further.
    QSignalSpy change(editor->document(), &QTextDocument::contentsChange);
    const int caret = editor->textCursor().position();
    QTest::keyClick(editor, Qt::Key_X);
    QCoreApplication::processEvents();
    editor->viewport()->repaint();
    QCOMPARE(change.count(), 1);
    QCOMPARE(change[0], (QVariantList{caret, 0, 1}));
    QCOMPARE(highlighter->linesKnown(), known);
    QCOMPARE(colourAt(editor, middle, 2),
             highlighter->format(SpanKind::TagName).foreground().color());
}

void TestSourceView::anEditFarAboveTheViewRecoloursIt() {
    PageEditor *editor = open(pageOf(1000, QStringLiteral("<p>line</p>")));
    const SourceHighlighter *highlighter = SourceHighlighter::of(editor);
    const QColor tag = highlighter->format(SpanKind::TagName).foreground().color();
    const QColor comment = highlighter->format(SpanKind::Comment).foreground().color();
    editor->setSelStart(500 * 13);
    editor->viewport()->repaint();
    const int shown = editor->firstShownBlock().blockNumber();
    QVERIFY(shown > 400);
    QCOMPARE(colourAt(editor, shown, 1), tag);

    // Typed far above the view, out of sight: the view follows without being asked.
    QTextCursor above(editor->document()->findBlockByNumber(10));
    above.insertText(QStringLiteral("<!--"));
    QCOMPARE(editor->firstShownBlock().blockNumber(), shown);
    QTRY_COMPARE(colourAt(editor, shown, 1), comment);

    above.insertText(QStringLiteral("-->"));
    QTRY_COMPARE(colourAt(editor, shown, 1), tag);
}

void TestSourceView::statesAndColoursStayRightThroughEdits() {
    // Edits of every kind (lines added and removed, comments, quotes and SCRIPT blocks opened
    // and closed), the view painted now here, now there: the states the highlighter keeps
    // and the colours the shown lines carry are always those of reading the page afresh.
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("<p class=\"c%1\">text &amp; more</p>").arg(i);
    PageEditor *editor = open(lines.join(QStringLiteral("\r\n")));
    SourceHighlighter *highlighter = SourceHighlighter::of(editor);
    QTextDocument *doc = editor->document();
    const QStringList pieces{QStringLiteral("<!--"),      QStringLiteral("-->"),
                             QStringLiteral("\""),        QStringLiteral("<script>"),
                             QStringLiteral("</script>"), QStringLiteral("\n"),
                             QStringLiteral("x\ny\nz"),   QStringLiteral("/*"),
                             QStringLiteral("<a href='"), QStringLiteral("'>")};
    quint32 seed = 7;
    auto next = [&seed](int bound) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % quint32(bound));
    };
    auto check = [&](int step) {
        LexState state = PageStart;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const int line = block.blockNumber();
            QVERIFY2(highlighter->stateBefore(line) == state,
                     qPrintable(QStringLiteral("step %1, line %2").arg(step).arg(line)));
            state = lexLine(block.text(), state);
        }
        const int first = editor->firstShownBlock().blockNumber();
        for (QTextBlock block = editor->firstShownBlock();
             block.isValid() && editor->blockRect(block).bottom() < editor->viewport()->height();
             block = block.next()) {
            QList<Span> spans;
            lexLine(block.text(), highlighter->stateBefore(block.blockNumber()), &spans);
            const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
            QVERIFY2(ranges.size() == spans.size(),
                     qPrintable(QStringLiteral("step %1, line %2 (view from %3)")
                                    .arg(step)
                                    .arg(block.blockNumber())
                                    .arg(first)));
            for (int k = 0; k < spans.size(); ++k)
                QVERIFY(ranges[k].start == spans[k].start && ranges[k].length == spans[k].length &&
                        ranges[k].format == highlighter->format(spans[k].kind));
        }
    };
    for (int step = 0; step < 300; ++step) {
        QTextCursor cursor(doc);
        cursor.setPosition(next(doc->characterCount()));
        if (next(3) == 0)
            cursor.setPosition(std::min(cursor.position() + next(40), doc->characterCount() - 1),
                               QTextCursor::KeepAnchor);
        cursor.insertText(pieces[next(pieces.size())]);
        if (next(3) == 0) {
            editor->setSelStart(editor->offsetOf(next(doc->characterCount())));
            editor->viewport()->repaint();
        }
        if (step % 25 == 24) {
            editor->viewport()->repaint();
            check(step);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

void TestSourceView::lineNumbersOfTheShownLines() {
    QString page = pageOf(300, QStringLiteral("<p>line</p>"));
    PageEditor *editor = open(page);
    // Line 5 long enough to wrap over several rows.
    QTextCursor fifth(editor->document()->findBlockByNumber(4));
    fifth.insertText(QString(3000, QLatin1Char('w')));
    editor->setSelStart(2 * 13 + 3); // line 3
    editor->viewport()->repaint();
    auto *margin = editor->findChild<LineNumberMargin *>(QStringLiteral("lineNumbers"));
    QVERIFY(margin && margin->isVisible());

    const QList<LineNumberMargin::Row> rows = margin->rows();
    QVERIFY(rows.size() > 6);
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].number, i + 1); // one number a line, wrapped or not
        QCOMPARE(rows[i].current, i + 1 == 3);
        QCOMPARE(rows[i].top,
                 qRound(editor->blockRect(editor->document()->findBlockByNumber(i)).top()));
    }
    QVERIFY(rows[5].top - rows[4].top > 2 * editor->fontMetrics().lineSpacing());
    // The margin stands beside the text, which starts where the margin ends.
    QCOMPARE(margin->geometry().right() + 1, editor->viewport()->geometry().left());

    editor->setSelStart(250 * 13);
    editor->viewport()->repaint();
    const QList<LineNumberMargin::Row> further = margin->rows();
    QCOMPARE(further.first().number, editor->firstShownBlock().blockNumber() + 1);
    QCOMPARE(
        std::count_if(further.begin(), further.end(), [](const auto &row) { return row.current; }),
        1);
}

void TestSourceView::marginWidthStaysWhileThePageGrows() {
    PageEditor *editor = open(QStringLiteral("<p>"));
    auto *margin = editor->findChild<LineNumberMargin *>(QStringLiteral("lineNumbers"));
    const int width = margin->width();
    const int textWidth = editor->viewport()->width();
    QVERIFY(width >= LineNumberMargin::ReservedDigits *
                         editor->fontMetrics().horizontalAdvance(QLatin1Char('9')));
    // 99,999 lines to 100,000 and more: the width of the text, and so its layout, stays.
    editor->setText(pageOf(99999, QString()));
    QTextCursor end(editor->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("\n\n"));
    QCOMPARE(editor->document()->blockCount(), 100001);
    QCOMPARE(margin->width(), width);
    QCOMPARE(editor->viewport()->width(), textWidth);
}

void TestSourceView::caretMarksItsLineAndTheMatchingTag() {
    PageEditor *editor = open(QStringLiteral("<div>\r\n  <p>a</p>\r\n</div>"));
    // The marks as line:text, the current line's as the line it covers.
    auto marked = [editor](bool fullWidth) {
        QStringList out;
        for (const QTextEdit::ExtraSelection &mark : editor->extraSelections()) {
            if (mark.format.boolProperty(QTextFormat::FullWidthSelection) != fullWidth)
                continue;
            const int line = editor->document()->findBlock(mark.cursor.anchor()).blockNumber();
            out << (fullWidth ? QString::number(line)
                              : QStringLiteral("%1:%2").arg(line).arg(mark.cursor.selectedText()));
        }
        return out;
    };
    editor->setSelStart(2); // on "div"
    QCOMPARE(marked(true), QStringList{QStringLiteral("0")});
    QTRY_COMPARE(marked(false), (QStringList{QStringLiteral("0:div"), QStringLiteral("2:div")}));

    QTest::keyClick(editor, Qt::Key_Down); // onto "  <p>": the line moves, no tag under the caret
    editor->setSelStart(7 + 4);            // on the p of <p>
    QTRY_COMPARE(marked(false), (QStringList{QStringLiteral("1:p"), QStringLiteral("1:p")}));
    QCOMPARE(marked(true), QStringList{QStringLiteral("1")});

    editor->setSelStart(7 + 6); // on the a between the tags
    QCoreApplication::processEvents();
    QVERIFY(marked(false).isEmpty());
    QCOMPARE(marked(true), QStringList{QStringLiteral("1")});
    // Typing on the line leaves its mark as it is; a new line moves it.
    QTest::keyClicks(editor, QStringLiteral("bc"));
    QCOMPARE(editor->extraSelections().first().cursor.selectedText(),
             QStringLiteral("  <p>abc</p>\u2029"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(marked(true), QStringList{QStringLiteral("2")});
    editor->setSelStart(editor->Text().size()); // the last line: the caret's row
    QCOMPARE(marked(true), QStringList{QStringLiteral("3")});
    // The marks keep their colours from the palette.
    const SourceColors &colors = SourceHighlighter::of(editor)->colors();
    QCOMPARE(editor->extraSelections().first().format.background().color(), colors.currentLine);
}

void TestSourceView::statusBarShowsTheCaretsLineAndColumn() {
    // In the window, as the main window's status bar is: a window of its own would take the
    // keyboard.
    auto *bar = new QStatusBar(m_host);
    new DocumentStatus(workspace(), bar, bar);
    bar->show();
    PageEditor *editor = fileNew()->txtEditor();
    auto *position = bar->findChild<QLabel *>(QStringLiteral("positionLabel"));
    QVERIFY(position && position->isVisible());
    QCOMPARE(position->text(), QStringLiteral("Line 1, Col 1"));
    QVERIFY(Keyboard::focusOn(editor));
    Keyboard::type(QStringLiteral("<p>"));
    Keyboard::press(Qt::Key_Return);
    Keyboard::type(QStringLiteral("ab"));
    QCOMPARE(position->text(), QStringLiteral("Line 2, Col 3"));
    Keyboard::press(Qt::Key_Up);
    QCOMPARE(position->text(), QStringLiteral("Line 1, Col 3"));
    Keyboard::press(Qt::Key_End);
    QCOMPARE(position->text(), QStringLiteral("Line 1, Col 4"));
    editor->setSelStart(editor->Text().size());
    QCOMPARE(position->text(), QStringLiteral("Line 2, Col 3"));
    delete bar;
}

QTEST_MAIN(TestSourceView)
#include "tst_sourceview.moc"
