#pragma once

#include <QObject>

class AppContext;
class FrmEditor;
class MainWindow;

// The document windows of the main window: making them, finding the active one, closing them.
class Documents : public QObject {
    Q_OBJECT
public:
    Documents(AppContext &context, MainWindow *mainWindow);

    // A new, empty, numbered document window, shown and active.
    FrmEditor *FileNew();
    // The active document window, or none.
    FrmEditor *active() const;
    QList<FrmEditor *> windows() const;
    // Closes every document through its close handling; false when one of them refused.
    bool closeAll();

    // Creates the window for document number n, wired to the main window (not yet shown).
    FrmEditor *createWindow(int number);
    void show(FrmEditor *window);

private:
    AppContext &m_context;
    MainWindow *m_main;
};
