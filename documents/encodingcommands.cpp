// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/encodingcommands.h"

#include "core/documents/filestamp.h"
#include "core/documents/pagefile.h"
#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "shell/commands.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace {
// The order of the entries in the line-ends menu.
const PageFormat::LineEnd LineEnds[] = {PageFormat::LineEnd::Lf, PageFormat::LineEnd::CrLf,
                                        PageFormat::LineEnd::Cr};

QString described(char32_t c) {
    // Names a character with its code point, given as upper-case hex padded to at least four
    // digits. For example, é (0xE9) becomes “é” (U+00E9), and 0x1F600 keeps all five digits as
    // U+1F600.
    return QStringLiteral("\u201C%1\u201D (U+%2)")
        .arg(QString::fromUcs4(&c, 1),
             QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}
} // namespace

EncodingCommands::EncodingCommands(AppContext &context, Documents &documents, Commands &commands,
                                   QObject *parent)
    : QObject(parent), m_context(context), m_documents(documents), m_commands(commands) {
    setObjectName(QStringLiteral("encodingCommands"));
    QMenu *reopen = commands.menu("reopenEncodingMenu");
    QMenu *save = commands.menu("saveEncodingMenu");
    QMenu *ends = commands.menu("lineEndsMenu");
    // Each menu is rebuilt just before it opens, so its ticks and enabled entries fit the page
    // that is active at that moment.
    connect(reopen, &QMenu::aboutToShow, this, [this, reopen] { fillEncodings(reopen, true); });
    connect(save, &QMenu::aboutToShow, this, [this, save] { fillEncodings(save, false); });
    connect(ends, &QMenu::aboutToShow, this, [this, ends] { fillLineEnds(ends); });
}

void EncodingCommands::fillEncodings(QMenu *menu, bool reading) {
    // Removes the entries from the last time the menu was opened. The group, which is exclusive by
    // default, lets only one entry be ticked.
    menu->clear();
    frmEditor *window = m_documents.active();
    auto *group = new QActionGroup(menu);
    for (const EncodingChoice &choice : reading ? readingChoices() : savingChoices()) {
        QAction *entry = menu->addAction(choice.name);
        entry->setObjectName(choice.name);
        entry->setCheckable(true);
        // When saving, a UTF-8 choice is ticked only if its byte order mark setting also matches
        // the page. Of two UTF-8 choices that differ only in the mark, just one is ticked. When
        // reopening, the mark is not compared.
        entry->setChecked(window && isChoiceOf(choice, window->format) &&
                          (reading || choice.encoding != PageFormat::Encoding::Utf8 ||
                           choice.byteOrderMark == window->format.byteOrderMark));
        // A never-saved page has no file to read again.
        entry->setEnabled(window && (!reading || !window->IsNew));
        group->addAction(entry);
        // The choice is copied into the handler, which acts on whichever page is active when the
        // entry is picked.
        connect(entry, &QAction::triggered, this, [this, choice, reading] {
            if (frmEditor *page = m_documents.active())
                reading ? reopenAs(page, choice) : saveAs(page, choice);
        });
    }
}

void EncodingCommands::fillLineEnds(QMenu *menu) {
    menu->clear();
    frmEditor *window = m_documents.active();
    auto *group = new QActionGroup(menu);
    for (PageFormat::LineEnd end : LineEnds) {
        QAction *entry = menu->addAction(lineEndName(end));
        entry->setObjectName(lineEndName(end));
        entry->setCheckable(true);
        // When the editor holds mixed line ends, no entry is ticked.
        entry->setChecked(window && !window->txtEditor()->hasMixedLineEnds() &&
                          window->format.lineEnd == end);
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, end] {
            if (frmEditor *page = m_documents.active())
                useLineEnd(page, end);
        });
    }
}

void EncodingCommands::popupEncodingChoices(const QPoint &at) {
    if (!m_documents.active())
        return;
    // A menu on the stack holding both encoding submenus. exec blocks until it closes, and the
    // submenus are filled by their own aboutToShow.
    QMenu menu;
    menu.addMenu(m_commands.menu("reopenEncodingMenu"));
    menu.addMenu(m_commands.menu("saveEncodingMenu"));
    menu.exec(at);
}

void EncodingCommands::popupLineEndChoices(const QPoint &at) {
    if (m_documents.active())
        m_commands.menu("lineEndsMenu")->exec(at);
}

