// SPDX-License-Identifier: GPL-3.0-or-later
// The live preview in the real main window: shown by its key, drawn by Qt WebEngine, following
// typing, the caret and the active window, its links going to the user's browser.
#include "core/shell/appcontext.h"
#include "mainwindowfixture.h"
#include "preview/previewengine.h"
#include "preview/previewpanel.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTextBlock>
#include <memory>

namespace {

// Whether a library whose file name holds name is mapped into this process.
bool libraryLoaded(const char *name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

QByteArray pngBytes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Paragraphs p1 ... pn, one a line, each tall enough that a few fill the preview.
QString tallPage(int paragraphs) {
    QString text = QStringLiteral("<html><body>\r\n");
    for (int i = 1; i <= paragraphs; ++i)
        text += QStringLiteral("<p id=p%1 style=\"height:60px\">paragraph %1</p>\r\n").arg(i);
    return text + QStringLiteral("</body></html>");
}

} // namespace

class TestPreviewPanel : public MainWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { tearDown(); }
    // First, while nothing of Qt WebEngine can have been loaded by an earlier test.
    void startUpLoadsNoWebEngine();
    void showsThePage_data();
    void showsThePage();
    void typingKeepsTheScrollPosition();
    void typingWhileALongPageIsTakenShowsTheNewest();
    void followsTheCaret_data();
    void followsTheCaret();
    void followsTheActiveWindow();
    void linksGoToTheUsersBrowser_data();
    void linksGoToTheUsersBrowser();
    void saysWhyItCannotShowPages();

private:
    PreviewPanel *panel() const {
        return m_window->findChild<PreviewPanel *>(QStringLiteral("previewPanel"));
    }
    static void press(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    // A never-saved page holding text, with the keyboard in its editor.
    PageEditor *newPage(const QString &text);
    void focusEditor(PageEditor *editor) {
        m_window->activateWindow();
        editor->setFocus();
        QVERIFY(QTest::qWaitFor([editor] { return editor->hasFocus(); }));
    }
    // Ctrl+Shift+P as the user presses it, then the page drawn.
    void showPreview();
    // Waits for the preview to draw the page again.
    bool waitShown(QSignalSpy &spy) { return spy.count() > 0 || spy.wait(120000); }
    // The result of script in the page shown.
    QVariant evaluate(const QString &script);
};

void TestPreviewPanel::init() {
    startUp();
    m_window->showNormal();
    m_window->resize(1200, 800);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

PageEditor *TestPreviewPanel::newPage(const QString &text) {
    m_window->activateWindow();
    (void)QTest::qWaitForWindowActive(m_window);
    frmEditor *page = fileNew();
    PageEditor *editor = page->txtEditor();
    editor->setText(text);
    editor->moveCursor(QTextCursor::Start);
    focusEditor(editor);
    return editor;
}

void TestPreviewPanel::showPreview() {
    QSignalSpy shown(panel(), &PreviewPanel::pageShown);
    press(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(panel()->isVisible());
    QVERIFY(action(QStringLiteral("previewAction"))->isChecked());
    QVERIFY2(waitShown(shown),
             qPrintable(panel()->findChild<QLabel *>(QStringLiteral("previewMessage"))->text()));
}

QVariant TestPreviewPanel::evaluate(const QString &script) {
    // Shared with the callback, which may come after a test that gave up waiting.
    auto result = std::make_shared<std::optional<QVariant>>();
    panel()->runScript(script, [result](const QVariant &value) { *result = value; });
    if (!QTest::qWaitFor([result] { return result->has_value(); }, 60000))
        return QStringLiteral("(no answer)");
    return **result;
}

void TestPreviewPanel::startUpLoadsNoWebEngine() {
    QVERIFY(panel());
    QVERIFY(!panel()->isVisible());
    QVERIFY2(!libraryLoaded("libQt6WebEngineCore"), "Qt WebEngine loaded at start-up");
    newPage(QStringLiteral("<title>first</title>"));
    QVERIFY(!libraryLoaded("libQt6WebEngineCore"));
    showPreview();
    QVERIFY(libraryLoaded("libQt6WebEngineCore"));
    // Docked beside the documents for the first time, wide enough to read the page.
    QCOMPARE(m_window->dockWidgetArea(panel()), Qt::RightDockWidgetArea);
    QVERIFY(!panel()->isFloating());
    QVERIFY2(panel()->width() >= 400, qPrintable(QString::number(panel()->width())));
    QCOMPARE(evaluate(QStringLiteral("document.title")).toString(), QStringLiteral("first"));
}

void TestPreviewPanel::showsThePage_data() {
    QTest::addColumn<QString>("page");      // the page's file in the temporary folder; "" new
    QTest::addColumn<QByteArray>("text");   // the page's bytes
    QTest::addColumn<QStringList>("files"); // more files beside it: name, bytes, name, ...
    QTest::addColumn<QString>("script");    // read back from the page shown
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QColor>("colour"); // of the drawn page, where it has one

    const QString background = QStringLiteral("getComputedStyle(document.body).backgroundColor");
    QTest::newRow("a never-saved page's coloured body")
        << "" << QByteArray("<body style=\"background:#00ff00\">green</body>") << QStringList()
        << background << "rgb(0, 255, 0)" << QColor(0, 255, 0);
    QTest::newRow("a saved page's style sheet")
        << "site/index.html"
        << QByteArray("<link rel=stylesheet href=\"css/look.css\"><body>blue</body>")
        << QStringList{"site/css/look.css", "body { background: #0000ff }"} << background
        << "rgb(0, 0, 255)" << QColor(0, 0, 255);
    QTest::newRow("a saved page's picture")
        << "site/index.html" << QByteArray("<body><img src=\"img/dot.png\"></body>")
        << QStringList{"site/img/dot.png", QString::fromLatin1(pngBytes(7, 5).toBase64())}
        << "document.images[0].naturalWidth + 'x' + document.images[0].naturalHeight"
        << "7x5" << QColor();
    QTest::newRow("a saved page's script from a folder up")
        << "site/sub/page.html" << QByteArray("<script src=\"../js/set.js\"></script>")
        << QStringList{"site/js/set.js", "document.title = 'ran';"} << "document.title"
        << "ran" << QColor();
    QTest::newRow("a never-saved page's picture, from where Save As starts")
        << "" << QByteArray("<img src=\"dot.png\">")
        << QStringList{"dot.png", QString::fromLatin1(pngBytes(3, 4).toBase64())}
        << "document.images[0].naturalWidth + 'x' + document.images[0].naturalHeight"
        << "3x4" << QColor();
    QTest::newRow("a Windows-1252 page read in its own encoding")
        << "latin.html" << QByteArray("<meta charset=windows-1252><body>caf\xe9 \x80</body>")
        << QStringList() << "document.characterSet + ' ' + document.body.textContent.trim()"
        << QStringLiteral("windows-1252 café €") << QColor();
    QByteArray big = "<body style=\"background:#ff0000\">\r\n";
    while (big.size() < 3 * 1024 * 1024)
        big += "<p>A line of a page far over the two megabytes a page may have otherwise.</p>\r\n";
    big += "<p id=last>the end</p></body>";
    QTest::newRow("a page over 2 MB")
        << "big.html" << big << QStringList()
        << "document.getElementById('last').textContent + ' ' + document.body.childElementCount"
        << QStringLiteral("the end %1").arg(big.count("<p>") + 1) << QColor(255, 0, 0);
}

void TestPreviewPanel::showsThePage() {
    QFETCH(QString, page);
    QFETCH(QByteArray, text);
    QFETCH(QStringList, files);
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QFETCH(QColor, colour);
    for (qsizetype i = 0; i + 1 < files.size(); i += 2) {
        QDir().mkpath(QFileInfo(path(files[i])).path());
        const QByteArray bytes = files[i].endsWith(QLatin1String(".png"))
                                     ? QByteArray::fromBase64(files[i + 1].toLatin1())
                                     : files[i + 1].toUtf8();
        write(files[i], bytes);
    }
    if (page.isEmpty()) {
        m_context->dlgCommon.LastFolder = m_dir->path(); // where Save As would start
        newPage(QString::fromUtf8(text));
    } else {
        QDir().mkpath(QFileInfo(path(page)).path());
        frmEditor *window = documents().OpenFile(write(page, text));
        QVERIFY(window);
        focusEditor(window->txtEditor());
    }
    PageEditor *editor = documents().active()->txtEditor();
    const QString before = editor->toPlainText();
    const int undoSteps = editor->document()->availableUndoSteps();
    showPreview();
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(script).toString(), expected, 60000);
    // Read, never written into.
    QCOMPARE(editor->toPlainText(), before);
    QCOMPARE(editor->document()->availableUndoSteps(), undoSteps);
    if (colour.isValid()) {
        auto *view = panel()->findChild<QWidget *>(QStringLiteral("previewView"));
        QVERIFY(view);
        QTRY_COMPARE_WITH_TIMEOUT(QColor(view->grab().toImage().pixel(view->width() / 2, 5)),
                                  colour, 20000);
    }
}

void TestPreviewPanel::typingKeepsTheScrollPosition() {
    PageEditor *editor = newPage(tallPage(200));
    showPreview();
    QCOMPARE(evaluate(QStringLiteral("window.scrollY")).toInt(), 0);
    // The caret on paragraph 101's line, then the preview scrolled by the user elsewhere.
    QSignalSpy followed(panel(), &PreviewPanel::caretFollowed);
    for (int i = 0; i < 101; ++i)
        press(Qt::Key_Down);
    press(Qt::Key_End);
    QVERIFY(followed.wait(20000));
    evaluate(QStringLiteral("window.scrollTo(0, 4321)"));
    QCOMPARE(evaluate(QStringLiteral("window.scrollY")).toInt(), 4321);

    QSignalSpy shown(panel(), &PreviewPanel::pageShown);
    for (const char c : QByteArray("typed"))
        QTest::keyClick(QApplication::focusWidget(), c);
    QVERIFY(editor->textCursor().block().text().endsWith(QLatin1String("typed")));
    QVERIFY(waitShown(shown));
    QCOMPARE(shown.count(), 1); // once, after the pause, not per key
    QCOMPARE(evaluate(QStringLiteral("document.getElementById('p101').nextSibling.textContent"))
                 .toString(),
             QStringLiteral("typed\n")); // as the browser reads a line break
    QCOMPARE(evaluate(QStringLiteral("window.scrollY")).toInt(), 4321);
}

void TestPreviewPanel::typingWhileALongPageIsTakenShowsTheNewest() {
    // Long enough that the preview takes its text over many turns of the event loop.
    PageEditor *editor = newPage(tallPage(20000));
    showPreview();
    press(Qt::Key_Down);
    // Each key a little later after the pause than the one before, so that keys land before,
    // while and after the text is taken.
    const QString typed = QStringLiteral("abcdefgh");
    for (int i = 0; i + 1 < typed.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), typed[i].toLatin1());
        QTest::qWait(PreviewPanel::PauseMs + 40 * i);
    }
    QSignalSpy shown(panel(), &PreviewPanel::pageShown);
    QTest::keyClick(QApplication::focusWidget(), typed.back().toLatin1());
    shown.clear(); // what was drawn before the last key
    QVERIFY(editor->textCursor().block().text().startsWith(typed));
    QVERIFY(waitShown(shown));
    QCOMPARE(evaluate(QStringLiteral("document.getElementById('p1').previousSibling.textContent"))
                 .toString()
                 .trimmed(),
             typed);
    QCOMPARE(evaluate(QStringLiteral("document.body.childElementCount")).toInt(), 20000);
}

