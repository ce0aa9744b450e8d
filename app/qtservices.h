// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/shell/services.h"

// The real dialogs, pointer and clipboard of a running program.
class QtServices : public Services {
public:
    // Returns the Answer code of the button the user chose.
    int messageBox(const MessageRequest &request) override;
    // Each file request gives nullopt when the user cancels.
    std::optional<QString> openFileName(const FileRequest &request) override;
    std::optional<QString> saveFileName(const FileRequest &request) override;
    std::optional<QString> folderName(const FileRequest &request) override;
    std::optional<quint32> color(quint32 initial) override;
    // Returns the dialog's exec result.
    int runDialog(QDialog &dialog) override;
    Pointer pointer() const override;
    void setPointer(Pointer pointer) override;
    void processEvents() override;
    void setClipboardText(const QString &text) override;
    QString clipboardText() override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    bool openUrl(const QUrl &url) override;
    // Never returns: the process ends inside the call.
    [[noreturn]] void endProgram() override;
};
