// The main window in its start state, against its layout: every control's place, caption,
// colours and font, the picture stack, the drawing order and the Tab order.
#include <QLabel>
#include <QtTest>

#include "core/params.h"
#include "form1.h"
#include "look.h"
#include "wrapping_button.h"

using look::twips;

namespace {
// As a QColor without a value it fails isValid(), which is how controls() tells "not set" from a
// real colour such as black.
const QColor platform;  // invalid: the platform's own colour

// Ｍ, Ｓ and Ｐ are full-width letters; family() is compared as text, so ASCII letters would not
// match.
const QString mainFamily = QStringLiteral("ＭＳ Ｐゴシック");

// Red is in the lowest byte, the reverse of the usual RGB notation: 0x0080FF gives red 255, green
// 128, blue 0, an orange, and 0x000080 a dark red.
QColor vb(unsigned bbggrr)  // the layout's &H00BBGGRR&
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}
}  // namespace

class Form1LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { look::install(); }
    // A new form for each test and data row, not shown. Tests that need focus or key presses show
    // it themselves; the others read its properties as constructed.
    void init() { form = new Form1(params); }
    void cleanup() { delete form; }

    void window();
    void controls_data();
    void controls();
    void pictureStack();
    void drawingOrder();
    void buttonsCoverWhatTheyOverlap();
    void tabOrder_data();
    void tabOrder();
    void focusOnOpen();

private:
    QWidget* child(const QString& name) const { return form->findChild<QWidget*>(name); }

    velune::Params params;
    Form1* form = nullptr;
};

void Form1LayoutTest::window()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("べるね　メイン"));
    QCOMPARE(form->geometry(), QRect(16, 47, 559, 416));
    // Minimum and maximum are both equal to the size, which keeps the window from being resized.
    QCOMPARE(form->minimumSize(), QSize(559, 416));
    QCOMPARE(form->maximumSize(), QSize(559, 416));
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(form->palette().color(QPalette::Window), vb(0x00000080));
    QVERIFY(!form->windowIcon().isNull());
    // QIcon may return a smaller pixmap than asked for but doesn't enlarge one, so this proves the
    // icon has an image of at least 32 by 32.
    QCOMPARE(form->windowIcon().pixmap(32, 32).size(), QSize(32, 32));
    QCOMPARE(form->font().family(), mainFamily);
    // pixelSize() is -1 for a font set in points, so this also checks that the size is given in
    // pixels and doesn't vary with the screen's resolution.
    QCOMPARE(form->font().pixelSize(), 12);
}

// Each row is named after the widget it describes, and controls() finds the widget by that name.
// Places are in twips, 15 to a pixel: Label1 at 3480, 240 with 4455 by 2055 is at 232, 16 with 297
// by 137 pixels.
void Form1LayoutTest::controls_data()
{
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("text");       // labels: text colour
    QTest::addColumn<QColor>("background"); // Label1's background, a button's face
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("visible");

    // Labels are visible from the start, so that column is fixed at true. A label given no
    // background leaves it at platform and is expected not to fill its own.
    auto label = [](const char* name, QRect place, const QString& caption, QColor text, int pixels,
                    bool bold, bool italic, QColor background = platform) {
        QTest::newRow(name) << place << caption << text << background << pixels << bold << italic << true;
    };
    label("Label1", twips(3480, 240, 4455, 2055), "  ", vb(0x000000), 21, true, false, vb(0x0080FF));
    label("Label4", twips(3480, 2400, 975, 495), "会話　　　　　　　　コマンド", vb(0xFFFFFF), 12, false, false);
    label("Label6", twips(3360, 4080, 1095, 375), "着せかえ　　　　　　　コマンド", vb(0xFFFFC0), 12, false, false);
    label("Label2", twips(360, 5040, 1815, 495), "Ｖｅｌｕｎｅ", vb(0x00C000), 32, false, true);
    label("Label3", twips(120, 5520, 2295, 255), "Murmelon　", vb(0xFF80FF), 12, true, true);
    label("Label7", twips(240, 5760, 2175, 255), "ＺＯＲＥＬ  VERSION", platform, 12, true, false);

    // The usual size is 73 by 25 pixels. Grid columns are 1080 twips apart and rows 360, so
    // neighbours overlap by 15 twips, one pixel. The text column is a filler here, as controls()
    // doesn't read it for buttons.
    auto button = [](const char* name, int x, int y, const QString& caption, bool visible,
                     int width = 1095, int height = 375, QColor face = platform) {
        QTest::newRow(name) << twips(x, y, width, height) << caption << platform << face << 12
                            << false << false << visible;
    };
    // Conversation grid.
    button("Command1", 4560, 2400, "日常会話", true);
    button("Command7", 5640, 2400, "教養", true);
    button("Command9", 6720, 2400, "生物", true);
    button("Command34", 3480, 2760, "スポーツ", true);
    button("Command16", 4560, 2760, "料理", true);
    button("Command21", 5640, 2760, "映画", true);
    button("Command27", 6720, 2760, "旅行", true);
    button("Command32", 3480, 3120, "マニア　", true);
    button("Command11", 4560, 3120, "神話オカルト", true);
    button("Command6", 5640, 3120, "一発ギャグ", true);
    button("Command5", 6720, 3120, "マジな話", true);
    button("Command31", 3480, 3480, "芸能音楽", true);
    button("Command13", 4560, 3480, "ほめる", true);
    button("Command8", 5640, 3480, "からかう", true);
    // The one conversation button that starts hidden.
    button("Command14", 6720, 3480, "恋愛", false);
    // Outfit grid, every button hidden at start.
    button("Command26", 4560, 4080, "浴衣", false);
    button("Command18", 5640, 4080, "ジャージ", false);
    button("Command33", 6720, 4080, "ドレス", false);
    button("Command29", 4560, 4440, "水着", false);
    button("Command22", 5640, 4440, "エプロン", false);
    button("Command19", 6720, 4440, "白衣", false);
    button("Command10", 3480, 4800, "セーラー服", false);
    button("Command12", 4560, 4800, "スーツ", false);
    button("Command23", 5640, 4800, "デート服", false);
    button("Command20", 6720, 4800, "巫女服", false);
    button("Command15", 3480, 5160, "ブレザー", false);
    button("Command28", 4560, 5160, "メイド服", false);
    // At 1335 twips wide it ends at 6975, one pixel past the left edge of Command30 at 6960.
    // Command24 is just as wide and does the same.
    button("Command4", 5640, 5160, "チアガール", false, 1335);
    button("Command17", 3480, 5520, "体操服", false);
    button("Command25", 4560, 5520, "チャイナ服", false);
    button("Command24", 5640, 5520, "ナース服", false, 1335);
    // Under the picture, and the status button.
    button("Command3", 2400, 5040, "説明を聞く", true, 975, 375);
    button("Command2", 2400, 5400, "ＥＮＤ", true, 975, 735, vb(0xFFFFFF));
    button("Command30", 6960, 5160, "　べるね　　　ＤＡＴＡ", false, 855, 735);
}