void TestPreviewPanel::followsTheCaret_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("downs"); // Down presses from the first line
    QTest::addColumn<QString>("element");

    QTest::newRow("a paragraph's line") << tallPage(200) << 150 << "p150";
    QTest::newRow("the last paragraph") << tallPage(200) << 200 << "p200";
    QString wrapped = tallPage(120);
    wrapped.replace(QStringLiteral("paragraph 90<"),
                    QStringLiteral("paragraph 90\r\nwhose text\r\ngoes on <b>and on</b><"));
    QTest::newRow("a line of text inside a paragraph") << wrapped << 91 << "p90";
}

void TestPreviewPanel::followsTheCaret() {
    QFETCH(QString, text);
    QFETCH(int, downs);
    QFETCH(QString, element);
    PageEditor *editor = newPage(text);
    const QString before = editor->toPlainText();
    const int undoSteps = editor->document()->availableUndoSteps();
    showPreview();
    QSignalSpy followed(panel(), &PreviewPanel::caretFollowed);
    for (int i = 0; i < downs; ++i)
        press(Qt::Key_Down);
    const QString inView =
        QStringLiteral(
            "(function() { var r = document.getElementById('%1').getBoundingClientRect();"
            " return r.top >= 0 && r.top < window.innerHeight; })()")
            .arg(element);
    // A busy machine may let the caret rest on a line on its way too: the preview follows
    // that one first.
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(inView).toBool(), true, 20000);
    QVERIFY(!followed.isEmpty());
    QVERIFY(followed.last().at(0).toBool());
    QVERIFY(evaluate(QStringLiteral("window.scrollY")).toInt() > 0);
    QCOMPARE(editor->toPlainText(), before);
    QCOMPARE(editor->document()->availableUndoSteps(), undoSteps);
}

