#pragma once
#include <cstddef>
#include <cstdint>

namespace velune {

// The buttons of the main window, by their layout names; the value is the number in the name.
enum class Button : std::uint8_t {
    none = 0,
    Command1 = 1, Command2, Command3, Command4, Command5, Command6, Command7, Command8,
    Command9, Command10, Command11, Command12, Command13, Command14, Command15, Command16,
    Command17, Command18, Command19, Command20, Command21, Command22, Command23, Command24,
    Command25, Command26, Command27, Command28, Command29, Command30, Command31, Command32,
    Command33, Command34,
};
inline constexpr std::size_t buttonSlots = 35;  // index 0 is Button::none
constexpr std::size_t slot(Button b) { return static_cast<std::size_t>(b); }

// The picture boxes, in drawing order: the first lies on top of every other.
enum class Box : std::uint8_t {
    Image12, Image25, Image21, Image19, Image18, Image17, Image16, Image15, Image14,
    Image13, Image11, Image10, Image9, Image7, Image6, Image4, Image3, Image1,
};
inline constexpr std::size_t boxCount = 18;
constexpr std::size_t depth(Box b) { return static_cast<std::size_t>(b); }

enum class Param : std::uint8_t { love, pow, h };

}  // namespace velune
