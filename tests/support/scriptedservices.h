// SPDX-License-Identifier: GPL-3.0-or-later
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
    QQueue<std::optional<QString>> files;  // open, save and folder dialogs; nullopt = Cancel
    QQueue<std::optional<quint32>> colors; // colour dialogs; nullopt = Cancel
    // The program's own dialogs: each script plays the user on the dialog's widgets (type,
    // click) and returns the dialog's result, usually its result() after a button click.
    QQueue<std::function<int(QDialog &)>> dialogs;
    struct Started {
        QString program;
        QStringList arguments;
    };
    QList<Started> started;  // programs started, in order
    bool startFails = false; // every start fails while set
    QList<QUrl> opened;      // addresses given to the desktop, in order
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
    std::optional<QString> folderName(const FileRequest &request) override;
    std::optional<quint32> color(quint32 initial) override;
    int runDialog(QDialog &dialog) override;
    Pointer pointer() const override { return current; }
    void setPointer(Pointer pointer) override { current = pointer; }
    void processEvents() override { ++eventRuns; }
    void setClipboardText(const QString &text) override;
    QString clipboardText() override { return clipboard; }
    bool startProgram(const QString &program, const QStringList &arguments) override;
    bool openUrl(const QUrl &url) override {
        opened.append(url);
        return true;
    }
    void endProgram() override { ended = true; }

    // Titles of the message boxes shown so far.
    QStringList titles() const;
};