void TestPreviewPanel::followsTheActiveWindow() {
    newPage(QStringLiteral("<title>one</title>"));
    showPreview();
    QCOMPARE(evaluate(QStringLiteral("document.title")).toString(), QStringLiteral("one"));
    QSignalSpy shown(panel(), &PreviewPanel::pageShown);
    PageEditor *second = newPage(QStringLiteral("<title>two</title>"));
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(QStringLiteral("document.title")).toString(),
                              QStringLiteral("two"), 20000);
    shown.clear();
    workspace().show(workspace().windows().constFirst());
    QVERIFY(waitShown(shown));
    QCOMPARE(evaluate(QStringLiteral("document.title")).toString(), QStringLiteral("one"));
    QVERIFY(panel()->pagePath() != second->window()->windowTitle());

    // The last window closed: the panel says so.
    for (frmEditor *window : workspace().windows())
        window->IsDirty = false;
    QVERIFY(workspace().closeAll());
    QTRY_VERIFY(panel()->findChild<QLabel *>(QStringLiteral("previewMessage"))->isVisible());
}

void TestPreviewPanel::linksGoToTheUsersBrowser_data() {
    QTest::addColumn<QString>("link");    // the page's a element's attributes
    QTest::addColumn<bool>("browserSet"); // a Test Page browser chosen
    QTest::addColumn<QString>("opened");  // where the user's browser goes; "" nowhere

    QTest::newRow("a page beside it, in the Test Page browser")
        << "href=\"other.html#top\"" << true << "file://%1/other.html#top";
    QTest::newRow("a web page, with no browser chosen: the desktop's")
        << "href=\"https://example.org/a\"" << false << "https://example.org/a";
    QTest::newRow("a web page, in the Test Page browser")
        << "href=\"https://example.org/a\"" << true << "https://example.org/a";
    QTest::newRow("a link that asks for a new window")
        << "href=\"https://example.org/b\" target=\"_blank\"" << false << "https://example.org/b";
    QTest::newRow("mail, always the desktop's")
        << "href=\"mailto:a@example.org\"" << true << "mailto:a@example.org";
    QTest::newRow("a link within the page") << "href=\"#end\"" << true << "";
}

