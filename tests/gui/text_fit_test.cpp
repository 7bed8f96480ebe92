// What a person reads: every caption and every reply line is drawn in IPA P Gothic itself
// (no glyph missing, no fallback font) and fits the control that shows it.
#include <QFontInfo>
#include <QLabel>
#include <QRawFont>
#include <QtTest>

#include "core/commands.h"
#include "core/params.h"
#include "core/status_line.h"
#include "form1.h"
#include "form2.h"
#include "layout_label.h"
#include "look.h"
#include "wrapping_button.h"

namespace {

QString text(std::u16string_view s)
{
    return QString::fromStdU16String(std::u16string(s));
}

// The characters of text that the font has no glyph for.
QString missingGlyphs(const QFont& font, const QString& text)
{
    // A QRawFont stands for one physical font, so characters that ordinary drawing would take from
    // a fallback font are reported here.
    const QRawFont raw = QRawFont::fromFont(font);
    QString missing;
    // Going through UCS-4 makes a surrogate pair count as one character instead of two unsupported
    // halves.
    for (char32_t c : text.toUcs4())
        if (!raw.supportsCharacter(c))
            missing += QString::fromUcs4(&c, 1);
    return missing;
}

// The room a text has in a box. IPA P Gothic has no bold face, and the emboldened tops of tall
// glyphs (富, 続, brackets) reach one pixel above the ascent; a caption drawn from the top
// edge loses that row whatever its length, so it is not counted against the text.
QRect room(const QSize& box)
{
    // For a box of 100 x 20 this allows rows -1 to 19 and columns 0 to 99: one spare row at the
    // top, none on the other sides.
    return QRect(0, -1, box.width(), box.height() + 1);
}

// Text that leaves no ink, such as an empty string or blanks, counts as fitting.
bool fits(const QFont& font, const QSize& box, int flags, const QString& text)
{
    const QRect ink = look::inkRect(font, box, flags, text);
    return ink.isNull() || room(box).contains(ink);
}

}  // namespace
// Lets a test data column carry this pointer type, as replyLines_data() needs. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(const velune::CommandDef*)

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void fontsResolveToIpaPGothic_data();
    void fontsResolveToIpaPGothic();
    void captionsHaveTheirGlyphs_data();
    void captionsHaveTheirGlyphs();
    void buttonCaptionsFit_data();
    void buttonCaptionsFit();
    void labelCaptionsFit_data();
    void labelCaptionsFit();
    void replyLines_data();
    void replyLines();
    void statusLineFits_data();
    void statusLineFits();

private:
    QList<QWidget*> controls() const;
    QLabel* speechLabel() const { return form1->findChild<QLabel*>("Label1"); }

    velune::Params params;
    // One pair of forms serves all tests. Qt Test runs initTestCase() before the _data()
    // functions, which already read the forms' controls, and the forms are deleted only after the
    // last test, so the pointers stored in the rows stay valid.
    Form1* form1 = nullptr;
    Form2* form2 = nullptr;
};

void TextFitTest::initTestCase()
{
    // Comes first, so that both forms are built with the layout font and style in place.
    look::install();
    form1 = new Form1(params);
    form2 = new Form2;
}

void TextFitTest::cleanupTestCase()
{
    delete form1;
    delete form2;
}

// Collects the controls that show text: buttons, labels with a caption, and Label1, which is kept
// even when empty because the replies appear there. Labels without text, such as the picture
// boxes, drop out. A direct child that is not a button is read as a QLabel without a check, so a
// control of another kind needs its own case here.
QList<QWidget*> TextFitTest::controls() const
{
    QList<QWidget*> all;
    // The casts give both list elements one type, which the braced list needs.
    for (QWidget* form : {static_cast<QWidget*>(form1), static_cast<QWidget*>(form2)})
        for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (qobject_cast<QAbstractButton*>(w) || !qobject_cast<QLabel*>(w)->text().isEmpty()
                || w->objectName() == "Label1")
                all << w;
    return all;
}

// Gives names such as "Form1.Command3", so that a failing row points to its control.
static QString rowName(QWidget* w)
{
    return w->window()->objectName() + "." + w->objectName();
}

void TextFitTest::fontsResolveToIpaPGothic_data()
{
    QTest::addColumn<QWidget*>("control");
    for (QWidget* w : controls())
        QTest::newRow(qPrintable(rowName(w))) << w;
}

// Looks at the font Qt really picked, not the one requested: QFontInfo reports the match and
// QRawFont the physical font behind it. The size check also requires a font set in pixels, since
// QFont::pixelSize() is -1 for one set in points.
void TextFitTest::fontsResolveToIpaPGothic()
{
    QFETCH(QWidget*, control);
    QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("IPAPGothic"));
    QCOMPARE(QRawFont::fromFont(control->font()).familyName().toLower(), QStringLiteral("ipapgothic"));
    QCOMPARE(QFontInfo(control->font()).pixelSize(), control->font().pixelSize());
}

void TextFitTest::captionsHaveTheirGlyphs_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("caption");
    for (QWidget* w : controls()) {
        const QString caption = qobject_cast<QAbstractButton*>(w)
                                    ? qobject_cast<QAbstractButton*>(w)->text()
                                    : qobject_cast<QLabel*>(w)->text();
        QTest::newRow(qPrintable(rowName(w))) << w->font() << caption;
    }
}

// Comparing with an empty string, rather than testing a flag, makes a failure print the missing
// characters themselves.
void TextFitTest::captionsHaveTheirGlyphs()
{
    QFETCH(QFont, font);
    QFETCH(QString, caption);
    QCOMPARE(missingGlyphs(font, caption), QString());
}

