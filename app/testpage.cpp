#include "app/testpage.h"

#include "shell/commands.h"

#include <QAction>
#include <QPushButton>

TestPage::TestPage(AppContext &context, Documents &documents, Commands &commands,
                   QPushButton *cmdTest, QObject *parent)
    : QObject(parent), m_context(context), m_documents(documents) {
    setObjectName(QStringLiteral("testPage"));
    connect(commands.mnuTTest, &QAction::triggered, this, &TestPage::gTestPage);
    connect(cmdTest, &QPushButton::clicked, this, &TestPage::gTestPage);
}

void TestPage::gTestPage() {
    // Saving the page and starting the browser on it come with the browser preference.
}
