// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the program's SVG icon as the PNGs of the icon theme, at build time:
//   tollivane_rendericon picture.svg name folder size...
// writes folder/<size>x<size>/apps/<name>.png for each size.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Renders one SVG into square PNGs, one for each size argument, each written as
// folder/<size>x<size>/apps/<name>.png. Exit code 2 means bad usage or a size that is not a
// positive integer, and 1 means an unreadable SVG or an unwritable file. Sizes are handled left to
// right, and the program stops at the first failure, keeping the PNGs already written.
int main(int argc, char *argv[]) {
    if (argc < 5) {
        std::fputs("usage: tollivane_rendericon picture.svg name folder size...\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "tollivane_rendericon: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QString folder = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        bool ok = false;
        // A size like "48px" or an empty string sets ok to false.
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "tollivane_rendericon: %s is no size\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage's pixels are uninitialised, so they are cleared to keep the icon's
        // transparent parts transparent.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        // Painting must end before the image is saved.
        painter.end();
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        const QString file = apps + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(apps) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "tollivane_rendericon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
