// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures on a dark palette: the ink they are drawn in, read from the pixels painted.
#include "core/shell/buttontables.h"
#include "shell/inkicon.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QTest>
#include <cmath>

namespace {

QPalette paletteOf(const QColor &window, const QColor &text) {
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white), as the web's
// accessibility rules reckon it.
double contrast(const QColor &a, const QColor &b) {
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool near(const QColor &a, const QColor &b) {
    return qAbs(a.red() - b.red()) < 10 && qAbs(a.green() - b.green()) < 10 &&
           qAbs(a.blue() - b.blue()) < 10;
}

// Whether the pixel at x, y lies inside a patch of one colour: solid, and its neighbours the
// same. Smoothed pixels at the borders of shapes are blends, which no recolouring keeps.
bool flat(const QImage &image, int x, int y) {
    const QRgb here = image.pixel(x, y);
    if (qAlpha(here) < 255)
        return false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!image.rect().contains(x + dx, y + dy) || image.pixel(x + dx, y + dy) != here)
                return false;
    return true;
}

struct Legibility {
    int edges =
        0; // where the picture on a light palette changes clearly from one colour to another
    QStringList lost; // of those, where it no longer does on a dark palette
};

// The inner edges of a picture: two patches of one colour each, a few pixels apart (across
// the smoothed border between), whose colours differ clearly on the light palette: letters on
// their plate, marks on a fill, the holes of a film strip, outlines on a fill. Each must stay
// as clear on the dark palette, not only the outline against the toolbar.
Legibility legibility(const QImage &light, const QImage &dark) {
    Legibility result;
    for (int y = 0; y < light.height(); ++y)
        for (int x = 0; x < light.width(); ++x) {
            if (!flat(light, x, y))
                continue;
            for (const QPoint step : {QPoint(1, 0), QPoint(0, 1)}) {
                for (QPoint next = QPoint(x, y) + step;
                     light.rect().contains(next) && next - QPoint(x, y) != step * 6; next += step) {
                    if (!flat(light, next.x(), next.y()))
                        continue;
                    const QColor a = light.pixelColor(x, y), b = light.pixelColor(next);
                    if (contrast(a, b) >= 3.0) {
                        ++result.edges;
                        const QColor da = dark.pixelColor(x, y), db = dark.pixelColor(next);
                        if (contrast(da, db) < 2.5)
                            result.lost << QStringLiteral("%1 on %2 as %3 on %4")
                                               .arg(a.name(), b.name(), da.name(), db.name());
                    }
                    break;
                }
            }
        }
    return result;
}

// The share of a picture's solid pixels that are drawn in the ink as drawn, as dark as it.
double darkShare(const QIcon &icon) {
    const QImage image = icon.pixmap(QSize(32, 32)).toImage();
    int solid = 0, dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 200)
                continue;
            ++solid;
            if (c.lightnessF() < 0.3)
                ++dark;
        }
    return solid ? double(dark) / solid : 0.0;
}

// Of the pixels that the light picture draws in the ink, the share that the dark picture
// draws in the palette's text colour.
double inkTurnedTo(const QImage &light, const QImage &dark, const QColor &text) {
    int ink = 0, turned = 0;
    for (int y = 0; y < light.height(); ++y)
        for (int x = 0; x < light.width(); ++x) {
            if (light.pixelColor(x, y).alpha() < 250 || !near(light.pixelColor(x, y), InkColor))
                continue;
            ++ink;
            if (near(dark.pixelColor(x, y), text))
                ++turned;
        }
    return ink ? double(turned) / ink : 1.0;
}

} // namespace

class TestInkIcons : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QApplication::setPalette(QPalette()); }
    void inkFollowsThePalette();
    void innerEdgesStayLegible();
};

void TestInkIcons::inkFollowsThePalette() {
    QStringList pictures;
    for (QDirIterator it(QStringLiteral(":/icons"), {QStringLiteral("*.svg")}); it.hasNext();)
        pictures << it.next();
    QVERIFY(pictures.size() > 40);
    const QPalette light = paletteOf(QColor(0xef, 0xef, 0xef), Qt::black);
    const QPalette dark = paletteOf(QColor(0x2d, 0x2d, 0x2d), QColor(0xe0, 0xe0, 0xe0));
    QCOMPARE(inkFor(light), InkColor);
    QCOMPARE(inkFor(dark), QColor(0xe0, 0xe0, 0xe0));

    for (const QString &picture : pictures) {
        const QIcon icon = inkIcon(picture);
        QVERIFY2(!icon.isNull(), qPrintable(picture));
        QApplication::setPalette(light);
        const double onLight = darkShare(icon);
        const QImage lightImage = icon.pixmap(QSize(32, 32)).toImage();
        QApplication::setPalette(dark);
        const double turned =
            inkTurnedTo(lightImage, icon.pixmap(QSize(32, 32)).toImage(), inkFor(dark));
        // Whatever a picture draws in the dark ink, it draws in the palette's text colour on
        // the dark palette; the pictures that are mostly ink (B, I, the paragraph mark, the
        // align buttons) are so on light.
        QVERIFY2(turned > 0.95, qPrintable(QStringLiteral("%1: %2").arg(picture).arg(turned)));
        if (picture.contains(QLatin1String("bold")) || picture.contains(QLatin1String("paragraph")))
            QVERIFY2(onLight > 0.9, qPrintable(QStringLiteral("%1: %2").arg(picture).arg(onLight)));
    }
}

void TestInkIcons::innerEdgesStayLegible() {
    const QPalette light = paletteOf(QColor(0xef, 0xef, 0xef), Qt::black);
    // qt6ct's "darker" scheme with Fusion, and a plain dark one.
    const QPalette darkers[] = {paletteOf(QColor(0x42, 0x42, 0x42), QColor(0xff, 0xff, 0xff)),
                                paletteOf(QColor(0x2d, 0x2d, 0x2d), QColor(0xe0, 0xe0, 0xe0))};
    QStringList illegible;
    QStringList pictures;
    QStringList keys = imageKeys();
    keys << QStringLiteral("palette"); // the toolbars' pictures and the dialogs' colour button
    for (const QString &key : std::as_const(keys))
        pictures << QStringLiteral(":/icons/") +
                        QString(key).replace(QLatin1Char(' '), QLatin1Char('-')) +
                        QStringLiteral(".svg");
    for (const QString &picture : pictures) {
        const QIcon icon = inkIcon(picture);
        QApplication::setPalette(light);
        // Large enough for every stroke to have pixels of its own colour inside it.
        const QImage onLight = icon.pixmap(QSize(96, 96)).toImage();
        for (const QPalette &dark : darkers) {
            QApplication::setPalette(dark);
            const Legibility l = legibility(onLight, icon.pixmap(QSize(96, 96)).toImage());
            // Those with letters or marks on a plate have such edges to keep.
            for (const char *plated : {"embed", "meta-name", "meta-keyword", "keyboard"})
                if (picture.endsWith(QLatin1String(plated) + QLatin1String(".svg")))
                    QVERIFY2(l.edges > 0, qPrintable(picture));
            if (!l.lost.isEmpty())
                illegible << QStringLiteral("%1 on %2: %3 of %4 edges lost, such as %5")
                                 .arg(QFileInfo(picture).fileName(),
                                      dark.color(QPalette::Window).name())
                                 .arg(l.lost.size())
                                 .arg(l.edges)
                                 .arg(l.lost.first());
        }
    }
    QVERIFY2(illegible.isEmpty(), qPrintable(illegible.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestInkIcons)
#include "tst_inkicons.moc"
