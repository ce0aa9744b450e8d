// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/dialogframe.h"

#include "core/shell/appcontext.h"
#include "core/shell/procedure.h"
#include "core/shell/twips.h"
#include "core/tags/filereference.h"
#include "documents/frmeditor.h"
#include "documents/workspace.h"
#include "shell/colorvalue.h"
#include "shell/inkicon.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

void gCenterForm(AppContext &context, QWidget *form) {
    // Measures the frame in twips, using the X DPI for both axes. It centres that on the screen
    // size in the settings, and moves the form only when centred() gives a place.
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

void makeFixedDialog(QDialog *dialog, AppContext &context, CloseBox closeBox) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint;
    if (closeBox == CloseBox::Shown)
        flags |= Qt::WindowCloseButtonHint;
    else
        flags |= Qt::CustomizeWindowHint; // only then is the close box left out
    dialog->setWindowFlags(flags);
    dialog->setModal(true);
    // Sizing to the layout must come before the size is fixed. Centring comes last, so it uses the
    // final size.
    dialog->adjustSize();
    dialog->setFixedSize(dialog->size());
    gCenterForm(context, dialog);
}

QLabel *captionFor(const QString &name, const QString &text, QWidget *buddy) {
    // The label has no parent until it is put in a layout. The buddy takes the focus when the
    // label's mnemonic is used.
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setBuddy(buddy);
    return label;
}

QPushButton *commandButton(const QString &name, const QString &text) {
    auto *button = new QPushButton(text);
    button->setObjectName(name);
    return button;
}

QToolBar *pictureButton(const QString &name, const QString &picture,
                        const QString &accessibleName) {
    // A toolbar holding a single action stands in for a picture button. Its button is named name +
    // "Button".
    auto *bar = new QToolBar;
    bar->setObjectName(name);
    bar->setIconSize(QSize(20, 20));
    bar->setMovable(false);
    bar->setContentsMargins(0, 0, 0, 0);
    // The empty text leaves only the icon on the button.
    QWidget *button = bar->widgetForAction(bar->addAction(inkIcon(picture), QString()));
    button->setObjectName(name + QStringLiteral("Button"));
    // A toolbar keeps its buttons out of the Tab order; this one is a dialog's control.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAccessibleName(accessibleName);
    return bar;
}

QWidget *buttonOf(const QToolBar *pictureButton) {
    // Relies on the first action being the one pictureButton added.
    return pictureButton->widgetForAction(pictureButton->actions().first());
}

// Links each control to the next in the order given. With zero or one control nothing is set.
void tabChain(std::initializer_list<QWidget *> controls) {
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void setRoleColor(QWidget *widget, QPalette::ColorRole role, quint32 color) {
    // Works on a copy of the widget's palette, changing one role and keeping the rest.
    QPalette palette = widget->palette();
    palette.setColor(role, colorFromValue(color));
    widget->setPalette(palette);
}

frmEditor &activeDocument(const Workspace &workspace) {
    frmEditor *window = workspace.active();
    if (!window)
        throw Failure::make(Err::NoObject,
                            QCoreApplication::translate("Failure", "no document is active"));
    return *window;
}

void chooseFileInto(AppContext &context, const QString &procedure, const FileChoice &choice,
                    QLineEdit *box) {
    runProcedure(context.services, procedure, [&](Procedure &p) {
        p.step([&] {
            CommonDialog &dialog = context.dlgCommon;
            dialog.prepare(choice.title, choice.filter, choice.folder);
            dialog.ShowOpen();
            // The box receives whatever FileName holds after ShowOpen returns.
            box->setText(dialog.FileName);
        });
    });
}

QString pageDialogFolder(AppContext &context, const Workspace &workspace) {
    // Where the pages are, not the program's folder (see CommonDialog::startFolder).
    const frmEditor *page = workspace.active();
    // A new page has no file yet, so it passes an empty name instead of its caption.
    return context.dlgCommon.startFolder(page && !page->IsNew ? page->caption() : QString());
}

QString chosenImage(Workspace &workspace, const frmEditor &document, const QString &text) {
    const QString pageFile = document.IsNew ? QString() : document.caption();
    const QString reference = chosenReference(text, pageFile);
    // A new page has no file to make an absolute path relative to, so the user is given a notice
    // about the reference.
    if (document.IsNew && QDir::isAbsolutePath(text.trimmed()))
        workspace.notify(bareNameNotice(reference));
    return reference;
}
