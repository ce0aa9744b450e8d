// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures on a dark palette: the ink they are drawn in, read from the pixels painted.
#include "shell/inkicon.h"

#include <QApplication>
#include <QDirIterator>
#include <QTest>

namespace {

QPalette paletteOf(const QColor &window, const QColor &text) {
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// The share of a picture's solid pixels that are as dark as the ink as drawn.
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

} // namespace

class TestInkIcons : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QApplication::setPalette(QPalette()); }
    void inkFollowsThePalette();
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
        QApplication::setPalette(dark);
        const double onDark = darkShare(icon);
        // Nothing of a picture stays drawn in dark ink on the dark palette; the pictures
        // that are mostly ink (B, I, the paragraph mark, the align buttons) are so on light.
        QVERIFY2(onDark < 0.05, qPrintable(QStringLiteral("%1: %2").arg(picture).arg(onDark)));
        if (picture.contains(QLatin1String("bold")) || picture.contains(QLatin1String("paragraph")))
            QVERIFY2(onLight > 0.9, qPrintable(QStringLiteral("%1: %2").arg(picture).arg(onLight)));
    }
}

QTEST_MAIN(TestInkIcons)
#include "tst_inkicons.moc"
