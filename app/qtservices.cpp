// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qtservices.h"

#include "shell/colorvalue.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <cstdlib>

namespace {
// The error report's buttons stand in this order on every desktop. Enter retries; Escape and
// the close box ignore: only a deliberate Abort ends the program, since it ends it at once
// (the changed pages wait for the next start in the recovery folder).
int abortRetryIgnore(QMessageBox &box) {
    QPushButton *abort =
        box.addButton(QCoreApplication::translate("QtServices", "&Abort"), QMessageBox::ActionRole);
    QPushButton *retry =
        box.addButton(QCoreApplication::translate("QtServices", "&Retry"), QMessageBox::ActionRole);
    QPushButton *ignore = box.addButton(QCoreApplication::translate("QtServices", "&Ignore"),
                                        QMessageBox::ActionRole);
    box.setDefaultButton(retry);
    box.setEscapeButton(ignore);
    box.exec();
    if (box.clickedButton() == abort)
        return Answer::Abort;
    return box.clickedButton() == retry ? Answer::Retry : Answer::Ignore;
}

// One table maps request.buttons to standard buttons and back to answer codes, so each button and
// its answer are defined together. The AbortRetryIgnore case reaches this function only if a
// caller passes it here.
int standardAnswer(QMessageBox &box, const MessageRequest &request) {
    struct Choice {
        QMessageBox::StandardButton button;
        int answer;
    };
    QList<Choice> choices;
    switch (request.buttons) {
    case Buttons::AbortRetryIgnore: // shown by abortRetryIgnore
    case Buttons::OK:
        choices = {{QMessageBox::Ok, Answer::OK}};
        break;
    case Buttons::OKCancel:
        choices = {{QMessageBox::Ok, Answer::OK}, {QMessageBox::Cancel, Answer::Cancel}};
        break;
    case Buttons::YesNoCancel:
        choices = {{QMessageBox::Yes, Answer::Yes},
                   {QMessageBox::No, Answer::No},
                   {QMessageBox::Cancel, Answer::Cancel}};
        break;
    case Buttons::YesNo:
        choices = {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const Choice &c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);
    box.setDefaultButton(choices.first().button); // the first button is the default
    box.exec();
    // standardButton gives NoButton when the box was closed without a button, and NoButton matches
    // none of the choices.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const Choice &c : choices)
        if (c.button == clicked)
            return c.answer;
    // Closed without a button: the safest answer of the set.
    return request.buttons == Buttons::OK      ? Answer::OK
           : request.buttons == Buttons::YesNo ? Answer::No
                                               : Answer::Cancel;
}
} // namespace

int QtServices::messageBox(const MessageRequest &request) {
    // The active window is the parent, so the box is modal over it. An empty title falls back to
    // the program name.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title.isEmpty() ? QStringLiteral("Tollivane") : request.title);
    box.setText(request.text);
    // Plain text, so request text containing tags is shown as written and not read as rich text.
    box.setTextFormat(Qt::PlainText);
    switch (request.icon) {
    case BoxIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case BoxIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case BoxIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case BoxIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    // The arrow while the box waits for an answer, whatever the procedure behind it shows.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = request.buttons == Buttons::AbortRetryIgnore ? abortRetryIgnore(box)
                                                                    : standardAnswer(box, request);
    // One push and one pop, so the override-cursor stack is left as it was found.
    QApplication::restoreOverrideCursor();
    return answer;
}

namespace {
std::optional<QString> runFileDialog(const FileRequest &request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.folder);
    dialog.setAcceptMode(mode);
    // Open accepts only an existing file; save accepts any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // Save asks before overwriting unless the request turns that off.
    if (mode == QFileDialog::AcceptSave && !request.confirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.nameFilters.isEmpty()) {
        dialog.setNameFilters(request.nameFilters);
        // selectedFilter is a position in nameFilters.
        dialog.selectNameFilter(request.nameFilters.value(request.selectedFilter));
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    // Cancel or an empty selection gives nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}
} // namespace

std::optional<QString> QtServices::openFileName(const FileRequest &request) {
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtServices::saveFileName(const FileRequest &request) {
    return runFileDialog(request, QFileDialog::AcceptSave);
}

std::optional<QString> QtServices::folderName(const FileRequest &request) {
    // Only title and folder of the request are used; the dialog lists folders only.
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<quint32> QtServices::color(quint32 initial) {
    // initial is a packed colour value converted by colorFromValue. Cancelling gives an invalid
    // colour, which becomes nullopt.
    const QColor chosen =
        QColorDialog::getColor(colorFromValue(initial), QApplication::activeWindow());
    if (!chosen.isValid())
        return std::nullopt;
    return valueFromColor(chosen);
}

int QtServices::runDialog(QDialog &dialog) {
    // The arrow while the dialog waits for the user, whatever the procedure behind it shows.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = dialog.exec();
    QApplication::restoreOverrideCursor();
    return result;
}

Pointer QtServices::pointer() const {
    // Reads only the top override cursor: none means Default, a wait cursor means Busy, and any
    // other shape means Arrow.
    const QCursor *cursor = QApplication::overrideCursor();
    if (!cursor)
        return Pointer::Default;
    return cursor->shape() == Qt::WaitCursor ? Pointer::Busy : Pointer::Arrow;
}

void QtServices::setPointer(Pointer pointer) {
    // Default pops the whole override stack. Busy and Arrow replace the top entry when there is
    // one, so repeated calls leave a single entry.
    if (pointer == Pointer::Default) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        return;
    }
    const QCursor cursor(pointer == Pointer::Busy ? Qt::WaitCursor : Qt::ArrowCursor);
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(cursor);
    else
        QApplication::setOverrideCursor(cursor);
}

void QtServices::processEvents() {
    // Paint and window events run; clicks and keys wait, so no command starts inside another.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtServices::setClipboardText(const QString &text) {
    QApplication::clipboard()->setText(text);
}

QString QtServices::clipboardText() {
    return QApplication::clipboard()->text();
}

bool QtServices::startProgram(const QString &program, const QStringList &arguments) {
    // startDetached runs the program independently of this one and returns false if it cannot be
    // started.
    return QProcess::startDetached(program, arguments);
}

bool QtServices::openUrl(const QUrl &url) {
    return QDesktopServices::openUrl(url);
}

void QtServices::endProgram() {
    // At once: no document is asked to save and no settings are written.
    std::_Exit(EXIT_FAILURE);
}
