// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/documents/pagefile.h"

#include <QMdiSubWindow>
#include <functional>

class QVBoxLayout;
class PageEditor;

// The changed mark of a document window: read and written like the bool it is, and the window
// hears whenever it turns, so that the title and everyone watching follow it.
class ChangedMark {
public:
    explicit ChangedMark(std::function<void()> turned) : m_turned(std::move(turned)) {}
    ChangedMark(const ChangedMark &) = delete;
    ChangedMark &operator=(const ChangedMark &) = delete;
    ChangedMark &operator=(bool value) {
        if (value != m_value) {
            m_value = value;
            m_turned();
        }
        return *this;
    }
    operator bool() const { return m_value; }

private:
    bool m_value = false;
    std::function<void()> m_turned;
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

    ChangedMark IsDirty{[this] { changedMarkTurned(); }};
    bool IsNew = false;
    // How the page's file is written: its encoding and line ends as they were read.
    PageFormat format;
    // The page's lines as saving writes them, each with its own line break.
    LineSource lines() const;

    // Decides whether a close may go ahead (asking to save a changed page); unset, it may.
    void setCloseRequest(std::function<bool(frmEditor *)> request) {
        m_closeRequest = std::move(request);
    }

signals:
    void dirtyChanged(bool dirty);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void changedMarkTurned();
    void showTitle();

    PageEditor *m_editor;
    QVBoxLayout *m_column;
    int m_number;
    QString m_caption;
    std::function<bool(frmEditor *)> m_closeRequest;
};
