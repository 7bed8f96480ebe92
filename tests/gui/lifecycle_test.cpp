// How the two windows meet: which one is open after each click, what survives a window being
// closed, and that the program ends when it should.
#include <QLabel>
#include <QtTest>

#include "core/commands.h"
#include "forced_random.h"
#include "form1.h"
#include "form2.h"
#include "look.h"
#include "windows.h"
#include "wrapping_button.h"

namespace {

// Lists the object names of the visible top-level widgets. A window that is hidden but not yet
// deleted is left out, so this tells what a person sees, not what still exists. The names are
// sorted because Qt promises no order for topLevelWidgets().
QStringList openWindows()
{
    QStringList names;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            names << window->objectName();
    names.sort();
    return names;
}

// The button must exist under this name and be visible; otherwise its name becomes the failure
// message. A failed check returns from this helper only, and the calling test carries on.
void click(QWidget* form, const char* button)
{
    auto* target = form->findChild<kit::WrappingButton*>(QString::fromLatin1(button));
    QVERIFY2(target && target->isVisible(), button);
    QTest::mouseClick(target, Qt::LeftButton);
}

QString speech(Form1* form)
{
    return form->findChild<QLabel*>("Label1")->text();
}

// Runs the event loop as the program does, doing `actions` first; returns the loop's exit
// code, or 99 when it did not end within a few seconds.
int runUntilTheEnd(const std::function<void()>& actions)
{
    QTimer watchdog;
    // As a local object the timer dies on return, so it cannot end a later test's loop.
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    // The zero timeout fires only once exec() is running. Called directly, the actions could ask
    // for an exit before there is a loop to end, and that request would be lost.
    QTimer::singleShot(0, actions);
    return QCoreApplication::exec();
}

}  // namespace

// Qt Test calls init() before and cleanup() after each test and each data row, so every case
// starts from a newly started pair of windows and inherits nothing from the one before.
class LifecycleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { look::install(); }
    void init();
    void cleanup();

    void startsOnTheStartScreenAlone();
    void startButtonOpensTheMainScreenAndClosesItself();
    void startButtonKeys_data();
    void startButtonKeys();
    void explanationTwiceGivesOneStartScreen();
    void startButtonBringsBackTheMainScreenUnchanged();
    void mainScreenClosedWithItsFrameComesBackFresh();
    void startButtonKeepsTheProgramRunning();
    void closingTheStartScreenAtStartEnds();
    void endEndsTheProgram_data();
    void endEndsTheProgram();

private:
    void openMainScreen();

    // Declared before windows, which is given a plain pointer to it: members are destroyed in
    // reverse order, so the generator outlives its user.
    std::unique_ptr<velune::testing::ForcedRandom> random;
    std::unique_ptr<Windows> windows;
};

void LifecycleTest::init()
{
    random = std::make_unique<velune::testing::ForcedRandom>();
    windows = std::make_unique<Windows>(random.get());
    windows->start();
}

void LifecycleTest::cleanup()
{
    windows.reset();
    // Outside a running event loop, deleteLater() requests stay queued, so they are delivered by
    // hand here before the check for leftover windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(openWindows().isEmpty());
}

void LifecycleTest::openMainScreen()
{
    QVERIFY(windows->startScreen());
    QTest::mouseClick(windows->startScreen()->startButton(), Qt::LeftButton);
    QVERIFY(windows->mainScreen());
}

void LifecycleTest::startsOnTheStartScreenAlone()
{
    QCOMPARE(openWindows(), QStringList{"Form2"});
    QVERIFY(!windows->mainScreen());
}

void LifecycleTest::startButtonOpensTheMainScreenAndClosesItself()
{
    // A QPointer turns null when its object is destroyed, which lets the test tell a deleted
    // window from a hidden one.
    QPointer<Form2> start = windows->startScreen();
    openMainScreen();
    QCOMPARE(openWindows(), QStringList{"Form1"});
    QVERIFY(!windows->startScreen());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!start);  // unloaded, not just hidden

    Form1* main = windows->mainScreen();
    // The application has a focus widget only while one of its windows is active, so the wait must
    // come before the focus check.
    QVERIFY(QTest::qWaitForWindowActive(main));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
}

void LifecycleTest::startButtonKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
}

void LifecycleTest::startButtonKeys()
{
    QFETCH(Qt::Key, key);
    QVERIFY(QTest::qWaitForWindowActive(windows->startScreen()));
    QTest::keyClick(static_cast<QWidget*>(nullptr), key);  // to whatever has the focus
    QCOMPARE(openWindows(), QStringList{"Form1"});
}

