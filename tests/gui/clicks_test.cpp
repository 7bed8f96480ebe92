// Clicks on the main window's real buttons, with forced picks: what the speech label, the
// picture stack and the buttons show afterwards.
#include <QLabel>
#include <QtTest>

#include "core/commands.h"
#include "forced_random.h"
#include "form1.h"
#include "look.h"
#include "wrapping_button.h"

using velune::Button;

namespace {

// The order counts: topPicture() returns the first visible name, and several boxes can be visible
// at once. Image3 comes before Image1, so a visible Image3 hides an Image1 left showing. The list
// has to follow the window's own drawing order.
const QStringList stackTopFirst{"Image12", "Image25", "Image21", "Image19", "Image18", "Image17",
                                "Image16", "Image15", "Image14", "Image13", "Image11", "Image10",
                                "Image9",  "Image7",  "Image6",  "Image4",  "Image3",  "Image1"};

struct Before {
    int love, pow, h;
};

}  // namespace
// Lets Before travel through QVariant as a column of test data. The macro specialises a global
// template, so it stands outside the anonymous namespace.
Q_DECLARE_METATYPE(Before)

class ClicksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { look::install(); }
    void init();
    void cleanup() { delete form; }

    void dailyConversation_data();
    void dailyConversation();
    void statusButtonWritesTheStatusLine();
    void conversationCommands_data();
    void conversationCommands();
    void outfitsAnswerThroughTheWidgets();

private:
    kit::WrappingButton* button(const QString& name) const
    {
        return form->findChild<kit::WrappingButton*>(name);
    }
    void click(const QString& name, int pick);
    QString speech() const { return form->findChild<QLabel*>("Label1")->text(); }
    QString topPicture() const;
    QStringList visibleButtons() const;

    // The form works on this very object: tests set values here before a click and read the
    // results from it. The form is deleted in cleanup(), before params and random go.
    velune::Params params;
    velune::testing::ForcedRandom random;
    Form1* form = nullptr;
};

// Qt Test runs this before each test function and each data row, so a row starts with zero
// parameters and a new window. The window must be shown, because isVisible() is false for children
// of a hidden one.
void ClicksTest::init()
{
    params = {};
    form = new Form1(params, &random);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

// Makes a real mouse click whose outcome is fixed beforehand. The number in the widget's name is
// also the Button value, so "Command18" leads to 18 and to that command's definition. A failed
// QVERIFY leaves this helper at once and marks the running test as failed.
void ClicksTest::click(const QString& name, int pick)
{
    const int number = name.mid(int(qstrlen("Command"))).toInt();
    const velune::CommandDef* command = velune::commandFor(static_cast<Button>(number));
    QVERIFY(command);
    // The draw has to be forced for this command's own number of picks: 0.45 is pick 5 of 10 but
    // pick 21 of 45.
    random.force(pick, command->picks);
    kit::WrappingButton* target = button(name);
    // A hidden button can't be clicked by a user, so a test must first reveal it or start with it
    // showing.
    QVERIFY(target->isVisible());
    QTest::mouseClick(target, Qt::LeftButton);
}

// Walks the stack from the top and stops at the first visible box. With none visible it returns an
// empty string, which matches no picture name.
QString ClicksTest::topPicture() const
{
    for (const QString& box : stackTopFirst)
        if (form->findChild<QLabel*>(box)->isVisible())
            return box;
    return {};
}

QStringList ClicksTest::visibleButtons() const
{
    QStringList names;
    for (auto* b : form->findChildren<kit::WrappingButton*>())
        if (b->isVisible())
            names << b->objectName();
    // Sorted as text, Command10 before Command2, so two lists compare equal whatever order the
    // children are found in.
    names.sort();
    return names;
}

void ClicksTest::dailyConversation_data()
{
    QTest::addColumn<int>("pick");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("statusShown");
    QTest::newRow("pick 1") << 1 << 1 << false;
    QTest::newRow("pick 4") << 4 << 4 << false;
    QTest::newRow("pick 5, the hint") << 5 << 5 << true;
    QTest::newRow("pick 6") << 6 << 6 << false;
    QTest::newRow("pick 43") << 43 << 43 << false;
    QTest::newRow("pick 44, the hint") << 44 << 5 << true;
    QTest::newRow("pick 45, the hint") << 45 << 5 << true;
}

void ClicksTest::dailyConversation()
{
    QFETCH(int, pick);
    QFETCH(int, line);
    QFETCH(bool, statusShown);
    const QStringList before = visibleButtons();
    click("Command1", pick);

    const auto& lines = velune::commandFor(Button::Command1)->lines;
    // Lines are numbered from 1 in the table and from 0 in the array.
    QCOMPARE(speech(), QString::fromStdU16String(std::u16string(lines[std::size_t(line - 1)])));
    QCOMPARE(button("Command30")->isVisible(), statusShown);
    QCOMPARE(topPicture(), QStringLiteral("Image3"));
    // Cast so that QCOMPARE gets the same 16-bit type on both sides.
    QCOMPARE(params.love, std::int16_t(1));
    QStringList after = visibleButtons();
    // Command30 was checked above; without it the buttons must be the same as before the click.
    // removeOne() does nothing when it isn't in the list.
    after.removeOne("Command30");
    QCOMPARE(after, before);
}

void ClicksTest::statusButtonWritesTheStatusLine()
{
    // The hint brings up the status button and raises love to 1, the value expected in the line
    // below.
    click("Command1", 5);
    QVERIFY(button("Command30")->isVisible());
    const QStringList before = visibleButtons();
    for (int twice = 0; twice < 2; ++twice) {
        // Clicked directly and not through click(), since the status line depends on no pick.
        QTest::mouseClick(button("Command30"), Qt::LeftButton);
        QCOMPARE(speech(), QStringLiteral("｢オルヴァ　べるね｣現在の状態データー:"
                                          "あなたへの愛情度[ 1]積極性[ 0]好奇心[ 0]　　"));
    }
    QCOMPARE(visibleButtons(), before);
    QCOMPARE(params.love, std::int16_t(1));
    QCOMPARE(topPicture(), QStringLiteral("Image3"));

    // Changed behind the form's back, to show that the button reads the parameters at the moment
    // of the click.
    params.pow = -3;
    QTest::mouseClick(button("Command30"), Qt::LeftButton);
    QVERIFY(speech().contains(QStringLiteral("積極性[-3]")));
}

// "before" is what the parameters hold ahead of the click, and the rules see them after it.
// Command1 adds 1 to love, so 99 and 51 are tried as 100 and 51 and open Command10; with pow at 50
// it stays hidden. "revealed" lists just the buttons that are new.
void ClicksTest::conversationCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("pick");
    QTest::addColumn<Before>("before");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("revealed");

    QTest::newRow("daily conversation reveals Command10")
        << "Command1" << 2 << Before{99, 51, 0} << "Image3" << QStringList{"Command10"};
    QTest::newRow("daily conversation, pow too low")
        << "Command1" << 2 << Before{99, 50, 0} << "Image3" << QStringList{};
    QTest::newRow("tease shows the expression")
        << "Command8" << 3 << Before{0, 0, 0} << "Image4" << QStringList{};
    // The picture can depend on the pick: for Command6 pick 10 shows Image4 and pick 9 doesn't.
    QTest::newRow("joke, pick 10") << "Command6" << 10 << Before{0, 0, 0} << "Image4" << QStringList{};
    QTest::newRow("joke, pick 9") << "Command6" << 9 << Before{0, 0, 0} << "Image3" << QStringList{};
    QTest::newRow("serious talk reveals romance")
        << "Command5" << 1 << Before{19, 0, 7} << "Image3" << QStringList{"Command14"};
    QTest::newRow("serious talk, h not above 5")
        << "Command5" << 1 << Before{19, 0, 6} << "Image3" << QStringList{};
    QTest::newRow("sports reveals two outfits")
        << "Command34" << 7 << Before{13, 29, 0} << "Image3" << QStringList{"Command18", "Command29"};
}

