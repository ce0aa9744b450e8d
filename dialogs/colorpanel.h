// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

// A raised panel that works as a button and shows a colour: pressed, it looks inset until the
// mouse button is let go; a click (or Space or Enter while it has the focus) emits clicked.
// Besides the colour it shows it carries a tag, the text that is written for that colour.
class ColorPanel : public QFrame {
    Q_OBJECT
public:
    explicit ColorPanel(const QString &name, QWidget *parent = nullptr);

    quint32 shownColor() const { return m_shown; } // 0x00BBGGRR
    void setShownColor(quint32 color);
    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    quint32 m_shown = 0;
    QString m_tag;
};