void LifecycleTest::explanationTwiceGivesOneStartScreen()
{
    openMainScreen();
    click(windows->mainScreen(), "Command3");
    QPointer<Form2> first = windows->startScreen();
    QVERIFY(first);
    click(windows->mainScreen(), "Command3");
    QCOMPARE(windows->startScreen(), first.data());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(openWindows(), (QStringList{"Form1", "Form2"}));
    QVERIFY(QTest::qWaitForWindowActive(first));
    QCOMPARE(QApplication::focusWidget(), first->startButton());
}

void LifecycleTest::startButtonBringsBackTheMainScreenUnchanged()
{
    openMainScreen();
    QPointer<Form1> main = windows->mainScreen();
    random->force(5, 45);  // the hint line, which reveals the status button
    click(main, "Command1");
    random->force(1, 9);
    click(main, "Command8");  // the tease: her cross face
    const QString said = speech(main);
    // A copy, not a reference, so the values from before the trip to the start screen stay
    // available for comparison.
    const velune::Params before = windows->params();

    click(main, "Command3");
    QTest::mouseClick(windows->startScreen()->startButton(), Qt::LeftButton);

    // Compares addresses: it has to be the same window object, not a new one that looks alike.
    QCOMPARE(windows->mainScreen(), main.data());
    QCOMPARE(openWindows(), QStringList{"Form1"});
    QCOMPARE(speech(main), said);
    QVERIFY(main->findChild<QWidget*>("Command30")->isVisible());
    QVERIFY(main->findChild<QWidget*>("Image4")->isVisible());
    QCOMPARE(windows->params().love, before.love);
    QCOMPARE(windows->params().pow, before.pow);
    QCOMPARE(windows->params().h, before.h);
    QCOMPARE(windows->params().h, std::int16_t(1));
}

void LifecycleTest::mainScreenClosedWithItsFrameComesBackFresh()
{
    openMainScreen();
    random->force(5, 45);
    click(windows->mainScreen(), "Command1");
    click(windows->mainScreen(), "Command3");
    QPointer<Form1> old = windows->mainScreen();

    old->close();  // the frame's close button
    QCOMPARE(openWindows(), QStringList{"Form2"});
    QVERIFY(!windows->mainScreen());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!old);

    QTest::mouseClick(windows->startScreen()->startButton(), Qt::LeftButton);
    Form1* fresh = windows->mainScreen();
    QVERIFY(fresh);
    QCOMPARE(openWindows(), QStringList{"Form1"});
    QCOMPARE(speech(fresh), QStringLiteral("  "));
    // isVisibleTo() asks about the widget's own hidden state relative to the form, whether or not
    // the form itself is on screen.
    QVERIFY(!fresh->findChild<QWidget*>("Command30")->isVisibleTo(fresh));
    QVERIFY(fresh->findChild<QWidget*>("Image3")->isVisibleTo(fresh));
    QCOMPARE(windows->params().love, std::int16_t(1));  // the parameters are kept
}

// The start screen closes after the main screen has opened, so there is always a window left.
void LifecycleTest::startButtonKeepsTheProgramRunning()
{
    // The lambdas write to this by reference; that works because runUntilTheEnd() returns only
    // after the loop has ended.
    bool mainScreenSeen = false;
    const int code = runUntilTheEnd([&] {
        QTest::mouseClick(windows->startScreen()->startButton(), Qt::LeftButton);
        // The 50 ms leave the loop time to end by itself. If closing the start screen ended it,
        // the code would not be 7 and mainScreenSeen would stay false.
        QTimer::singleShot(50, [&] {
            mainScreenSeen = windows->mainScreen() && windows->mainScreen()->isVisible();
            QCoreApplication::exit(7);
        });
    });
    QCOMPARE(code, 7);  // still running when asked to stop
    QVERIFY(mainScreenSeen);
}

void LifecycleTest::closingTheStartScreenAtStartEnds()
{
    const int code = runUntilTheEnd([this] { windows->startScreen()->close(); });
    QCOMPARE(code, 0);
    QVERIFY(openWindows().isEmpty());
    QVERIFY(!windows->mainScreen());
}

void LifecycleTest::endEndsTheProgram_data()
{
    QTest::addColumn<bool>("startScreenOpen");
    QTest::newRow("main screen alone") << false;
    QTest::newRow("start screen open too") << true;
}

// Both rows expect code 0 and no visible window, so with the start screen open the one click has
// to end that too. A loop that kept running would return 99.
void LifecycleTest::endEndsTheProgram()
{
    QFETCH(bool, startScreenOpen);
    openMainScreen();
    if (startScreenOpen)
        click(windows->mainScreen(), "Command3");
    const int code = runUntilTheEnd([this] { click(windows->mainScreen(), "Command2"); });
    QCOMPARE(code, 0);
    QVERIFY(openWindows().isEmpty());
}

// Creates the application and runs the slots. The moc file is included below because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(LifecycleTest)
#include "lifecycle_test.moc"
