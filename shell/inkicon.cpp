// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/inkicon.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

namespace {

// The relative luminance of a colour, from 0 (black) to 1 (white), as contrast is reckoned
// for legibility.
double luminance(const QColor &c) {
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The colour of c's hue and saturation whose luminance is target: luminance grows with the
// lightness, so halving finds it.
QColor withLuminance(const QColor &c, double target) {
    const float hue = std::max(c.hslHueF(), 0.0f); // a grey has none
    const float saturation = c.hslSaturationF();
    float low = 0.0f, high = 1.0f;
    for (int i = 0; i < 20; ++i) {
        const float mid = (low + high) / 2;
        if (luminance(QColor::fromHslF(hue, saturation, mid)) < target)
            low = mid;
        else
            high = mid;
    }
    return QColor::fromHslF(hue, saturation, (low + high) / 2);
}

// The picture's text with its ink drawn in ink. On a dark palette (ink not the colour drawn)
// every other colour is mirrored so that the contrast between any two of them stays what it
// was (contrast is the ratio of luminances plus 0.05, so y becomes k / (y + 0.05) - 0.05), with
// k chosen so that the drawn ink lands on the new one's luminance: pale paper turns dark under
// light ink, and letters, holes and marks stay exactly as readable on their fills as on a
// light palette. The ink is the darkest colour of every picture, so nothing is pushed past
// white.
QString inked(const QString &svg, const QColor &ink) {
    if (ink == InkColor)
        return svg;
    const double k = (luminance(ink) + 0.05) * (luminance(InkColor) + 0.05);
    auto mirrored = [k](const QColor &c) {
        return withLuminance(c, std::clamp(k / (luminance(c) + 0.05) - 0.05, 0.0, 1.0));
    };
    static const QRegularExpression colour(QStringLiteral("#[0-9a-fA-F]{6}\\b|#[0-9a-fA-F]{3}\\b"));
    QString result;
    result.reserve(svg.size());
    qsizetype from = 0;
    for (auto it = colour.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(svg).mid(from, match.capturedStart() - from);
        const QColor found(match.captured());
        result += (found == InkColor ? ink : mirrored(found)).name();
        from = match.capturedEnd();
    }
    result += QStringView(svg).mid(from);
    return result;
}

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
        const QString svg = inked(m_svg, ink);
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