bool EncodingCommands::reopenAs(frmEditor *window, const EncodingChoice &choice) {
    // A page that has never been saved has no file, so there is nothing to read. The window's
    // caption serves as the path.
    if (window->IsNew)
        return false;
    const QString path = window->caption();
    return runProcedure<bool>(
        m_context.services, QStringLiteral("ReopenWithEncoding"), false, [&](Procedure &p) {
            p.setVariables([&] { return QStringList{QStringLiteral("psPath"), path}; });
            if (window->IsDirty) {
                int answer = Answer::No;
                p.step([&] {
                    answer = m_context.services.messageBox(
                        {tr("Read '%1' again as %2? The changes made here are lost.")
                             .arg(path, choice.name),
                         QStringLiteral("Tollivane"), Buttons::YesNo, BoxIcon::Question});
                });
                // Only a page with changes asks first. Any answer other than Yes leaves the page
                // untouched.
                if (answer != Answer::Yes)
                    return false;
            }
            QByteArray bytes;
            FileStamp stamp;
            // The stamp is taken from the open handle, and the digest is taken over exactly the
            // bytes read. Together they describe the file as this page now holds it. A missing
            // path or a directory counts as FileNotFound.
            if (!p.step([&] {
                    QFile file(path);
                    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
                        throw Failure::make(Err::FileNotFound, path);
                    stamp = FileStamp::ofOpen(file.handle());
                    bytes = file.readAll();
                    ContentDigest digest;
                    digest.add(bytes);
                    stamp.digest = digest.value();
                }))
                return false;
            const std::optional<BytesRead> read = readBytesAs(bytes, choice);
            // When the bytes cannot be taken as the chosen encoding, the page keeps its text and
            // format.
            if (!read) {
                m_context.services.messageBox(
                    {tr("'%1' cannot be read as %2: some of its bytes are no "
                        "characters there, and saving it would change them. The "
                        "page stays as it was.")
                         .arg(path, choice.name),
                     QStringLiteral("Tollivane"), Buttons::OK, BoxIcon::Warning});
                return false;
            }
            PageEditor *editor = window->txtEditor();
            // The caret's line number is saved before loadText replaces the text. The caret then
            // goes back to the start of that same line number.
            const int line = editor->lineNumberOf(editor->textCursor().block());
            window->format = read->format;
            editor->loadText(read->text, read->format.lineEnd);
            QTextCursor cursor = editor->textCursor();
            cursor.setPosition(editor->positionOfLine(line));
            editor->setTextCursor(cursor);
            window->IsDirty = false;
            // Records this read as the page's known state of its file, which fileStampOf later
            // reports.
            m_documents.takeFileAsRead(window, stamp);
            emit formatChanged();
            return true;
        });
}

bool EncodingCommands::saveAs(frmEditor *window, const EncodingChoice &choice) {
    // Only the encoding, charset and byte order mark change here; the line end stays as it is.
    // When nothing differs, the call succeeds without marking the page changed.
    PageFormat format = window->format;
    format.encoding = choice.encoding;
    format.charset = choice.charset;
    format.byteOrderMark = choice.byteOrderMark;
    if (format == window->format)
        return true;
    // Walks the page line by line in its current line end and reports the first character the new
    // format cannot hold, with its line, so nothing is lost silently.
    const auto lost = firstUnencodable(
        [window](const std::function<void(QStringView)> &take) {
            window->txtEditor()->forEachLine(
                window->format.lineEnd, [&](QStringView line, PageFormat::LineEnd) { take(line); });
        },
        format);
    if (lost) {
        m_context.services.messageBox(
            {tr("The page cannot be saved as %1: line %2 holds %3, which %1 has no "
                "character for. The page keeps its encoding.")
                 .arg(choice.name)
                 .arg(lost->line)
                 .arg(described(lost->character)),
             QStringLiteral("Tollivane"), Buttons::OK, BoxIcon::Warning});
        return false;
    }
    window->format = format;
    window->IsDirty = true; // the file holds other bytes than the next save writes
    emit formatChanged();
    return true;
}

bool EncodingCommands::useLineEnd(frmEditor *window, PageFormat::LineEnd end) {
    PageEditor *editor = window->txtEditor();
    // unifyLineEnds reports whether it rewrote mixed line ends. For example, a page that is all
    // LF, asked for LF, is neither changed nor marked changed. A page with mixed ends is always
    // marked changed, even when the choice matches its format.
    const bool unified = editor->unifyLineEnds();
    if (!unified && window->format.lineEnd == end)
        return true;
    window->format.lineEnd = end;
    window->IsDirty = true;
    emit formatChanged();
    return true;
}