void TextFitTest::buttonCaptionsFit_data()
{
    // The status button's first expected line keeps its leading wide space, because wrappedLines()
    // removes blanks only at the end of a line.
    QTest::addColumn<kit::WrappingButton*>("button");
    QTest::addColumn<QStringList>("lines");
    for (QWidget* w : controls())
        if (auto* b = qobject_cast<kit::WrappingButton*>(w)) {
            // One line each, but for the status button: "べるね" over "ＤＡＴＡ".
            const QStringList lines = b->text() == QStringLiteral("　べるね　　　ＤＡＴＡ")
                                          ? QStringList{"　べるね", "ＤＡＴＡ"}
                                          : QStringList{b->text().trimmed()};
            QTest::newRow(qPrintable(rowName(w))) << b << lines;
        }
}

void TextFitTest::buttonCaptionsFit()
{
    QFETCH(kit::WrappingButton*, button);
    QFETCH(QStringList, lines);
    // This local hides the function room() within the test; fits() still applies that function's
    // one-row allowance to the caption's area.
    const QRect room = button->captionRect();
    QVERIFY(button->rect().contains(room));
    // The wrap is checked apart from the ink: a caption broken at the wrong place could still lie
    // wholly inside its area.
    QCOMPARE(look::wrappedLines(button->font(), room.width(), button->text()), lines);
    QVERIFY(fits(button->font(), room.size(), kit::WrappingButton::captionFlags, button->text()));
}

void TextFitTest::labelCaptionsFit_data()
{
    QTest::addColumn<QLabel*>("label");
    QTest::addColumn<QStringList>("lines");  // empty: however it wraps
    for (QWidget* w : controls())
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // Only the two captions below, which rely on wide spaces to push their second word
            // onto a new line, get an expected wrap. For the others the list stays empty and only
            // the ink is checked.
            QStringList lines;
            if (l->text() == QStringLiteral("会話　　　　　　　　コマンド"))
                lines = QStringList{"会話", "コマンド"};
            if (l->text() == QStringLiteral("着せかえ　　　　　　　コマンド"))
                lines = QStringList{"着せかえ", "コマンド"};
            QTest::newRow(qPrintable(rowName(w))) << l << lines;
        }
}

void TextFitTest::labelCaptionsFit()
{
    QFETCH(QLabel*, label);
    QFETCH(QStringList, lines);
    if (!lines.isEmpty())
        QCOMPARE(look::wrappedLines(label->font(), label->width(), label->text()), lines);
    // Measured here rather than through fits(), so the message can say how far the ink reaches.
    // Both ends are inclusive: in a label 100 wide, the last column that fits is 99.
    const QRect ink = look::inkRect(label->font(), label->size(), kit::labelFlags, label->text());
    QVERIFY2(ink.isNull() || room(label->size()).contains(ink),
             qPrintable(QStringLiteral("ink reaches %1, %2 in a label of %3 x %4")
                            .arg(ink.right()).arg(ink.bottom()).arg(label->width()).arg(label->height())));
}

void TextFitTest::replyLines_data()
{
    QTest::addColumn<const velune::CommandDef*>("command");
    // One row per command, not per line; replyLines() goes through the lines itself and numbers
    // them from 1.
    for (const velune::CommandDef* command : velune::answeringCommands())
        QTest::newRow(qPrintable(QStringLiteral("Command%1 %2")
                                     .arg(int(command->button))
                                     .arg(text(command->caption).trimmed())))
            << command;
}

// Every line of a command in the speech label: all glyphs there, wrapped within its width and
// its height. Lines that fail are listed together, so all of them can be shortened at once.
void TextFitTest::replyLines()
{
    QFETCH(const velune::CommandDef*, command);
    // Without this, a command with no lines would pass with nothing checked.
    QVERIFY(!command->lines.empty());
    const QLabel* speech = speechLabel();
    QStringList faults;
    int number = 0;
    for (std::u16string_view line : command->lines) {
        ++number;
        const QString reply = text(line);
        if (const QString missing = missingGlyphs(speech->font(), reply); !missing.isEmpty())
            faults << QStringLiteral("line %1 has no glyph for %2").arg(number).arg(missing);
        // Runs even when a glyph was missing, so one line can add two faults. The reply is filled
        // in last, so a percent sign in it cannot be taken for a later placeholder.
        if (!fits(speech->font(), speech->size(), kit::labelFlags, reply))
            faults << QStringLiteral("line %1 does not fit (%2 rows): %3")
                          .arg(number)
                          .arg(look::wrappedLines(speech->font(), speech->width(), reply).size())
                          .arg(reply);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
}

// The ends of the 16-bit range give the longest numbers: 32767 has five characters and -32768 has
// six.
void TextFitTest::statusLineFits_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << 0;
    QTest::newRow("widest positive") << 32767;
    QTest::newRow("widest negative") << -32768;
}

void TextFitTest::statusLineFits()
{
    QFETCH(int, value);
    velune::Params extreme;
    // All three values take the extreme together, so the line is tested with each number at its
    // longest.
    extreme.love = extreme.pow = extreme.h = std::int16_t(value);
    const QString line = QString::fromStdU16String(velune::statusLine(extreme));
    const QLabel* speech = speechLabel();
    QCOMPARE(missingGlyphs(speech->font(), line), QString());
    QVERIFY(fits(speech->font(), speech->size(), kit::labelFlags, line));
}

// As the tests read fonts and build widgets, they need the application object that this macro
// creates before it runs the first slot.
QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
