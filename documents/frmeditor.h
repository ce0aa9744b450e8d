#pragma once

#include "core/documents/pagefile.h"

#include <QMdiSubWindow>
#include <functional>

class QVBoxLayout;
class TxtEditor;

// A document window: one editor, its caption (the document's identity: "Tollivane:n" for a
// new page, the full path once it has a file), its number as tag, and its two flags. Add-ons
// (a find bar, say) take their place below the editor through addBar.
class FrmEditor : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit FrmEditor(int number, QWidget *parent = nullptr);

    TxtEditor *txtEditor() const { return m_editor; }
    QString tag() const { return QString::number(m_number); }
    QString caption() const { return m_caption; }
    // The title bar shows the caption as it stands: a "[*]" in a path is not taken for the
    // title's changed-mark placeholder.
    void setCaption(const QString &caption);

    // Puts bar below the editor, across the window's width; the window owns it.
    void addBar(QWidget *bar);

    bool IsDirty = false;
    bool IsNew = false;
    // How the page's file is written: its encoding and line ends as they were read.
    PageFormat format;
    // The page's lines as saving writes them, each with its own line break.
    LineSource lines() const;

    // Decides whether a close may go ahead (asking to save a changed page); unset, it may.
    void setCloseRequest(std::function<bool(FrmEditor *)> request) {
        m_closeRequest = std::move(request);
    }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TxtEditor *m_editor;
    QVBoxLayout *m_column;
    int m_number;
    QString m_caption;
    std::function<bool(FrmEditor *)> m_closeRequest;
};
