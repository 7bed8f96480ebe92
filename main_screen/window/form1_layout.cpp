/*
 * Holds the main window's geometry, Tab order and names as tables, with small functions to read
 * them. The window creates its buttons from one table and links them for the Tab key by another.
 * Both tables must list each of the 34 buttons once, because the window looks up all of them by
 * slot.
 */
#include "form1_layout.h"

#include <array>

#include "layout.h"

namespace form1 {
using velune::Box;
using velune::Button;
using enum velune::Button;

namespace {

// Cells are 15 twips larger than the grid's steps of 1080 across and 360 down, so neighbours
// overlap by a thin edge: a cell at x 4560 ends at 5655 and the next begins at 5640.
constexpr int cellWidth = 1095;
constexpr int wideCellWidth = 1335;
constexpr int rowHeight = 375;

constexpr ButtonPlace cell(Button button, int x, int y, int width = cellWidth)
{
    return {button, kit::twipsRect(x, y, width, rowHeight)};
}

// A wide cell ends at 5640 + 1335 = 6975, past the status button's left edge at 6960. Reordering
// entries changes which button is drawn on top.
const std::array<ButtonPlace, 34> places{{
    // Conversation grid; its top-left cell holds the heading Label4.
    cell(Command1, 4560, 2400), cell(Command7, 5640, 2400), cell(Command9, 6720, 2400),
    cell(Command34, 3480, 2760), cell(Command16, 4560, 2760), cell(Command21, 5640, 2760),
    cell(Command27, 6720, 2760),
    cell(Command32, 3480, 3120), cell(Command11, 4560, 3120), cell(Command6, 5640, 3120),
    cell(Command5, 6720, 3120),
    cell(Command31, 3480, 3480), cell(Command13, 4560, 3480), cell(Command8, 5640, 3480),
    cell(Command14, 6720, 3480),
    // Outfit grid, under the heading Label6.
    cell(Command26, 4560, 4080), cell(Command18, 5640, 4080), cell(Command33, 6720, 4080),
    cell(Command29, 4560, 4440), cell(Command22, 5640, 4440), cell(Command19, 6720, 4440),
    cell(Command10, 3480, 4800), cell(Command12, 4560, 4800), cell(Command23, 5640, 4800),
    cell(Command20, 6720, 4800),
    cell(Command15, 3480, 5160), cell(Command28, 4560, 5160), cell(Command4, 5640, 5160, wideCellWidth),
    cell(Command17, 3480, 5520), cell(Command25, 4560, 5520), cell(Command24, 5640, 5520, wideCellWidth),
    // Under the picture. The status button comes last: the right edges of Command4 and
    // Command24 reach under it.
    {Command3, kit::twipsRect(2400, 5040, 975, 375)},
    {Command2, kit::twipsRect(2400, 5400, 975, 735)},
    {Command30, kit::twipsRect(6960, 5160, 855, 735)},
}};

// Not in numeric order: Command12 follows Command33, and several conversation buttons come at the
// end.
constexpr std::array<Button, 34> tabs{
    Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8,
    Command9, Command10, Command11, Command13, Command14, Command15, Command17, Command18,
    Command19, Command20, Command22, Command23, Command24, Command25, Command26, Command28,
    Command29, Command30, Command33, Command12, Command16, Command21, Command27, Command31,
    Command32, Command34,
};

// Indexed by depth, so the names must stand in the order of the Box enum; a change there has to be
// repeated here.
constexpr std::array<const char*, velune::boxCount> boxNames{
    "Image12", "Image25", "Image21", "Image19", "Image18", "Image17", "Image16", "Image15",
    "Image14", "Image13", "Image11", "Image10", "Image9", "Image7", "Image6", "Image4",
    "Image3", "Image1",
};

}  // namespace

std::span<const ButtonPlace> buttonPlaces()
{
    return places;
}

std::span<const Button> tabOrder()
{
    return tabs;
}

// One rectangle for the whole stack is what lets a higher box cover those below it.
QRect pictureRect()
{
    return kit::twipsRect(240, 240, 3000, 4695);
}

QString objectName(Button button)
{
    return QStringLiteral("Command%1").arg(velune::slot(button));
}

QString objectName(Box box)
{
    return QString::fromLatin1(boxNames[velune::depth(box)]);
}

// Buttons not listed get an empty string.
QString fixedCaption(Button button)
{
    switch (button) {
    case Command2: return QStringLiteral("ＥＮＤ");
    case Command3: return QStringLiteral("説明を聞く");
    case Command30: return QStringLiteral("　べるね　　　ＤＡＴＡ");
    default: return {};
    }
}

}  // namespace form1
