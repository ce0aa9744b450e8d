#pragma once

struct AppContext;
class QDialog;
class QWidget;

// Centres a window on the screen when it fits there; its size is not changed.
void gCenterForm(AppContext &context, QWidget *form);

// What every dialog of the program is: modal, a fixed border at the size its contents ask for,
// no minimise or maximise button, centred when it loads.
void makeFixedDialog(QDialog *dialog, AppContext &context);
