// The Windows icon file written by the bake tool, read field by field, and its pixels
// compared with the PNG icon that Qt and the desktop use.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>
#include <QtTest>

namespace {

QByteArray readBaked(const QString &name)
{
    QFile file(QString(VELUNE_BAKED_DIR) + "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint16 u16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

} // namespace

class IconFileTest : public QObject {
    Q_OBJECT
private slots:
    void headersDescribeOne16ColourImage()
    {
        const QByteArray ico = readBaked("velune.ico");
        QVERIFY(ico.size() > 22 + 40);
        QCOMPARE(u16(ico, 0), quint16(0));
        QCOMPARE(u16(ico, 2), quint16(1)); // an icon, not a cursor
        QCOMPARE(u16(ico, 4), quint16(1)); // one image
        QCOMPARE(uchar(ico[6]), uchar(32));
        QCOMPARE(uchar(ico[7]), uchar(32));
        QCOMPARE(uchar(ico[8]), uchar(16));
        QCOMPARE(u16(ico, 10), quint16(1));
        QCOMPARE(u16(ico, 12), quint16(4));
        const quint32 bytes = u32(ico, 14), at = u32(ico, 18);
        QCOMPARE(quint32(ico.size()), at + bytes);

        QCOMPARE(u32(ico, at), quint32(40));       // BITMAPINFOHEADER
        QCOMPARE(u32(ico, at + 4), quint32(32));
        QCOMPARE(u32(ico, at + 8), quint32(64));   // the colour bitmap and the mask
        QCOMPARE(u16(ico, at + 12), quint16(1));
        QCOMPARE(u16(ico, at + 14), quint16(4));
        QCOMPARE(u32(ico, at + 16), quint32(0));
        // Palette, 32 rows of 16 bytes of colour, 32 rows of 4 bytes of mask.
        QCOMPARE(bytes, quint32(40 + 16 * 4 + 32 * 16 + 32 * 4));
    }

    // Decodes the colour bitmap and the mask by hand: every pixel matches the PNG icon, and
    // the mask is set exactly where the PNG is transparent.
    void pixelsMatchThePngIcon()
    {
        const QByteArray ico = readBaked("velune.ico");
        const QImage png = QImage(":/icon/velune.png").convertToFormat(QImage::Format_ARGB32);
        QVERIFY(ico.size() > 22 && !png.isNull());
        const int header = int(u32(ico, 18));
        const int palette = header + 40, colour = palette + 64, mask = colour + 32 * 16;
        for (int y = 0; y < 32; ++y) {
            const int row = 31 - y; // bottom-up
            for (int x = 0; x < 32; ++x) {
                const bool clear = uchar(ico[mask + row * 4 + x / 8]) & (0x80 >> (x % 8));
                const QRgb want = png.pixel(x, y);
                QCOMPARE(clear, qAlpha(want) == 0);
                if (clear) continue;
                const uchar pair = uchar(ico[colour + row * 16 + x / 2]);
                const int index = x % 2 == 0 ? pair >> 4 : pair & 15;
                const int p = palette + index * 4;
                const QRgb got = qRgb(uchar(ico[p + 2]), uchar(ico[p + 1]), uchar(ico[p]));
                QCOMPARE(got, want);
            }
        }
    }

    // Another reader agrees: Qt's own icon plugin sees the same picture.
    void qtReadsTheIconFile()
    {
        if (!QImageReader::supportedImageFormats().contains("ico")) QSKIP("Qt has no ico plugin here");
        const QImage ico(QString(VELUNE_BAKED_DIR) + "/velune.ico");
        const QImage png = QImage(":/icon/velune.png").convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(ico.size(), QSize(32, 32));
        QCOMPARE(ico.convertToFormat(QImage::Format_ARGB32), png);
    }
};

QTEST_MAIN(IconFileTest)
#include "icon_file_test.moc"
