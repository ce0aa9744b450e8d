// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/browsercommands.h"

#include "browser/filepanel.h"
#include "browser/sortedbox.h"
#include "core/browser/dirfill.h"
#include "core/browser/droprules.h"
#include "core/documents/pathhelpers.h"
#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "core/tags/filereference.h"
#include "documents/documentarea.h"
#include "documents/documents.h"
#include "documents/frmeditor.h"
#include "documents/pageeditor.h"
#include "documents/workspace.h"
#include "shell/commands.h"
#include "shell/twipspanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace {
// The format under which labelDragData stores labelMark; droppedFiles compares what a drop carries
// under it with labelMark to tell this object's own drag label from any other drag.
const QString LabelFormat = QStringLiteral("application/x-tollivane-drag-label");

// The drag picture: the file's icon and name on a pale plate.
QPixmap dragPicture(const QListView *list, const QString &name) {
    const QFontMetrics metrics = list->fontMetrics();
    const int icon = metrics.height();
    const qreal ratio = list->devicePixelRatioF();
    // The plate is the icon square plus the name's width plus 12: 3 left of the icon, 5 between
    // icon and name (the text starts at icon + 8), 4 on the right; the height leaves 3 above and
    // below. With a font 16 high and a name 60 wide, the plate is 88 by 22.
    const QSize size(icon + metrics.horizontalAdvance(name) + 12, icon + 6);
    // The pixmap is sized in device pixels and then told its ratio, so the painting below works in
    // logical units; at ratio 2 the 88 by 22 plate has 176 by 44 pixels.
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QColor plate = list->palette().color(QPalette::Base);
    plate.setAlpha(200);
    painter.setBrush(plate);
    painter.setPen(list->palette().color(QPalette::Mid));
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 3, 3);
    // The icon is the one the list shows for its current item, the file being dragged, painted at
    // 3,3 as a square as high as a text line.
    list->currentIndex().data(Qt::DecorationRole).value<QIcon>().paint(&painter, 3, 3, icon, icon);
    painter.setPen(list->palette().color(QPalette::Text));
    painter.drawText(QRect(icon + 8, 0, size.width() - icon - 8, size.height()),
                     Qt::AlignVCenter | Qt::TextSingleLine, name);
    return picture;
}
} // namespace

// The three widgets are made without a parent; the main window adopts those it places, and the
// destructor deletes the rest.
BrowserCommands::BrowserCommands(AppContext &context, Workspace &workspace, Documents &documents,
                                 Commands &commands, QObject *parent)
    : QObject(parent), m_context(context), m_workspace(workspace), m_documents(documents),
      m_commands(commands), m_filePanel(new FilePanel(context.services)), m_cboIcon(new QComboBox),
      m_lblDrag(new QLabel) {
    setObjectName(QStringLiteral("browserCommands"));
    m_cboIcon->setObjectName(QStringLiteral("cboIcon"));
    m_cboIcon->setToolTip(tr("Animated Icons"));
    m_lblDrag->setObjectName(QStringLiteral("lblDrag"));
    m_lblDrag->setTextFormat(Qt::PlainText); // a file name is never markup
    m_lblDrag->setVisible(false);

    connect(m_cboIcon, &QComboBox::activated, this, &BrowserCommands::cboIcon_Click);
    connect(m_filePanel, &FilePanel::filFile_MouseDown, this, &BrowserCommands::filFile_MouseDown);
    connect(m_filePanel, &FilePanel::filFile_DblClick, this, &BrowserCommands::filFile_DblClick);
    connect(m_filePanel, &FilePanel::fileDragStarted, this, &BrowserCommands::startLabelDrag);

    // The area and the editors may outlive this object while their window is taken down.
    auto test = [self = QPointer(this)](const QMimeData *data) {
        return self && self->takesDrop(data);
    };
    // One test serves the empty area and, through the windowCreated handler below, the editor of
    // each window created after this point.
    workspace.area()->setDropTest(test);
    connect(workspace.area(), &DocumentArea::itemDropped, this, &BrowserCommands::MDIForm_DragDrop);
    connect(&workspace, &Workspace::windowCreated, this, [this, test](frmEditor *window) {
        window->txtEditor()->setDropTest(test);
        // What is dropped on a page goes into that page, which becomes the active one.
        connect(window->txtEditor(), &PageEditor::itemDropped, this,
                [this, window](const QMimeData *data) {
                    // Activating first matters: the drop acts through m_workspace.active() and
                    // documentActive(), which would otherwise name whichever page was active
                    // before.
                    m_workspace.activate(window);
                    txtEditor_DragDrop(data);
                });
    });
}

