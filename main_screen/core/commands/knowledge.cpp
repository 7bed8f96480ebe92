/*
 * Describes the general knowledge command, which trades a little love and h for pow and can reveal
 * Command12.
 */
#include "definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"タコの心臓って三つあるんだって。一つくらい、あたしに分けてほしいな。",
    u"富士山って、いまも活火山なんだよ。知ってた？",
    u"金星の一日は、金星の一年より長いらしいよ。時間の感覚がおかしくなりそう。",
    u"「ありがとう」の語源は「有り難い」。めったにない、って意味なんだって。",
    u"虹の色の数って、国によって違うらしいの。七色じゃない国もあるんだって。",
    u"世界で一番短い戦争は、四十分くらいで終わったんだって。たしか、だけどね。",
    u"光って、一秒で地球を七周半もするんだよ。速すぎてずるいよね。",
    u"蜂蜜って、ほとんど腐らないんだって。すごい保存食だよね。",
    u"日本で一番大きい湖は琵琶湖。じゃあ二番目は？…あたしも自信ないや。",
    u"鉛筆一本で、五十キロくらいの線が引けるらしいよ。試した人いるのかな。",
    u"月はね、毎年ほんの少しずつ地球から離れていってるの。ちょっとさびしいね。",
    u"問題です。一年でいちばん昼が長い日は？…そう、夏至。あなた、かしこいね。",
};
}  // namespace

// The rule is tested on the changed values, and this click lowers love while raising pow. From pow
// 27 and love 32 it reaches 30 and 31 and passes; from love 31 it reaches 30, which is not above
// 30, and fails.
extern constinit const CommandDef generalKnowledge{
    .button = Command7,
    .caption = u"教養",
    .visibleAtStart = true,
    .picks = 12,
    .lines = lines,
    .picture = Image3,
    .changes = {{love, -1}, {pow, +3}, {h, -1}},
    .reveals = {
        {.when = {{pow, atLeast, 30}, {love, above, 30}}, .show = Command12},
    },
};

}  // namespace velune
