/*
 * Describes the shrine maiden outfit, which the myths command's rule reveals.
 */
#include "../definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"巫女服だよ。白と赤って、背筋がすっとのびる組み合わせだよね。",
    u"袴って、歩くとさらさら音がするの。楽しくて、用もないのに歩いちゃう。",
    u"おみくじ、引いていく？あたしが作ったから、ぜんぶ大吉だけどね。",
    u"神さまのお話って、星の神話と似てるところがあるんだよ。…たぶん、だけど。",
    u"じろじろ見ないの。巫女さんはおごそかなんだから。…ぷっ、自分で笑っちゃった。",
};
}  // namespace

// The changes add +1 in total, but love and pow fall, which moves rules that test them further
// away.
extern constinit const CommandDef shrineMaidenOutfit{
    .button = Command20,
    .caption = u"巫女服",
    .picks = 5,
    .lines = lines,
    .picture = Image11,
    .changes = {{love, -3}, {pow, -2}, {h, +6}},
};

}  // namespace velune