// A widget the window already deleted reads as null through its QPointer and is skipped.
BrowserCommands::~BrowserCommands() {
    // Placed in a window, the widgets go with it; otherwise they are ours.
    for (QWidget *widget : std::initializer_list<QWidget *>{m_filePanel, m_cboIcon, m_lblDrag})
        if (widget && !widget->parent())
            delete widget;
}

// gDirFill hands each match to the lambda, and addSorted keeps the box in order; the pattern adds
// no separator after gsAppPath.
void BrowserCommands::FillIconBox() {
    gDirFill(
        m_context.services, [this](const QString &name) { addSorted(m_cboIcon, name); },
        m_context.settings.gsAppPath + QStringLiteral("AniGifs/*.gif"));
}

void BrowserCommands::gDetermineFileType(const QString &file) {
    runProcedure(m_context.services, QStringLiteral("gDetermineFileType"), [&](Procedure &p) {
        p.setVariables([&] { return QStringList{QStringLiteral("psFile"), file}; });
        p.step([&] {
            // The full path always comes from the drag label, while file may be a bare name (a
            // drop on the empty area) or a full path.
            const QString fullPath = m_lblDrag->property("Tag").toString();
            const bool active = m_commands.documentActive();
            // A page is opened even with no active document; pictures and media need one to write
            // into, and otherwise nothing happens.
            switch (dropKindOf(file)) {
            case DropKind::Page:
                gDropHTMLFile();
                break;
            case DropKind::Image:
                if (active)
                    gDropGIFFile(fullPath);
                break;
            case DropKind::Embed:
                if (active)
                    gDropEmbedFile(fullPath);
                break;
            case DropKind::Name:
                // A name is text in the page, never markup.
                if (PageEditor *editor = m_workspace.activeEditor(); active && editor)
                    editor->setSelText(markupText(file));
                break;
            }
        });
    });
}

void BrowserCommands::gDropHTMLFile() {
    runProcedure(
        m_context.services, QStringLiteral("gDropHTMLFile"),
        [&](Procedure &p) {
            // Opens the path in the label, not any argument, so the label must be set before this
            // runs.
            p.step([&] { m_documents.OpenFile(m_lblDrag->property("Tag").toString()); });
        },
        Report::LocalBox);
}

void BrowserCommands::gDropGIFFile(const QString &path) {
    dropTag(QStringLiteral("gDropGIFFile"), path, imageTag);
}

void BrowserCommands::gDropEmbedFile(const QString &path) {
    dropTag(QStringLiteral("gDropEmbedFile"), path, embedTag);
}

// The drop's own bytes are used only for the very file being dropped and only when it brought
// some; a drag from the file list resets m_dropping and so falls back to encodeName.
QByteArray BrowserCommands::pathBytes(const QString &path) const {
    return path == m_dropping.path && !m_dropping.bytes.isEmpty() ? m_dropping.bytes
                                                                  : QFile::encodeName(path);
}

