#pragma once

#include <QObject>

struct AppContext;
class Commands;
class Documents;
class QPushButton;

// Tools > Test Page and the Test button: the active page, saved as needed, opened in the
// user's web browser.
class TestPage : public QObject {
    Q_OBJECT
public:
    TestPage(AppContext &context, Documents &documents, Commands &commands, QPushButton *cmdTest,
             QObject *parent = nullptr);

    void gTestPage();

private:
    AppContext &m_context;
    Documents &m_documents;
};
