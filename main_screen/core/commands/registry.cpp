#include <array>

#include "../commands.h"
#include "definition_kit.h"

namespace velune {
using namespace define;

extern const CommandDef dailyConversation, seriousTalk, oneLinerJoke, generalKnowledge, tease,
    livingThings, mythsAndOccult, praise, romance, cooking, movies, travel,
    showBusinessAndMusic, mania, sports;

namespace {
constexpr std::array<const CommandDef*, 15> all{
    &dailyConversation, &seriousTalk, &oneLinerJoke, &generalKnowledge, &tease,
    &livingThings, &mythsAndOccult, &praise, &romance, &cooking, &movies, &travel,
    &showBusinessAndMusic, &mania, &sports,
};

constexpr Outfit outfitTable[] = {
    {.button = Command10, .caption = u"セーラー服", .picture = Image6},
    {.button = Command15, .caption = u"ブレザー", .picture = Image7},
    {.button = Command17, .caption = u"体操服", .picture = Image9},
    {.button = Command19, .caption = u"白衣", .picture = Image10},
    {.button = Command20, .caption = u"巫女服", .picture = Image11},
    {.button = Command22, .caption = u"エプロン", .picture = Image13},
    {.button = Command28, .caption = u"メイド服", .picture = Image14},
    {.button = Command4, .caption = u"チアガール", .picture = Image15},
    {.button = Command24, .caption = u"ナース服", .picture = Image16},
    {.button = Command25, .caption = u"チャイナ服", .picture = Image17},
    {.button = Command23, .caption = u"デート服", .picture = Image18},
    {.button = Command26, .caption = u"浴衣", .picture = Image19},
    {.button = Command29, .caption = u"水着", .picture = Image21},
    {.button = Command33, .caption = u"ドレス", .picture = Image25},
    {.button = Command12, .caption = u"スーツ", .picture = Image12},
    {.button = Command18, .caption = u"ジャージ", .picture = Image1},
};
}  // namespace

std::span<const CommandDef* const> answeringCommands()
{
    return all;
}

const CommandDef* commandFor(Button button)
{
    for (const CommandDef* command : all)
        if (command->button == button)
            return command;
    return nullptr;
}

std::span<const Outfit> outfits()
{
    return outfitTable;
}

}  // namespace velune