void Form1LayoutTest::controls()
{
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, visible);

    // The row's name serves as the object name.
    QWidget* widget = child(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), place);
    // isVisible() would be false for everything while the form itself isn't shown; isVisibleTo()
    // says whether the widget would appear along with it.
    QCOMPARE(widget->isVisibleTo(form), visible);
    QCOMPARE(widget->font().family(), mainFamily);
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(widget->font().bold(), bold);
    QCOMPARE(widget->font().italic(), italic);

    // One test serves both kinds of widget: buttons are finished inside this branch, and anything
    // that gets past it must be a label.
    if (auto* button = qobject_cast<kit::WrappingButton*>(widget)) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->faceColour(), background);
        // Buttons take the focus by Tab and by click, and labels below by neither, which keeps
        // labels out of the Tab order.
        QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
        return;
    }
    auto* label = qobject_cast<QLabel*>(widget);
    QVERIFY(label);
    QCOMPARE(label->text(), caption);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(label->frameShape(), QFrame::NoFrame);
    // The colour a label has when nothing sets one, asked of the application so that the test
    // holds on any platform theme.
    const QColor platformText = QApplication::palette(label).color(QPalette::WindowText);
    QCOMPARE(label->palette().color(QPalette::WindowText), text.isValid() ? text : platformText);
    // A label without a background of its own must stay unfilled, so that the window's colour
    // shows through.
    QCOMPARE(label->autoFillBackground(), background.isValid());
    if (background.isValid())
        QCOMPARE(label->palette().color(QPalette::Window), background);
}

void Form1LayoutTest::pictureStack()
{
    const QStringList boxes{"Image12", "Image25", "Image21", "Image19", "Image18", "Image17",
                            "Image16", "Image15", "Image14", "Image13", "Image11", "Image10",
                            "Image9",  "Image7",  "Image6",  "Image4",  "Image3",  "Image1"};
    for (const QString& name : boxes) {
        auto* box = form->findChild<QLabel*>(name);
        QVERIFY2(box, qPrintable(name));
        // 3000 by 4695 twips is 200 by 313 pixels, the size demanded of the pictures below. They
        // are not scaled, so one of another size would be cropped or leave a gap.
        QCOMPARE(box->geometry(), twips(240, 240, 3000, 4695));
        // Image3 is the default picture and the single box open at the start.
        QCOMPARE(box->isVisibleTo(form), name == "Image3");
        QVERIFY(!box->hasScaledContents());
        QCOMPARE(box->frameShape(), QFrame::NoFrame);
        const QPixmap picture = box->pixmap();
        // The conversation pictures must be there from the start. Another box may still be empty,
        // but a picture it does have must fit.
        if (name == "Image3" || name == "Image4")
            QVERIFY2(!picture.isNull(), qPrintable(name));
        if (!picture.isNull())
            QCOMPARE(picture.size(), QSize(200, 313));
    }
}

