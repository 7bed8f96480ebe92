/*
 * The data of one outfit command: a pick from 1 to 3 leads to a spoken line, and the click shows
 * Image12.
 */
#include "../definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"スーツにメガネで、できる女風！どう？ちゃんと仕事できそうに見える？",
    u"スーツって肩がきゅっとして、気持ちまで引きしまるね。さっそく会議でも始めよっか。",
    u"今日のあたしは秘書さんね。あなたの予定、しっかり管理してあげるから覚悟して。",
};
}  // namespace

// The floor follows the changes, so a love of -5 first rises to -2 and then becomes 0.
extern constinit const CommandDef suitOutfit{
    .button = Command12,
    .caption = u"スーツ",
    .picks = 3,
    .lines = lines,
    .picture = Image12,
    .changes = {{love, +3}, {pow, +1}, {h, -2}},
    .floor = love,
};

}  // namespace velune
