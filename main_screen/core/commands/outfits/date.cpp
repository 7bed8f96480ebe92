/*
 * Describes the date outfit, which moves each parameter by a single step.
 */
#include "../definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"今日はデート服なの。白いブラウスに長いスカート、ちょっと大人っぽいでしょ？",
    u"このバッグの中身？ひみつ。…本当はおやつとハンカチだけなんだけどね。",
    u"スカートの花柄、春みたいでしょ？あなた、お花の名前っていくつ言える？",
    u"長いスカートって、歩くとふわってなるのが好きなの。お散歩に行きたくなっちゃう。",
    u"かわいいって言った？…もう一回言って。今度はちゃんと聞いてるから。",
};
}  // namespace

// Hidden at the start, since visibleAtStart is left out. Without a lineOfPick table, picks must
// match the five lines.
extern constinit const CommandDef dateOutfit{
    .button = Command23,
    .caption = u"デート服",
    .picks = 5,
    .lines = lines,
    .picture = Image18,
    .changes = {{love, +1}, {h, +1}, {pow, -1}},
};

}  // namespace velune