void ClicksTest::conversationCommands()
{
    QFETCH(QString, command);
    QFETCH(int, pick);
    QFETCH(Before, before);
    QFETCH(QString, picture);
    QFETCH(QStringList, revealed);
    params.love = std::int16_t(before.love);
    params.pow = std::int16_t(before.pow);
    params.h = std::int16_t(before.h);
    const QStringList visibleBefore = visibleButtons();

    click(command, pick);

    const velune::CommandDef* def = velune::commandFor(static_cast<Button>(command.mid(7).toInt()));
    // lineFor() turns the pick into a line number counted from 1, which differs from the pick
    // where lines are repeated.
    const auto line = def->lines[std::size_t(velune::lineFor(*def, pick) - 1)];
    QCOMPARE(speech(), QString::fromStdU16String(std::u16string(line)));
    QCOMPARE(topPicture(), picture);
    // The whole set is compared, so a button that opens without being listed fails the row too.
    QStringList expected = visibleBefore + revealed;
    expected.sort();
    QCOMPARE(visibleButtons(), expected);
}

// Sports reveals the track suit, the track suit the cheerleader outfit; each shows its own
// picture, drawn, over every other box, and a conversation brings the default look back.
void ClicksTest::outfitsAnswerThroughTheWidgets()
{
    params = {.love = 13, .pow = 29};
    click("Command34", 1);
    QVERIFY(button("Command18")->isVisible());
    QVERIFY(button("Command29")->isVisible());

    click("Command18", 2);
    QCOMPARE(topPicture(), QStringLiteral("Image1"));
    QVERIFY(!form->findChild<QLabel*>("Image1")->pixmap().isNull());
    QVERIFY(!button("Command4")->isVisible());

    // Command18 changes neither love nor h, so 80 and 150 still stand when its rule for Command4
    // is tried.
    params.love = 80;
    params.h = 150;
    click("Command18", 5);
    QVERIFY(button("Command4")->isVisible());

    click("Command4", 3);
    QCOMPARE(topPicture(), QStringLiteral("Image15"));
    QVERIFY(!form->findChild<QLabel*>("Image15")->pixmap().isNull());
    const velune::CommandDef* cheer = velune::commandFor(Button::Command4);
    // Pick 3 gives the third line, at index 2.
    QCOMPARE(speech(), QString::fromStdU16String(std::u16string(cheer->lines[2])));

    click("Command1", 2);
    QCOMPARE(topPicture(), QStringLiteral("Image3"));
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(ClicksTest)
#include "clicks_test.moc"
