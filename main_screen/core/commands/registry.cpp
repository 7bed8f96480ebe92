/*
 * Gathers the separately defined commands into one fixed table, which the rest of the program
 * walks or searches. The start state and the window's click wiring iterate over it, and captions
 * are looked up in it by button. A command left out of the table gets none of these.
 */
#include <array>

#include "../commands.h"
#include "definition_kit.h"

namespace velune {
using namespace define;

extern const CommandDef dailyConversation, seriousTalk, oneLinerJoke, generalKnowledge, tease,
    livingThings, mythsAndOccult, praise, romance, cooking, movies, travel,
    showBusinessAndMusic, mania, sports;
extern const CommandDef cheerleaderOutfit, sailorOutfit, suitOutfit, blazerOutfit, gymOutfit,
    trackSuitOutfit, labCoatOutfit, shrineMaidenOutfit, apronOutfit, dateOutfit, nurseOutfit,
    qipaoOutfit, yukataOutfit, maidOutfit, swimsuitOutfit, dressOutfit;

namespace {
// Too many entries fail to compile, but too few leave null pointers at the end, which the loop in
// commandFor would dereference. Change the size together with the list.
constexpr std::array<const CommandDef*, 31> all{
    // The conversation commands.
    &dailyConversation, &seriousTalk, &oneLinerJoke, &generalKnowledge, &tease,
    &livingThings, &mythsAndOccult, &praise, &romance, &cooking, &movies, &travel,
    &showBusinessAndMusic, &mania, &sports,
    // The outfit commands.
    &cheerleaderOutfit, &sailorOutfit, &suitOutfit, &blazerOutfit, &gymOutfit,
    &trackSuitOutfit, &labCoatOutfit, &shrineMaidenOutfit, &apronOutfit, &dateOutfit,
    &nurseOutfit, &qipaoOutfit, &yukataOutfit, &maidOutfit, &swimsuitOutfit, &dressOutfit,
};
}  // namespace

std::span<const CommandDef* const> answeringCommands()
{
    return all;
}

// Searches in table order, so the first match wins. Null means no command answers the button, and
// the caller must handle it.
const CommandDef* commandFor(Button button)
{
    for (const CommandDef* command : all)
        if (command->button == button)
            return command;
    return nullptr;
}

}  // namespace velune
