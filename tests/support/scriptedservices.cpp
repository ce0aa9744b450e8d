// SPDX-License-Identifier: GPL-3.0-or-later
#include "scriptedservices.h"

// onMessage runs before an answer is taken, so a test can look at the screen while the box is
// still unanswered; then each box takes the next value from answers, in the order the boxes come.
int ScriptedServices::messageBox(const MessageRequest &request) {
    if (onMessage)
        onMessage(request);
    int answer;
    if (!answers.isEmpty()) {
        answer = answers.dequeue();
    } else {
        unexpected << QStringLiteral("message box '%1': %2").arg(request.title, request.text);
        answer = request.buttons == Buttons::AbortRetryIgnore ? Answer::Ignore
                 : request.buttons == Buttons::OK             ? Answer::OK
                 : request.buttons == Buttons::YesNo          ? Answer::No
                                                              : Answer::Cancel;
    }
    // Every box is recorded, whether it was scripted or not, so titles() and the fixtures'
    // lastMessage() also see the unexpected ones.
    shown.append({request, answer});
    return answer;
}

// Open, save and folder dialogs all take from the one files queue, so a test queues paths in the
// order the dialogs come, whatever their kind; a queued nullopt plays Cancel and is not
// unexpected.
std::optional<QString> ScriptedServices::openFileName(const FileRequest &request) {
    fileRequests << request;
    if (files.isEmpty()) {
        unexpected << QStringLiteral("open dialog");
        return std::nullopt;
    }
    return files.dequeue();
}

std::optional<QString> ScriptedServices::saveFileName(const FileRequest &request) {
    fileRequests << request;
    if (files.isEmpty()) {
        unexpected << QStringLiteral("save dialog");
        return std::nullopt;
    }
    return files.dequeue();
}

std::optional<QString> ScriptedServices::folderName(const FileRequest &request) {
    fileRequests << request;
    if (files.isEmpty()) {
        unexpected << QStringLiteral("folder dialog");
        return std::nullopt;
    }
    return files.dequeue();
}

// The initial colour is not used; the answer comes only from colors.
std::optional<quint32> ScriptedServices::color(quint32) {
    if (colors.isEmpty()) {
        unexpected << QStringLiteral("colour dialog");
        return std::nullopt;
    }
    return colors.dequeue();
}

// With no script, 0 plays a rejected dialog without touching its widgets; otherwise the script
// plays the user and its return value becomes the dialog's result.
int ScriptedServices::runDialog(QDialog &dialog) {
    if (dialogs.isEmpty()) {
        unexpected << QStringLiteral("a dialog");
        return 0; // Rejected
    }
    return dialogs.dequeue()(dialog);
}

// While startFails is set, started records nothing, so it holds only the starts that succeeded.
bool ScriptedServices::startProgram(const QString &program, const QStringList &arguments) {
    if (startFails)
        return false;
    started.append({program, arguments});
    return true;
}

// clipboardWritten tells writing an empty text apart from no write at all.
void ScriptedServices::setClipboardText(const QString &text) {
    clipboard = text;
    clipboardWritten = true;
}

QStringList ScriptedServices::titles() const {
    QStringList list;
    for (const Shown &s : shown)
        list << s.request.title;
    return list;
}
