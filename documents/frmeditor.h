// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/documents/pagefile.h"

#include <QMdiSubWindow>
#include <functional>

class QVBoxLayout;
class PageEditor;

// The changed mark of a document window: read and written like the bool it is. It follows the
// editor's document, so that undoing and redoing back to the text last read or saved clears
// it; the window hears whenever it turns, so that the title and everyone watching follow it.
class ChangedMark {
public:
    explicit ChangedMark(std::function<void(bool)> written) : m_written(std::move(written)) {}
    ChangedMark(const ChangedMark &) = delete;
    ChangedMark &operator=(const ChangedMark &) = delete;
    // Written by the program: false, the text is what the file holds now (read or saved);
    // true, the page differs from its file whatever is undone (the file went away, a page
    // restored after a crash).
    ChangedMark &operator=(bool value) {
        m_written(value);
        return *this;
    }
    operator bool() const { return m_value; }

private:
    friend class frmEditor;
    bool m_value = false;
    std::function<void(bool)> m_written;
};

// A document window: one editor, its caption (the document's identity: "Tollivane:n" for a
// new page, the full path once it has a file), its number as tag, and its two flags. Add-ons
// (a find bar, say) take their place below the editor through addBar.
class frmEditor : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit frmEditor(int number, QWidget *parent = nullptr);

    PageEditor *txtEditor() const { return m_editor; }
    QString tag() const { return QString::number(m_number); }
    QString caption() const { return m_caption; }
    // The title bar shows the caption as it stands (a "[*]" in a path is not taken for the
    // title's changed-mark placeholder), followed by "*" while the page has unsaved changes.
    void setCaption(const QString &caption);

    // Puts bar below the editor, across the window's width; the window owns it.
    void addBar(QWidget *bar);

    ChangedMark IsDirty{[this](bool changed) { markWritten(changed); }};
    bool IsNew = false;
    // How the page's file is written: its encoding and line ends as they were read.
    PageFormat format;
    // Every line of the page, each with its own line break (the last one with the page's own):
    // the text whole, for a copy that keeps it as it is.
    LineSource lines() const;
    // The lines as the page's file holds them: the text followed by one line break only when
    // it does not end with one already, so that saving an opened page gives back its bytes.
    LineSource fileLines() const;

    // Decides whether a close may go ahead (asking to save a changed page); unset, it may.
    void setCloseRequest(std::function<bool(frmEditor *)> request) {
        m_closeRequest = std::move(request);
    }

signals:
    void dirtyChanged(bool dirty);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void markWritten(bool changed);
    void followDocument(bool changed);
    void showTitle();

    PageEditor *m_editor;
    QVBoxLayout *m_column;
    int m_number;
    QString m_caption;
    std::function<bool(frmEditor *)> m_closeRequest;
};
