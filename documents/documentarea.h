// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMdiArea>
#include <QPixmap>
#include <functional>

struct AppContext;
class QMimeData;

// The main window's client area, where the document windows live: the background colour with
// a picture centred on it.
class DocumentArea : public QMdiArea {
    Q_OBJECT
public:
    explicit DocumentArea(QWidget *parent = nullptr);

    void setBackColor(const QColor &color);
    QColor backColor() const { return m_color; }
    void setPicture(const QPixmap &picture);
    bool hasPicture() const { return !m_picture.isNull(); }

    // Applies the background settings: the colour, and the built-in picture, the user's
    // picture or none.
    void SetPreference(AppContext &context);

    // Drops on the empty area (not on a document window) that the test accepts are taken as
    // copies and reported by itemDropped.
    void setDropTest(std::function<bool(const QMimeData *)> test);

signals:
    void itemDropped(const QMimeData *data);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void repaintBackground();
    bool takeDrop(QDropEvent *event) const;
    QColor m_color = Qt::black;
    QPixmap m_picture;
    std::function<bool(const QMimeData *)> m_takesDrop;
};