// Siblings are drawn in the order of their parent's children, the last on top.
void Form1LayoutTest::drawingOrder()
{
    // Image1 is apart from the other boxes: four labels lie between it and Image3, and just Label1
    // is below it.
    const QStringList topFirst{"Label7",  "Image12", "Image25", "Image21", "Image19", "Image18",
                               "Image17", "Image16", "Image15", "Image14", "Image13", "Image11",
                               "Image10", "Image9",  "Image7",  "Image6",  "Image4",  "Image3",
                               "Label6",  "Label4",  "Label3",  "Label2",  "Image1",  "Label1"};
    const QObjectList stack = form->children();
    // A higher index means drawn later, so further up. A name that isn't found gives -1, below
    // every real child.
    auto height = [&](const QString& name) { return stack.indexOf(child(name)); };
    // Comparing neighbours is enough, since the order carries on from pair to pair.
    for (qsizetype i = 1; i < topFirst.size(); ++i)
        QVERIFY2(height(topFirst[i - 1]) > height(topFirst[i]),
                 qPrintable(topFirst[i - 1] + " is not above " + topFirst[i]));

    const auto buttons = form->findChildren<kit::WrappingButton*>();
    QCOMPARE(buttons.size(), 34);
    // Label7 is the topmost of the labels and pictures, so a button above it is above all of them.
    for (auto* button : buttons)
        QVERIFY2(stack.indexOf(button) > height("Label7"), qPrintable(button->objectName()));
    QVERIFY(height("Command30") > height("Command4"));
    QVERIFY(height("Command30") > height("Command24"));
}

// Where controls overlap, a click lands on the one drawn on top.
void Form1LayoutTest::buttonsCoverWhatTheyOverlap()
{
    // childAt() passes over hidden widgets, so everything that could overlap is shown first.
    for (auto* button : form->findChildren<kit::WrappingButton*>())
        button->show();
    for (auto* box : form->findChildren<QLabel*>(QRegularExpression("^Image")))
        box->show();
    struct Spot {
        QPoint at;
        const char* onTop;
    };
    // Points in pixels of the window. Label4 covers rows 160 to 192 and Command34 starts at 184,
    // so 186 lies in both. Column 464 is the last of Command4 and Command24 and the first of
    // Command30.
    const Spot spots[] = {
        {{240, 186}, "Command34"},  // the lower part of Label4
        {{464, 350}, "Command30"},  // the right edge of Command4
        {{464, 380}, "Command30"},  // the right edge of Command24
        {{100, 100}, "Image12"},    // the top of the picture stack
    };
    for (const Spot& spot : spots)
        QCOMPARE(form->childAt(spot.at)->objectName(), QString::fromLatin1(spot.onTop));
    // With the top box hidden, the next one down must be found at the same point.
    child("Image12")->hide();
    QCOMPARE(form->childAt(100, 100)->objectName(), QStringLiteral("Image25"));
}

// Hidden buttons drop out of the Tab order, so the two rows differ. With all 34 shown the order
// isn't by number throughout: Command12 comes after Command33. The start state can't show this,
// because Command12 is hidden there.
void Form1LayoutTest::tabOrder_data()
{
    QTest::addColumn<bool>("everyButtonShown");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("start state") << false
        << QStringList{"Command1",  "Command2",  "Command3",  "Command5",  "Command6",  "Command7",
                       "Command8",  "Command9",  "Command11", "Command13", "Command16", "Command21",
                       "Command27", "Command31", "Command32", "Command34"};
    QTest::newRow("every button shown") << true
        << QStringList{"Command1",  "Command2",  "Command3",  "Command4",  "Command5",  "Command6",
                       "Command7",  "Command8",  "Command9",  "Command10", "Command11", "Command13",
                       "Command14", "Command15", "Command17", "Command18", "Command19", "Command20",
                       "Command22", "Command23", "Command24", "Command25", "Command26", "Command28",
                       "Command29", "Command30", "Command33", "Command12", "Command16", "Command21",
                       "Command27", "Command31", "Command32", "Command34"};
}

void Form1LayoutTest::tabOrder()
{
    QFETCH(bool, everyButtonShown);
    QFETCH(QStringList, order);
    // Shown before the window opens, so that they take part from the first Tab on.
    if (everyButtonShown)
        for (auto* button : form->findChildren<kit::WrappingButton*>())
            button->show();
    form->show();
    // focusWidget() is null until the window is active, and the loop uses it without a check.
    QVERIFY(QTest::qWaitForWindowActive(form));

    QStringList walked;
    // One step more than there are buttons, 17 for the 16 of the start state, to see the focus
    // come round. Each name is noted before Tab is pressed, so the first is the one focused on
    // opening.
    for (qsizetype i = 0; i <= order.size(); ++i) {
        walked << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(walked, order + QStringList{order.first()});  // and round to the start again
}

// No key is pressed here: the focus must be on Command1 just from opening the window.
void Form1LayoutTest::focusOnOpen()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(QApplication::focusWidget(), child("Command1"));
}

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
