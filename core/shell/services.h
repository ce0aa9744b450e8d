// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

class QDialog; // shown through the seam, never used by the core itself

// Message-box answers and button sets, numbered as the program's answers are everywhere.
namespace Answer {
constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace Answer

enum class Buttons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo };
enum class BoxIcon { None, Question, Information, Warning };
enum class Pointer { Default, Arrow, Busy };

struct MessageRequest {
    QString text;
    QString title;
    Buttons buttons = Buttons::OK;
    BoxIcon icon = BoxIcon::None;
};

// What a file dialog is asked to show. The filter is already in the platform's form.
struct FileRequest {
    QString title;
    QStringList nameFilters;
    int selectedFilter = 0;
    QString folder;
    QString fileName;
    bool confirmOverwrite = false;
};

// The one seam between the program's logic and everything modal or global: message boxes,
// file and colour dialogs, the program's own modal dialogs, the pointer, the clipboard,
// letting pending events run, starting other programs and ending the program. Production
// shows the real things; tests script the user's answers.
class Services {
public:
    virtual ~Services() = default;

    virtual int messageBox(const MessageRequest &request) = 0;
    virtual std::optional<QString> openFileName(const FileRequest &request) = 0;
    virtual std::optional<QString> saveFileName(const FileRequest &request) = 0;
    // A folder to work in (request.folder is where the dialog starts; the name filters are
    // not used).
    virtual std::optional<QString> folderName(const FileRequest &request) = 0;
    // Colours are 0x00BBGGRR.
    virtual std::optional<quint32> color(quint32 initial) = 0;
    // Shows one of the program's own dialogs modally and returns its result (QDialog's
    // Accepted or Rejected); in tests a script plays the user on the dialog's real widgets.
    virtual int runDialog(QDialog &dialog) = 0;

    virtual Pointer pointer() const = 0;
    virtual void setPointer(Pointer pointer) = 0;
    virtual void processEvents() = 0;

    virtual void setClipboardText(const QString &text) = 0;
    virtual QString clipboardText() = 0;

    // Starts program with arguments, each passed as it stands (no shell), without waiting for
    // it; false when it could not be started.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    // Opens url in the program the desktop chooses for it (the default web browser for a web
    // page); false when none could be started.
    virtual bool openUrl(const QUrl &url) = 0;

    // Ends the program at once: nothing is saved and no settings are written. Tests record it.
    virtual void endProgram() = 0;

    // Abort in an error report: whatever must be kept first (the copies of the changed pages,
    // offered again at the next start), then the program ends at once.
    void abortProgram() {
        if (m_atAbort)
            m_atAbort();
        endProgram();
    }
    void setAtAbort(std::function<void()> work) { m_atAbort = std::move(work); }

private:
    std::function<void()> m_atAbort;
};