void BrowserCommands::dropTag(const QString &procedure, const QString &path,
                              QString (*tagFor)(MarkupStyle, const QString &)) {
    runProcedure(m_context.services, procedure, [&](Procedure &p) {
        p.setVariables([&] { return QStringList{QStringLiteral("psPath"), path}; });
        p.step([&] {
            frmEditor *window = m_workspace.active();
            if (!window)
                return;
            // A window never saved has no file to be relative to, so it passes an empty page path.
            const QString reference =
                pageReference(pathBytes(path),
                              window->IsNew ? QByteArray() : QFile::encodeName(window->caption()));
            window->txtEditor()->setSelText(tagFor(markupStyle(m_context.options), reference));
            // Only for such a window is the bare-name notice shown.
            if (window->IsNew)
                m_workspace.notify(bareNameNotice(reference));
        });
    });
}

// With no active document a double-click does nothing at all, a page included.
void BrowserCommands::filFile_DblClick() {
    if (!m_commands.documentActive())
        return;
    gDetermineFileType(m_filePanel->fileName());
    m_workspace.focusActive();
}

// y comes in twips from the file panel, measured in the file list after its selection has moved to
// the pressed file.
void BrowserCommands::filFile_MouseDown(double y) {
    runHandler(m_context.services, QStringLiteral("filFile_MouseDown"), [&] {
        // Below the top panel the label is out of sight, as a carrier should be.
        const QRectF place = dragLabelRect(m_filePanel->fileListPlace(), y);
        // The label is placed only when it sits in a TwipsPanel; elsewhere it keeps its geometry.
        if (auto *panel = qobject_cast<TwipsPanel *>(m_lblDrag->parentWidget()))
            panel->place(m_lblDrag, place.left(), place.top(), place.width(), place.height());
        m_lblDrag->setProperty("Tag", m_filePanel->filePathOfSelection());
        // Clearing the last drop keeps pathBytes from using its bytes for the file now pressed.
        m_dropping = {};
        m_lblDrag->setText(m_filePanel->fileName());
        m_lblDrag->setVisible(true);
    });
}

// Process id and object address together, so only this object in this process recognises the mark.
QByteArray BrowserCommands::labelMark() const {
    // Names this program and this drag label: another program, or another copy of this one,
    // takes the drag by its URL instead.
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(quintptr(this));
}

// The caller owns the returned data; startLabelDrag hands it to the QDrag.
QMimeData *BrowserCommands::labelDragData() const {
    auto *data = new QMimeData;
    data->setData(LabelFormat, labelMark());
    data->setUrls({QUrl::fromLocalFile(m_lblDrag->property("Tag").toString())});
    return data;
}

void BrowserCommands::startLabelDrag() {
    auto *drag = new QDrag(m_filePanel->filFile());
    drag->setMimeData(labelDragData());
    drag->setPixmap(dragPicture(m_filePanel->filFile(), m_lblDrag->text()));
    // Copy only: a file manager that took a move would take the file away.
    drag->exec(Qt::CopyAction);
}

QList<BrowserCommands::DroppedFile> BrowserCommands::droppedFiles(const QMimeData *data) const {
    // For our own label the name and path come from the label, and the bytes are simply the
    // encoded path.
    if (data->data(LabelFormat) == labelMark()) {
        const QString path = m_lblDrag->property("Tag").toString();
        return {{m_lblDrag->text(), path, QFile::encodeName(path)}};
    }
    QList<DroppedFile> files;
    // Only local files count; a drag of web links alone yields an empty list, which takesDrop
    // refuses.
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = QDir::cleanPath(url.toLocalFile());
        // The URL keeps the bytes of a name that is not UTF-8, which the text path loses.
        files.append({QFileInfo(path).fileName(), path,
                      QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8())});
    }
    return files;
}

// Null data is refused before droppedFiles reads it.
bool BrowserCommands::takesDrop(const QMimeData *data) const {
    return data && !droppedFiles(data).isEmpty();
}

