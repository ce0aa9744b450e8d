// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/inkicon.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace {

class InkIconEngine : public QIconEngine {
public:
    explicit InkIconEngine(const QString &file) : m_file(file) {
        QFile svg(file);
        if (svg.open(QIODevice::ReadOnly))
            m_svg = QString::fromUtf8(svg.readAll());
    }

    QIconEngine *clone() const override { return new InkIconEngine(*this); }
    QString key() const override { return QStringLiteral("InkIconEngine"); }
    bool isNull() override { return m_svg.isEmpty(); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const QColor ink = inkFor(QApplication::palette());
        const QString key = QStringLiteral("%1x%2@%3:%4:%5")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(scale)
                                .arg(int(mode))
                                .arg(ink.name());
        if (const auto found = m_cache.constFind(key); found != m_cache.cend())
            return *found;
        QString svg = m_svg;
        svg.replace(InkColor.name(), ink.name(), Qt::CaseInsensitive);
        QSvgRenderer renderer(svg.toUtf8());
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            if (mode == QIcon::Disabled)
                painter.setOpacity(0.4);
            renderer.render(&painter);
        }
        pixmap.setDevicePixelRatio(scale);
        m_cache.insert(key, pixmap);
        return pixmap;
    }

private:
    QString m_file;
    QString m_svg;
    QHash<QString, QPixmap> m_cache;
};

} // namespace

QColor inkFor(const QPalette &palette) {
    const QColor text = palette.color(QPalette::WindowText);
    const bool dark = palette.color(QPalette::Window).lightnessF() < text.lightnessF();
    return dark ? text : InkColor;
}

QIcon inkIcon(const QString &svgFile) {
    return QIcon(new InkIconEngine(svgFile));
}
