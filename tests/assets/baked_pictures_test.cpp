// The character pictures as the program gets them: from the resources of velune_assets,
// which this test links without initialising anything itself.

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QtEndian>
#include <QtTest>

namespace {

QStringList pictureNames() { return QString(VELUNE_PICTURES).split(','); }

// Velune's head in the default picture, from the crown to the chin and from one side of
// the hair to the other: an expression may change anything in here and nothing outside.
constexpr QRect faceArea(58, 18, 84, 74);

QString resourcePath(const QString &name) { return ":/pictures/" + name + ".bmp"; }

// The box around every 4 × 4 block whose mean colour differs between a and b by more than
// dithering can explain. The two pictures have palettes and dither patterns of their own,
// so single pixels differ everywhere a little; a change of drawing moves the block means.
QRect changedBlocks(const QImage &a, const QImage &b)
{
    const QImage ra = a.convertToFormat(QImage::Format_RGB32), rb = b.convertToFormat(QImage::Format_RGB32);
    constexpr int block = 4;
    QRect changed;
    for (int by = 0; by < a.height(); by += block) {
        for (int bx = 0; bx < a.width(); bx += block) {
            int sum[2][3] = {};
            for (int y = by; y < qMin(by + block, a.height()); ++y)
                for (int x = bx; x < qMin(bx + block, a.width()); ++x) {
                    const QRgb pa = ra.pixel(x, y), pb = rb.pixel(x, y);
                    sum[0][0] += qRed(pa), sum[0][1] += qGreen(pa), sum[0][2] += qBlue(pa);
                    sum[1][0] += qRed(pb), sum[1][1] += qGreen(pb), sum[1][2] += qBlue(pb);
                }
            for (int c = 0; c < 3; ++c)
                if (qAbs(sum[0][c] - sum[1][c]) > 12 * block * block) {
                    changed |= QRect(bx, by, block, block);
                    break;
                }
        }
    }
    return changed;
}

} // namespace

class BakedPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void pictureLoads_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : pictureNames()) QTest::newRow(qPrintable(name)) << name;
    }

    // Each picture is in the resources at its box's path, 200 × 313 with a 256-colour palette,
    // and loads as a pixmap the way the window shows it.
    void pictureLoads()
    {
        QFETCH(QString, name);
        const QImage image(resourcePath(name));
        QVERIFY2(!image.isNull(), qPrintable(resourcePath(name) + " is missing"));
        QCOMPARE(image.size(), QSize(200, 313));
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QVERIFY(image.colorCount() <= 256);
        QVERIFY(!QPixmap(resourcePath(name)).isNull());
    }

    void bitmapHeaderSaysEightBits_data() { pictureLoads_data(); }

    // The file itself, not just what Qt makes of it: an uncompressed 8-bit BMP with its palette.
    void bitmapHeaderSaysEightBits()
    {
        QFETCH(QString, name);
        QFile file(resourcePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bmp = file.readAll();
        QVERIFY(bmp.size() > 54);
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        const auto *d = reinterpret_cast<const uchar *>(bmp.constData());
        const quint32 pixelsAt = qFromLittleEndian<quint32>(d + 10);
        const quint32 headerSize = qFromLittleEndian<quint32>(d + 14);
        QVERIFY(headerSize >= 40);
        QCOMPARE(qFromLittleEndian<qint32>(d + 18), 200);
        QCOMPARE(qAbs(qFromLittleEndian<qint32>(d + 22)), 313);
        QCOMPARE(qFromLittleEndian<quint16>(d + 28), quint16(8)); // bits a pixel
        QCOMPARE(qFromLittleEndian<quint32>(d + 30), quint32(0)); // no compression
        quint32 colours = qFromLittleEndian<quint32>(d + 46);
        if (colours == 0) colours = 256;
        QCOMPARE(colours, quint32(256));
        QCOMPARE(pixelsAt, 14 + headerSize + colours * 4);
        // Rows of 200 bytes are already a multiple of four.
        QCOMPARE(quint32(bmp.size()), pixelsAt + 200 * 313);
    }

    // The expression picture is the default picture with another face: every change lies in
    // the face, and the face does change.
    void expressionChangesOnlyTheFace()
    {
        const QImage base(resourcePath("Image3")), expression(resourcePath("Image4"));
        QVERIFY(!base.isNull() && !expression.isNull());
        const QRect changed = changedBlocks(base, expression);
        QVERIFY2(!changed.isEmpty(), "Image4 looks the same as Image3");
        const QRect face = faceArea;
        QVERIFY2(face.contains(changed), qPrintable(QString("changes reach (%1,%2)-(%3,%4)")
                                                        .arg(changed.left()).arg(changed.top())
                                                        .arg(changed.right()).arg(changed.bottom())));
        QVERIFY2(changed.width() >= face.width() / 2, "only part of the face changes");
    }

    // The icon for the window frame and the desktop: 32 × 32, 16 colours, a transparent
    // outline around an opaque face.
    void iconLoads()
    {
        const QImage icon(":/icon/velune.png");
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) colours.insert(icon.pixel(x, y));
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size()) + " colours"));
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(icon.pixel(16, 16)), 255);
    }
};

QTEST_MAIN(BakedPicturesTest)
#include "baked_pictures_test.moc"
