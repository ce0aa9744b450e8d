#include "app/mainwindow.h"
#include "app/qtservices.h"
#include "app/startup.h"
#include "core/documents/pathhelpers.h"
#include "core/shell/appcontext.h"
#include "documents/documents.h"

#include <QApplication>
#include <QDir>
#include <QFile>

int main(int argc, char *argv[]) {
    // Every argument names a page to open; there are no options. The toolkit is shown none of
    // them, so that no file name is taken for one of its own options.
    QStringList files;
    for (int i = 1; i < argc; ++i)
        files << QFile::decodeName(argv[i]);
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tollivane"));
    QApplication::setApplicationName(QStringLiteral("Tollivane"));
    QApplication::setApplicationVersion(QStringLiteral("3.0"));

    // Start-up makes the program's folder the current one: relative names are read before.
    const QString startFolder = QDir::currentPath();
    QtServices services;
    AppContext context(services);
    MainWindow *window = Main(context);
    if (!window)
        return 1;
    for (const QString &file : files)
        window->documents().OpenFile(absolutePathFrom(file, startFolder));
    return app.exec();
}
