#pragma once
#include <array>
#include <optional>
#include <string>

#include "ids.h"

namespace velune {

// What the main window shows: the speech label's text, which picture boxes are visible and
// which buttons are. A freshly loaded window starts from startState().
struct ScreenState {
    std::u16string speech;
    std::array<bool, boxCount> boxVisible{};
    std::array<bool, buttonSlots> buttonVisible{};

    static ScreenState startState();

    // Makes the box visible and hides every box drawn above it; boxes below keep theirs.
    void showPicture(Box box);
    void reveal(Button button) { buttonVisible[slot(button)] = true; }
    bool visible(Button button) const { return buttonVisible[slot(button)]; }
    bool visible(Box box) const { return boxVisible[depth(box)]; }
    // The box the user sees, or none when no box is visible.
    std::optional<Box> topPicture() const;
};

}  // namespace velune
