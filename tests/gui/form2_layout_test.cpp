// The start screen against its layout: window, controls, drawing order and focus.
#include <QLabel>
#include <QtTest>

#include "form2.h"
#include "look.h"
#include "wrapping_button.h"

using look::twips;

namespace {
// Used for a text or face colour that the layout leaves open; controls() recognises it by
// isValid().
const QColor platform;  // invalid: the platform's own colour

// The lowest byte is red: 0x0000FF is pure red, and the window's 0xFF8080 is red 128, green 128,
// blue 255, a light blue.
QColor vb(unsigned bbggrr)  // the layout's &H00BBGGRR&
{
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}
}  // namespace

class Form2LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { look::install(); }
    // Made afresh for each test and data row, and left unshown except in focusOnOpen().
    void init() { form = new Form2; }
    void cleanup() { delete form; }

    void window();
    void controls_data();
    void controls();
    void textsKeepToTheirRoles();
    void drawingOrder();
    void focusOnOpen();

private:
    Form2* form = nullptr;
};

void Form2LayoutTest::window()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("START"));
    QCOMPARE(form->geometry(), QRect(45, 50, 451, 279));
    // Equal limits fix the window's size.
    QCOMPARE(form->minimumSize(), QSize(451, 279));
    QCOMPARE(form->maximumSize(), QSize(451, 279));
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(form->palette().color(QPalette::Window), vb(0xFF8080));
    // Unlike the main window, this one sets no icon.
    QVERIFY(form->windowIcon().isNull());
    QCOMPARE(form->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    QCOMPARE(form->font().pixelSize(), 12);
}

// The row's name is the object name controls() looks up. Places are in twips, 15 to a pixel, so
// Command1 at 1320, 3000 with 4215 by 375 is at 88, 200 with 281 by 25 pixels. Every control here
// is visible, upright and of normal weight, so those have no columns.
void Form2LayoutTest::controls_data()
{
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");  // empty: the program's own text, checked elsewhere
    QTest::addColumn<QColor>("text");
    QTest::addColumn<int>("pixels");

    QTest::newRow("Label1") << twips(2520, 120, 1815, 615) << "Velune" << vb(0x0000FF) << 32;
    QTest::newRow("Label2") << twips(2280, 600, 2775, 375) << "" << platform << 12;
    QTest::newRow("Label5") << twips(1080, 960, 4575, 255) << "" << vb(0xFFFFFF) << 11;
    QTest::newRow("Label3") << twips(240, 1320, 6135, 495) << "" << vb(0x80FFFF) << 12;
    QTest::newRow("Label4") << twips(240, 2160, 6135, 615)
        << "　コマンドは会話、会話の仕方によって発生する着せかえとあります 。"
           "エンディングはありませんので飽きたらＥＮＤで終わってください。　"
        << platform << 12;
    QTest::newRow("Command1") << twips(1320, 3000, 4215, 375) << "「べるね」をはじめる" << platform << 12;
}

void Form2LayoutTest::controls()
{
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(QColor, text);
    QFETCH(int, pixels);

    auto* widget = form->findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), place);
    // Asked relative to the form, because the form itself isn't shown in this test.
    QVERIFY(widget->isVisibleTo(form));
    QCOMPARE(widget->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    QCOMPARE(widget->font().pixelSize(), pixels);
    QVERIFY(!widget->font().bold());
    QVERIFY(!widget->font().italic());

    // The button is finished in this branch; whatever passes it has to be a label.
    if (auto* button = qobject_cast<kit::WrappingButton*>(widget)) {
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->faceColour(), platform);
        // startButton() must hand out this same child, since focusOnOpen() relies on it.
        QCOMPARE(button, form->startButton());
        return;
    }
    auto* label = qobject_cast<QLabel*>(widget);
    QVERIFY(label);
    // An empty caption in the table means "don't compare". The label must still hold more than
    // blanks, which the next check makes sure of.
    if (!caption.isEmpty())
        QCOMPARE(label->text(), caption);
    QVERIFY(!label->text().trimmed().isEmpty());
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    QVERIFY(label->wordWrap());
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // Labels are unfilled, so the window's colour shows behind the text.
    QVERIFY(!label->autoFillBackground());
    // The application's palette for this label supplies the expected colour where the table has
    // none.
    const QColor platformText = QApplication::palette(label).color(QPalette::WindowText);
    QCOMPARE(label->palette().color(QPalette::WindowText), text.isValid() ? text : platformText);
}

// Checks the form of two texts that the table leaves out, not their full wording, so they can be
// reworded within these limits.
void Form2LayoutTest::textsKeepToTheirRoles()
{
    const QString credit = form->findChild<QLabel*>("Label2")->text();
    QVERIFY2(credit.startsWith(QStringLiteral("Ｍｕｒｍｅｌｏｎ")), qPrintable(credit));
    // Four full-width digits in a row; ASCII digits would not match.
    QVERIFY2(credit.contains(QRegularExpression(QStringLiteral("[０-９]{4}"))), qPrintable(credit));

    const QString introduction = form->findChild<QLabel*>("Label3")->text();
    // Two full stops with one at the very end make exactly two sentences.
    QCOMPARE(introduction.count(QChar(u'。')), 2);
    QVERIFY(introduction.endsWith(QChar(u'。')));
    QVERIFY(introduction.contains(QStringLiteral("べるね")));
}

// Children are drawn in list order, the last on top, so a larger index means further up. The
// points at the end check the same at two real overlaps. Label1 covers rows 8 to 48 and Label2
// starts at 40, so row 41 is in both.
void Form2LayoutTest::drawingOrder()
{
    const QStringList topFirst{"Command1", "Label5", "Label4", "Label3", "Label2", "Label1"};
    const QObjectList stack = form->children();
    for (qsizetype i = 1; i < topFirst.size(); ++i)
        QVERIFY2(stack.indexOf(form->findChild<QWidget*>(topFirst[i - 1]))
                     > stack.indexOf(form->findChild<QWidget*>(topFirst[i])),
                 qPrintable(topFirst[i - 1] + " is not above " + topFirst[i]));
    // Label2's top lies over Label1, Label5's top edge over Label2's bottom edge.
    QCOMPARE(form->childAt(200, 41)->objectName(), QStringLiteral("Label2"));
    // Row 64 is the last of Label2 and the first of Label5.
    QCOMPARE(form->childAt(200, 64)->objectName(), QStringLiteral("Label5"));
}

void Form2LayoutTest::focusOnOpen()
{
    form->show();
    // Without an active window there is no focus widget to compare.
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(QApplication::focusWidget(), form->startButton());
    // Tab must come back to the button, as the labels don't take the focus.
    QTest::keyClick(form->startButton(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->startButton());  // the only control that takes it
}

// The moc output follows because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(Form2LayoutTest)
#include "form2_layout_test.moc"
