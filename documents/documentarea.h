#pragma once

#include <QMdiArea>
#include <QPixmap>

struct AppContext;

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

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void repaintBackground();
    QColor m_color = Qt::black;
    QPixmap m_picture;
};
