#pragma once

#include "core/shell/services.h"

#include <QList>
#include <QQueue>
#include <functional>

// The user, scripted: each modal question takes the next prepared answer, and everything
// shown is recorded so that tests can read it back. A question without a prepared answer is
// recorded in unexpected and answered with the most harmless choice.
class ScriptedServices : public Services {
public:
    struct Shown {
        MessageRequest request;
        int answer;
    };

    QQueue<int> answers;                   // message boxes
    QQueue<std::optional<QString>> files;  // open and save dialogs; nullopt = Cancel
    QQueue<std::optional<quint32>> colors; // colour dialogs; nullopt = Cancel
    QList<Shown> shown;
    QList<FileRequest> fileRequests;
    QStringList unexpected;
    QString clipboard;
    bool clipboardWritten = false;
    bool ended = false;
    int eventRuns = 0;
    Pointer current = Pointer::Default;
    // Runs when a message box is shown, before it is answered (to look at the screen).
    std::function<void(const MessageRequest &)> onMessage;

    int messageBox(const MessageRequest &request) override;
    std::optional<QString> openFileName(const FileRequest &request) override;
    std::optional<QString> saveFileName(const FileRequest &request) override;
    std::optional<quint32> color(quint32 initial) override;
    Pointer pointer() const override { return current; }
    void setPointer(Pointer pointer) override { current = pointer; }
    void processEvents() override { ++eventRuns; }
    void setClipboardText(const QString &text) override;
    QString clipboardText() override { return clipboard; }
    void endProgram() override { ended = true; }

    // Titles of the message boxes shown so far.
    QStringList titles() const;
};
