// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QString>
#include <initializer_list>
#include <optional>

struct AppContext;
class frmEditor;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QWidget;
class Workspace;

// Centres a window on the screen when it fits there; its size is not changed.
void gCenterForm(AppContext &context, QWidget *form);

// Whether a dialog's frame offers a close box; one without closes only through its buttons.
enum class CloseBox { Shown, None };

// What every dialog of the program is: modal, a fixed border at the size its contents ask for,
// no minimise or maximise button, centred when it loads.
void makeFixedDialog(QDialog *dialog, AppContext &context, CloseBox closeBox = CloseBox::Shown);

// The parts the page dialogs are built from, each named so that tests find it.

// A caption whose access key gives the keyboard focus to buddy.
QLabel *captionFor(const QString &name, const QString &text, QWidget *buddy);
QPushButton *commandButton(const QString &name, const QString &text);
// A toolbar of one picture button (picture: a resource path) that Tab reaches like any
// control; the button is name + "Button", its action actions().first().
QToolBar *pictureButton(const QString &name, const QString &picture, const QString &accessibleName);
QWidget *buttonOf(const QToolBar *pictureButton);
// Tab goes from each control to the next in this order.
void tabChain(std::initializer_list<QWidget *> controls);
// Gives widget's role a colour value (0x00BBGGRR) in every state, so that a disabled widget
// shows it too.
void setRoleColor(QWidget *widget, QPalette::ColorRole role, quint32 color);

// The active document window. None is a failure, reported by the procedure that asked.
frmEditor &activeDocument(const Workspace &workspace);

// What the shared dialog shows when a dialog's browse button asks for a file: all of it set
// afresh at each use, with no file name.
struct FileChoice {
    QString title;
    QString filter; // "description|pattern;pattern|..."
    QString folder;
};
// Under the procedure convention, named procedure: asks for a file as choice says and puts its
// full path into box. Cancel leaves box as it was.
void chooseFileInto(AppContext &context, const QString &procedure, const FileChoice &choice,
                    QLineEdit *box);
// Where a page dialog's file chooser starts: the folder of the active page, when it has a
// file, else as CommonDialog::startFolder says.
QString pageDialogFolder(AppContext &context, const Workspace &workspace);

// What a page dialog writes for the text of its file box in document (chosenReference). On a
// page never saved, a path is written as its bare name, and the status bar says why.
QString chosenImage(Workspace &workspace, const frmEditor &document, const QString &text);
