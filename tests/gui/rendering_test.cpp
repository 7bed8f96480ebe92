// Both windows drawn as a person sees them. The pictures are saved next to the test program
// (form1_start.png, form1_talking.png, form2.png) to be looked at; a few pixels are checked.
#include <QLabel>
#include <QtTest>

#include "core/commands.h"
#include "forced_random.h"
#include "form1.h"
#include "form2.h"
#include "look.h"
#include "wrapping_button.h"

namespace {

QColor at(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

bool hasInk(const QImage& image, const QRect& area, const QColor& ink)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (at(image, x, y) == ink)
                return true;
    return false;
}

}  // namespace

class RenderingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { look::install(); }

    void mainScreenAtStart();
    void mainScreenTalking();
    void mainScreenInOutfits();
    void startScreen();
};

void RenderingTest::mainScreenAtStart()
{
    velune::Params params;
    Form1 form(params);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));  // as it opens: Command1 has the focus
    const QImage image = look::render(&form, "form1_start.png");
    QCOMPARE(image.size(), QSize(559, 416));

    QCOMPARE(at(image, 540, 5), QColor(128, 0, 0));     // the window's dark red
    QCOMPARE(at(image, 400, 80), QColor(255, 128, 0));  // the empty speech label, orange
    QCOMPARE(at(image, 165, 366), QColor(Qt::white));   // END's face
    QVERIFY(at(image, 240, 200) != QColor(128, 0, 0));  // a button covers the background

    // The default picture, unscaled, with its top-left pixel at the box's corner.
    const QImage picture = form.findChild<QLabel*>("Image3")->pixmap().toImage();
    QCOMPARE(at(image, 16, 16), picture.pixelColor(0, 0));
    QCOMPARE(at(image, 215, 328), picture.pixelColor(199, 312));
    QCOMPARE(at(image, 216, 100), QColor(128, 0, 0));  // nothing beyond its right edge
}

void RenderingTest::mainScreenTalking()
{
    velune::Params params;
    velune::testing::ForcedRandom random;
    Form1 form(params, &random);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    random.force(5, 45);
    QTest::mouseClick(form.findChild<kit::WrappingButton*>("Command1"), Qt::LeftButton);
    for (auto* button : form.findChildren<kit::WrappingButton*>())
        button->show();  // every caption in one picture
    const QImage image = look::render(&form, "form1_talking.png");

    QVERIFY(hasInk(image, QRect(232, 16, 297, 30), Qt::black));  // the reply, in black
    QCOMPARE(at(image, 525, 150), QColor(255, 128, 0));
}

// An outfit's picture is what the window shows, drawn over the default look; the track suit,
// the lowest box of all, too, once it is the only box left visible.
void RenderingTest::mainScreenInOutfits()
{
    velune::Params params;
    velune::testing::ForcedRandom random;
    Form1 form(params, &random);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage base = form.findChild<QLabel*>("Image3")->pixmap().toImage();

    for (const char* outfit : {"Command33", "Command18"}) {
        auto* button = form.findChild<kit::WrappingButton*>(outfit);
        button->show();
        random.force(1, velune::commandFor(static_cast<velune::Button>(QByteArray(outfit).mid(7).toInt()))->picks);
        QTest::mouseClick(button, Qt::LeftButton);
        const QImage image = look::render(&form, QStringLiteral("form1_%1.png").arg(outfit));

        const QLabel* top = nullptr;
        for (auto* box : form.findChildren<QLabel*>())
            if (box->objectName().startsWith("Image") && box->isVisible())
                top = box;
        QVERIFY(top);
        const QImage picture = top->pixmap().toImage();
        QVERIFY(!picture.isNull());
        QVERIFY(picture != base);
        int differing = 0;
        for (int y = 0; y < picture.height(); y += 3)
            for (int x = 0; x < picture.width(); x += 3)
                if (picture.pixelColor(x, y) != base.pixelColor(x, y)) {
                    ++differing;
                    QCOMPARE(at(image, 16 + x, 16 + y), picture.pixelColor(x, y));
                }
        QVERIFY(differing > 100);
    }
}

void RenderingTest::startScreen()
{
    Form2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));  // as it opens: the start button has the focus
    const QImage image = look::render(&form, "form2.png");
    QCOMPARE(image.size(), QSize(451, 279));
    QCOMPARE(at(image, 5, 5), QColor(128, 128, 255));        // light blue
    QVERIFY(hasInk(image, QRect(168, 8, 121, 41), Qt::red));  // the title
}

QTEST_MAIN(RenderingTest)
#include "rendering_test.moc"
