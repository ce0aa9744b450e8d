// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/filepanel.h"

#include "browser/sortedbox.h"
#include "core/browser/dirfill.h"
#include "core/browser/droprules.h"
#include "core/shell/failure.h"
#include "core/shell/layout.h"
#include "core/shell/procedure.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSortFilterProxyModel>
#include <QStorageInfo>
#include <QStylePainter>
#include <QTreeView>
#include <functional>

// The folder tree starts at the drive's root itself, shown as the one entry at the top, so
// that the root can be chosen like any folder below it: under the root's parent every other
// entry is left out.
class RootOnlyModel : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setRoot(const QModelIndex &root) {
        m_root = root;
        m_parent = root.parent();
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override {
        return parent != m_parent || sourceModel()->index(row, 0, parent) == m_root;
    }

private:
    QPersistentModelIndex m_root;
    QPersistentModelIndex m_parent;
};

namespace {
template <typename Control> Control *named(const char *name) {
    auto *control = new Control;
    control->setObjectName(QLatin1String(name));
    return control;
}

bool canList(const QString &folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

bool holds(const QString &root, const QString &path) {
    return path == root ||
           path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

// The most particular of the drive box's roots that holds path.
QString rootOf(const QString &path, const QComboBox *drives) {
    QString best = QStringLiteral("/");
    for (int i = 0; i < drives->count(); ++i) {
        const QString root = drives->itemData(i).toString();
        if (holds(root, path) && root.size() > best.size())
            best = root;
    }
    return best;
}

// The file list: a press is reported once the list has moved its selection to the file
// under the pointer, and a drag is left to whoever carries the file.
class FileListView : public QListView {
public:
    std::function<void(int y)> pressed;
    std::function<void()> dragStarted;

protected:
    void mousePressEvent(QMouseEvent *event) override {
        QListView::mousePressEvent(event);
        if (pressed)
            pressed(event->position().toPoint().y());
    }
    void startDrag(Qt::DropActions) override {
        if (dragStarted)
            dragStarted();
    }
};

// A drop-down list narrower than its entries (the file panel is narrow): the box shows as
// much of the chosen entry as fits with "..." where it is cut, and the whole text in its
// tooltip; the list that drops down is as wide as its widest entry.
class NarrowBox : public QComboBox {
public:
    Qt::TextElideMode elide = Qt::ElideRight;
    std::function<void()> beforePopup; // brings the entries up to date
    NarrowBox() {
        connect(this, &QComboBox::currentIndexChanged, this, [this] { setToolTip(currentText()); });
    }
    void showPopup() override {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }

protected:
    // What fits: the whole entry, else its name before the parentheses ("HTML Files:"),
    // else as much as fits with "..." where it is cut.
    QString shown(const QString &text, int width) const {
        const QFontMetrics metrics = fontMetrics();
        if (metrics.horizontalAdvance(text) <= width)
            return text;
        const qsizetype parenthesis = text.indexOf(QLatin1String(" ("));
        const QString name = parenthesis > 0 ? text.left(parenthesis) : text;
        if (metrics.horizontalAdvance(name) <= width)
            return name;
        return metrics.elidedText(text, elide, width);
    }

    void paintEvent(QPaintEvent *) override {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, this);
        option.currentText = shown(option.currentText, field.width());
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};
} // namespace

FilePanel::FilePanel(Services &services, QWidget *parent)
    : TwipsPanel(QStringLiteral("panFileControl"), parent), m_services(services),
      m_drvDrive(named<NarrowBox>("drvDrive")), m_dirDirectory(named<QTreeView>("dirDirectory")),
      m_filFile(named<FileListView>("filFile")), m_cboFileMask(named<NarrowBox>("cboFileMask")),
      m_picTollivane(named<QLabel>("picTollivane")), m_folders(new QFileSystemModel(this)),
      m_folderTree(new RootOnlyModel(this)), m_files(new QFileSystemModel(this)),
      m_width(MainLayout::FilePanelWidth) {
    setMaximumWidth(toPixels(m_width));
    place(m_drvDrive, 0, 0, m_width, 315);
    place(m_dirDirectory, 0, 360, m_width, 1155);
    place(m_filFile, 0, 1560, m_width, 1995);
    place(m_cboFileMask, 0, 3600, m_width, 315);
    const int logo = toPixels(MainLayout::LogoSize);
    m_picTollivane->setPixmap(QIcon(QStringLiteral(":/icons/logo.svg")).pixmap(logo, logo));
    place(m_picTollivane, (m_width - MainLayout::LogoSize) / 2.0, MainLayout::LogoTop,
          MainLayout::LogoSize, MainLayout::LogoSize);

    m_folders->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    m_folderTree->setSourceModel(m_folders);
    m_dirDirectory->setModel(m_folderTree);
    m_dirDirectory->setHeaderHidden(true);
    for (int column = 1; column < m_folders->columnCount(); ++column)
        m_dirDirectory->hideColumn(column);
    // Names fit the panel's width (cut short when long) rather than scroll sideways.
    m_dirDirectory->header()->setStretchLastSection(false);
    m_dirDirectory->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_dirDirectory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_dirDirectory->setIndentation(m_dirDirectory->indentation() / 2); // a narrow panel
    connect(m_dirDirectory->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FilePanel::folderChosen);
    // The folders above the current one fill in after it is shown: keep it in view.
    connect(m_folders, &QFileSystemModel::directoryLoaded, this, [this](const QString &loaded) {
        if (holds(loaded, m_directoryPath))
            m_dirDirectory->scrollTo(m_dirDirectory->currentIndex(),
                                     QAbstractItemView::PositionAtCenter);
    });

    m_files->setFilter(QDir::Files);
    m_files->setNameFilterDisables(false);
    m_files->setNameFilters(nameFiltersOf(m_pattern));
    m_filFile->setModel(m_files);
    m_filFile->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_filFile->setSelectionMode(QAbstractItemView::SingleSelection);
    m_filFile->setDragEnabled(true);
    m_filFile->setUniformItemSizes(true); // many thousand files lay out at once
    auto *list = static_cast<FileListView *>(m_filFile);
    list->pressed = [this](int y) { emit filFile_MouseDown(toTwips(y)); };
    list->dragStarted = [this] { emit fileDragStarted(); };
    connect(m_filFile, &QAbstractItemView::doubleClicked, this, &FilePanel::filFile_DblClick);

    auto *drives = static_cast<NarrowBox *>(m_drvDrive);
    drives->elide = Qt::ElideMiddle; // a path's both ends tell
    // A card or a stick put in since the list was made shows up when the list opens.
    drives->beforePopup = [this] { setRoots(fileSystemRoots()); };
    for (const FileMask &mask : fileMasks())
        addSorted(m_cboFileMask, mask.caption, mask.itemData);
    connect(m_cboFileMask, &QComboBox::currentIndexChanged, this, &FilePanel::cboFileMask_Click);

    // The lists start on the folder the program was started in, on its drive.
    connect(m_drvDrive, &QComboBox::currentIndexChanged, this, &FilePanel::drvDrive_Change);
    setRoots(fileSystemRoots());
    const QString here = QDir::currentPath();
    {
        const QScopedValueRollback quiet(m_quietDrive, true);
        setDrive(rootOf(here, m_drvDrive));
    }
    runHandler(m_services, QStringLiteral("dirDirectory_Change"),
               [&] { setDirectoryPath(canList(here) ? here : QStringLiteral("/")); });
}

QStringList FilePanel::fileSystemRoots() {
    QStringList volumes;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Single files mounted into the tree (a container's /etc/hosts) are no roots, and
        // nobody keeps pages in the packed images that packages mount (snaps).
        if (volume.isValid() && volume.isReady() && root != QLatin1String("/") &&
            QFileInfo(root).isDir() && volume.fileSystemType() != "squashfs" &&
            !volumes.contains(root))
            volumes << root;
    }
    volumes.sort();
    QStringList roots{QStringLiteral("/")};
    roots << volumes;
    const QString home = QDir::homePath();
    if (!roots.contains(home) && QFileInfo(home).isDir())
        roots << home;
    return roots;
}

void FilePanel::setRoots(const QStringList &roots) {
    const QScopedValueRollback quiet(m_quietDrive, true);
    const QString current = drive();
    m_drvDrive->clear();
    for (const QString &root : roots)
        m_drvDrive->addItem(root, root);
    m_drvDrive->setCurrentIndex(std::max(0, m_drvDrive->findData(current)));
}

QString FilePanel::drive() const {
    return m_drvDrive->currentData().toString();
}

void FilePanel::setDrive(const QString &root) {
    const int at = m_drvDrive->findData(root);
    if (at >= 0)
        m_drvDrive->setCurrentIndex(at);
}

void FilePanel::drvDrive_Change() {
    if (m_quietDrive)
        return;
    runHandler(m_services, QStringLiteral("drvDrive_Change"), [&] {
        try {
            setDirectoryPath(drive());
        } catch (const Failure &failure) {
            // A root that cannot be read (a card reader without a card, a share that went
            // away) gives way to "/" without a word; that choice runs this handler again.
            if (failure.number != Err::DeviceUnavailable)
                throw;
            setDrive(QStringLiteral("/"));
        }
    });
}

void FilePanel::setDirectoryPath(const QString &path) {
    const QString folder = QDir::cleanPath(path);
    if (!canList(folder))
        throw Failure::make(Err::DeviceUnavailable, folder);
    showFolder(folder);
    if (folder == m_directoryPath)
        return;
    m_directoryPath = folder;
    dirDirectory_Change();
}

void FilePanel::showFolder(const QString &path) {
    // A folder outside the current drive (one set from outside the panel) brings its own.
    if (!holds(drive(), path)) {
        const QScopedValueRollback quiet(m_quietDrive, true);
        setDrive(rootOf(path, m_drvDrive));
    }
    const QString root = drive();
    m_showing = true;
    const QModelIndex rootIndex = m_folders->setRootPath(root);
    m_folderTree->setRoot(rootIndex);
    m_dirDirectory->setRootIndex(m_folderTree->mapFromSource(rootIndex.parent()));
    const QModelIndex shown = m_folderTree->mapFromSource(m_folders->index(path));
    for (QModelIndex open = shown; open.isValid(); open = open.parent())
        m_dirDirectory->expand(open);
    m_dirDirectory->setCurrentIndex(shown);
    m_dirDirectory->scrollTo(shown, QAbstractItemView::PositionAtCenter);
    m_showing = false;
}

void FilePanel::folderChosen(const QModelIndex &current) {
    if (m_showing || !current.isValid())
        return;
    const QString folder = m_folders->filePath(m_folderTree->mapToSource(current));
    if (folder == m_directoryPath)
        return;
    m_directoryPath = folder;
    dirDirectory_Change();
}

void FilePanel::dirDirectory_Change() {
    runHandler(m_services, QStringLiteral("dirDirectory_Change"),
               [&] { setFilePath(m_directoryPath); });
}

void FilePanel::setFilePath(const QString &path) {
    const QString folder = QDir::cleanPath(path);
    if (!canList(folder))
        throw Failure::make(Err::PathFileAccess, folder);
    m_filePath = folder;
    m_filFile->setRootIndex(m_files->setRootPath(folder));
    m_filFile->setCurrentIndex({});
}

void FilePanel::setPattern(const QString &pattern) {
    m_pattern = pattern;
    m_files->setNameFilters(nameFiltersOf(pattern));
}

void FilePanel::cboFileMask_Click() {
    const int entry = m_cboFileMask->currentIndex();
    if (entry < 0)
        return;
    bool number = false;
    const int itemData = m_cboFileMask->itemData(entry).toInt(&number);
    if (const auto set = maskPattern(itemData); number && set)
        setPattern(*set);
}

QString FilePanel::fileName() const {
    const QModelIndex current = m_filFile->currentIndex();
    if (!current.isValid() || current.parent() != m_filFile->rootIndex() ||
        !m_filFile->selectionModel()->isSelected(current))
        return {};
    return m_files->fileName(current);
}

QString FilePanel::filePathOfSelection() const {
    return pathInFolder(m_filePath, fileName());
}

QRectF FilePanel::fileListPlace() const {
    return {0, 1560, double(m_width), 1995};
}

void FilePanel::setPanelWidth(int width, double logoLeft) {
    m_width = width;
    // The width the panel asks for, not one it insists on: a fixed width would become part of
    // the main window's minimum and could push the window past the screen.
    setMaximumWidth(toPixels(width));
    updateGeometry();
    for (QWidget *control :
         {static_cast<QWidget *>(m_drvDrive), static_cast<QWidget *>(m_dirDirectory),
          static_cast<QWidget *>(m_filFile), static_cast<QWidget *>(m_cboFileMask)})
        setWidth(control, width);
    setLeft(m_picTollivane, logoLeft);
}

QSize FilePanel::sizeHint() const {
    return {toPixels(m_width), TwipsPanel::sizeHint().height()};
}