void TestPreviewPanel::linksGoToTheUsersBrowser() {
    QFETCH(QString, link);
    QFETCH(bool, browserSet);
    QFETCH(QString, opened);
    const QString browser = write(QStringLiteral("browser"), "#!/bin/sh\n");
    if (browserSet)
        m_context->settings.gsBrowserPath = browser;
    const QString page =
        write(QStringLiteral("links.html"),
              QStringLiteral("<title>links</title><a id=a %1>go</a><p id=end>end</p>")
                  .arg(link)
                  .toUtf8());
    QVERIFY(documents().OpenFile(page));
    showPreview();
    // The user clicks the link.
    const QVariantList place =
        evaluate(QStringLiteral("(function() { var r = document.getElementById('a')"
                                ".getBoundingClientRect(); return [r.left + r.width / 2,"
                                " r.top + r.height / 2]; })()"))
            .toList();
    QCOMPARE(place.size(), 2);
    auto *view = panel()->findChild<QWidget *>(QStringLiteral("previewView"));
    QVERIFY(view && view->focusProxy());
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {},
                      QPoint(place[0].toInt(), place[1].toInt()));
    const auto destinations = [this] {
        QStringList seen; // joined, so that a difference shows what went where
        for (const auto &start : std::as_const(m_ui->started))
            seen << start.program + QLatin1Char(' ') + start.arguments.join(QLatin1Char(' '));
        for (const QUrl &url : std::as_const(m_ui->opened))
            seen << url.toString(QUrl::FullyEncoded);
        return seen.join(QLatin1Char('\n'));
    };
    QStringList expected;
    if (!opened.isEmpty()) {
        const QString url = QString(opened).replace(QLatin1String("%1"), m_dir->path());
        const bool inBrowser = browserSet && !url.startsWith(QLatin1String("mailto:"));
        expected << (inBrowser ? browser + QLatin1Char(' ') + url : url);
    }
    QTRY_COMPARE_WITH_TIMEOUT(destinations(), expected.join(QLatin1Char('\n')), 10000);
    // A script's own attempts to go elsewhere, open windows or click links come to nothing.
    evaluate(QStringLiteral("setTimeout(function() { window.open('https://example.org/popup');"
                            " document.getElementById('a').click();"
                            " location.href = 'https://example.org/away'; }, 0); true"));
    QTest::qWait(500);
    QCOMPARE(destinations(), expected.join(QLatin1Char('\n')));
    QCOMPARE(evaluate(QStringLiteral("document.title")).toString(), QStringLiteral("links"));
}

void TestPreviewPanel::saysWhyItCannotShowPages() {
    PageEditor *editor = newPage(QStringLiteral("<p>x"));
    auto *broken = new PreviewPanel(*m_context, workspace(), m_window, [](QString *why) {
        *why = QStringLiteral("No engine here.");
        return nullptr;
    });
    broken->setObjectName(QStringLiteral("brokenPreview"));
    broken->setFloating(true);
    broken->show();
    auto *message = broken->findChild<QLabel *>(QStringLiteral("previewMessage"));
    QTRY_VERIFY(message->text().contains(QLatin1String("No engine here.")));
    QVERIFY(message->isVisible());
    // The program goes on: the page is still there to edit.
    focusEditor(editor);
    press(Qt::Key_A);
    QVERIFY(documents().active()->txtEditor()->toPlainText().startsWith(QLatin1Char('a')));
}

QTEST_MAIN(TestPreviewPanel)
#include "tst_previewpanel.moc"