// Each file is set into the label and m_dropping before gDetermineFileType, which reads both.
void BrowserCommands::drop(const QMimeData *data, bool onEditor) {
    // Each file in turn through the drag label, as a drag from the file list comes.
    for (const DroppedFile &file : droppedFiles(data)) {
        m_lblDrag->setText(file.name);
        m_lblDrag->setProperty("Tag", file.path);
        m_dropping = file;
        // An editor drop passes the full path, so a name drop writes the whole path; a drop on the
        // area passes just the name.
        gDetermineFileType(onEditor ? file.path : file.name);
        m_lblDrag->setVisible(false);
    }
    // Cleared after the loop so later drags from the file list do not pick up the last dropped
    // file's bytes.
    m_dropping = {};
    m_workspace.focusActive();
}

void BrowserCommands::txtEditor_DragDrop(const QMimeData *data) {
    drop(data, true);
}

void BrowserCommands::MDIForm_DragDrop(const QMimeData *data) {
    drop(data, false);
}

void BrowserCommands::cboIcon_Click(int index) {
    // An index of -1 means no entry was activated.
    if (!m_commands.documentActive() || index < 0)
        return;
    const QString name = m_cboIcon->itemText(index);
    runProcedure(m_context.services, QStringLiteral("cboIcon_Click"), [&](Procedure &p) {
        p.setVariables([&] { return QStringList{QStringLiteral("psName"), name}; });
        p.step([&] {
            frmEditor *window = m_workspace.active();
            if (!window)
                return;
            const MarkupStyle style = markupStyle(m_context.options);
            // A new page gets the icon's bare name; nothing is copied.
            if (window->IsNew) { // no folder to put the picture in yet
                const QString reference = urlReference(QFile::encodeName(name));
                window->txtEditor()->setSelText(imageTag(style, reference));
                m_workspace.notify(bareNameNotice(reference));
                return;
            }
            const QString source = m_context.settings.gsAppPath + QStringLiteral("AniGifs/") + name;
            // No name means the user declined the copy, and nothing is written.
            if (const auto beside = iconBesidePage(source, window->caption()))
                window->txtEditor()->setSelText(
                    imageTag(style, urlReference(QFile::encodeName(*beside))));
        });
    });
}

namespace {
// A file that cannot be opened counts as different, so iconBesidePage moves on to the next name;
// contents are read only when the sizes agree.
bool sameContents(const QString &a, const QString &b) {
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    return first.size() == second.size() && first.readAll() == second.readAll();
}
} // namespace

std::optional<QString> BrowserCommands::iconBesidePage(const QString &source,
                                                       const QString &pageFile) {
    const QFileInfo sourceInfo(source);
    const QString folder = QFileInfo(pageFile).absolutePath();
    // The icon's own name, or "globe-2.gif" and on when a different picture has it.
    QString name = sourceInfo.fileName();
    // The first free name, or one already holding the same picture, wins: globe.gif taken by
    // another picture gives globe-2.gif, that taken too gives globe-3.gif; each try starts again
    // from the source's base name, never stacking suffixes.
    for (int n = 2;; ++n) {
        const QString target = pathInFolder(folder, name);
        if (!QFileInfo::exists(target))
            break;
        if (sameContents(source, target))
            return name; // already there: nothing to copy
        name = sourceInfo.completeBaseName() + QStringLiteral("-%1.").arg(n) + sourceInfo.suffix();
    }
    // A folder is remembered only after a yes, so a declined folder is asked again on the next
    // pick.
    if (!m_iconFolders.contains(folder)) {
        const int answer = m_context.services.messageBox(
            {tr("The picture must be beside the page for the browser to show it. "
                "Copy the animated icons you pick into %1?")
                 .arg(QDir::toNativeSeparators(folder)),
             QStringLiteral("Tollivane"), Buttons::YesNo, BoxIcon::Question});
        if (answer != Answer::Yes)
            return std::nullopt;
        m_iconFolders.insert(folder);
    }
    const QString target = pathInFolder(folder, name);
    // QFile::copy does not overwrite, which the loop above has already ensured; a failed copy
    // becomes a Failure for the surrounding procedure.
    if (!QFile::copy(source, target))
        throw Failure::make(Err::PathFileAccess, target);
    // A copy of an installed, read-only picture is the user's own file now.
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    return name;
}
