#include "app/appcontext.h"
#include "app/mainwindow.h"
#include "app/qtservices.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tollivane"));
    QApplication::setApplicationName(QStringLiteral("Tollivane"));
    QApplication::setApplicationVersion(QStringLiteral("3.0"));

    QtServices services;
    AppContext context(services);
    if (!Main(context))
        return 1;
    return app.exec();
}
