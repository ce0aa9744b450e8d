// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/documents/encodingchoice.h"

#include <QObject>

struct AppContext;
class Commands;
class Documents;
class frmEditor;
class QMenu;
class QPoint;

// The active page's encoding and line ends chosen by hand: File > Reopen with Encoding reads
// its file again in the one chosen (asking first when the page has changes), Save with
// Encoding and Line Ends change what the next save writes. A choice that would lose or change
// text is refused with a message. Also shown where the status bar names them.
class EncodingCommands : public QObject {
    Q_OBJECT
public:
    EncodingCommands(AppContext &context, Documents &documents, Commands &commands,
                     QObject *parent = nullptr);

    // false when refused (or, for reopening, when the user kept the page as it is).
    bool reopenAs(frmEditor *window, const EncodingChoice &choice);
    bool saveAs(frmEditor *window, const EncodingChoice &choice);
    bool useLineEnd(frmEditor *window, PageFormat::LineEnd end);

    // The choices for the encoding, and the line ends, at a place on the screen.
    void popupEncodingChoices(const QPoint &at);
    void popupLineEndChoices(const QPoint &at);

signals:
    // The active page's format changed.
    void formatChanged();

private:
    void fillEncodings(QMenu *menu, bool reading);
    void fillLineEnds(QMenu *menu);

    AppContext &m_context;
    Documents &m_documents;
    Commands &m_commands;
};
