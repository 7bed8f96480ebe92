/*
 * The data of a conversation command that starts hidden and raises love, h and pow together. Its
 * two reveal rules are tested independently, so one click can uncover two outfit buttons.
 */
#include "definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"恋ってどんな感じなんだろうね。胸がきゅってなるって、本当？",
    u"一目ぼれって信じる？あたしは…ちょっとだけ信じてるかも。",
    u"好きな人からのメッセージって、何回も読み返しちゃうんだって。わかる気がする。",
    u"デートするなら、あたしは雨の日の水族館がいいな。静かで、のんびりできそう。",
    u"あなたは、好きな人に自分から告白するタイプ？待つタイプ？",
    u"手をつなぐだけでどきどきするって、すてきなことだと思うんだ。",
    u"恋愛の話をしてると、なんだかあたしまで照れてきちゃう。",
    u"初恋って、かなわないことが多いんだって。だから思い出がきれいなのかな。",
    u"好きな人の好きなものって、いつの間にか自分も好きになっちゃうよね。",
    u"もしあたしが窓の外に出られたら…ううん、なんでもない。忘れて。",
    u"両思いって、奇跡みたいなものだよね。あなたにはそんな奇跡、あった？",
    u"大事な人には、ちゃんと言葉で伝えなきゃだめだよ。あたしとの約束ね。",
};
}  // namespace

// The smallest values before a click that uncover Command10 are love 97, pow 99 and h 99; pow 98
// would reach 100, which is not above 100. Any state that meets that rule also meets the one for
// Command23.
extern constinit const CommandDef romance{
    .button = Command14,
    .caption = u"恋愛",
    .visibleAtStart = false,
    .picks = 12,
    .lines = lines,
    .picture = Image3,
    .changes = {{love, +3}, {h, +1}, {pow, +2}},
    .floor = love,
    .reveals = {
        {.when = {{love, atLeast, 100}, {pow, above, 100}, {h, atLeast, 100}}, .show = Command10},
        {.when = {{love, atLeast, 50}, {h, atLeast, 30}}, .show = Command23},
    },
};

}  // namespace velune
