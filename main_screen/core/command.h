#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "ids.h"

namespace velune {

// A short fixed-capacity list, written in a definition as a braced list: {a, b, c}.
template <class T, std::size_t Capacity>
class Few {
public:
    constexpr Few() = default;
    constexpr Few(std::initializer_list<T> items)
    {
        if (items.size() > Capacity)
            throw "too many items";  // a compile error in a constant definition
        for (const T& item : items)
            items_[count_++] = item;
    }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + count_; }
    constexpr std::size_t size() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }

private:
    std::array<T, Capacity> items_{};
    std::size_t count_ = 0;
};

// One comparison of a reveal rule: the parameter, after the click's changes, against value.
struct Comparison {
    enum class Op : std::uint8_t { atLeast, above };
    Param param = Param::love;
    Op op = Op::atLeast;
    std::int16_t value = 0;
};

// Makes `show` visible when every comparison holds.
struct RevealRule {
    Few<Comparison, 3> when = {};
    Button show = Button::none;
};

// One parameter change; made only when the pick is at most upToPick.
struct Change {
    Param param = Param::love;
    std::int8_t amount = 0;
    std::uint8_t upToPick = 255;
};

// A second picture shown over the first one for picks from fromPick on.
struct Overlay {
    Box box;
    std::uint8_t fromPick;
};

// Selecting this line also makes a button visible.
struct LineReveal {
    std::uint8_t line;
    Button show;
};

// Everything one answering command is: the frame in frame.h runs any of them.
struct CommandDef {
    Button button = Button::none;
    std::u16string_view caption = {};
    bool visibleAtStart = false;
    std::uint8_t picks = 0;                          // the pick is drawn from 1 to picks
    std::span<const std::u16string_view> lines = {}; // line 1 is lines[0]
    std::span<const std::uint8_t> lineOfPick = {};   // line for pick k at [k - 1]; empty: line k
    Box picture = Box::Image3;
    std::optional<Overlay> overlay = {};
    Few<Change, 8> changes = {};                     // made in this order
    std::optional<Param> floor = {};                 // set back to 0 when 0 or below
    Few<RevealRule, 2> reveals = {};                 // tested in this order
    std::optional<LineReveal> lineReveal = {};
};

// The line number (from 1) that a pick selects.
int lineFor(const CommandDef& command, int pick);

// What is wrong with a definition, or empty when nothing is.
std::string_view checkDefinition(const CommandDef& command);

}  // namespace velune
