#include "dialogs/dialogframe.h"

#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "core/shell/twips.h"

#include <QDialog>

void gCenterForm(AppContext &context, QWidget *form) {
    runProcedure(context.services, QStringLiteral("gCenterForm"), [&](Procedure &p) {
        p.step([&] {
            const double dpi = form->logicalDpiX();
            const QSize size = form->frameGeometry().size();
            const auto at = Twips::centred(
                context.settings.glScreenWidth, context.settings.glScreenHeight,
                Twips::fromPixels(size.width(), dpi), Twips::fromPixels(size.height(), dpi));
            if (at)
                form->move(Twips::toPixels(at->first, dpi), Twips::toPixels(at->second, dpi));
        });
    });
}

void makeFixedDialog(QDialog *dialog, AppContext &context) {
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint);
    dialog->setModal(true);
    dialog->adjustSize();
    dialog->setFixedSize(dialog->size());
    gCenterForm(context, dialog);
}
