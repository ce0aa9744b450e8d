// SPDX-License-Identifier: GPL-3.0-or-later
// The animated pictures shipped in data/AniGifs: enough of them, each small, and each one
// really animating.
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTest>

class TestAniGifs : public QObject {
    Q_OBJECT
private slots:
    void everyPictureAnimates();
};

// The folder comes from TOLLIVANE_SOURCE_DIR, and at least 12 GIFs must be in it.
void TestAniGifs::everyPictureAnimates() {
    const QDir folder(qEnvironmentVariable("TOLLIVANE_SOURCE_DIR") +
                      QStringLiteral("/data/AniGifs"));
    const QFileInfoList pictures = folder.entryInfoList({QStringLiteral("*.gif")}, QDir::Files);
    QVERIFY2(pictures.size() >= 12, qPrintable(folder.path()));
    for (const QFileInfo &picture : pictures) {
        const QByteArray name = picture.fileName().toUtf8();
        // Each file stays under 8 * 1024 = 8192 bytes, and each picture is at most 32 by 32
        // pixels.
        QVERIFY2(picture.size() < 8 * 1024, name);
        QImageReader reader(picture.filePath());
        QVERIFY2(reader.format() == "gif", name);
        QVERIFY2(reader.size().width() <= 32 && reader.size().height() <= 32, name);
        int frames = 0;
        // Frames are read until read() returns a null image; more than one frame means the picture
        // animates.
        for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
            ++frames;
        QVERIFY2(frames > 1, name);
        // QImageReader reports 0 for a picture that plays once and -1 for one that loops forever.
        QVERIFY2(reader.loopCount() != 0, name); // it goes on animating
    }
}

QTEST_MAIN(TestAniGifs)
#include "tst_anigifs.moc"
