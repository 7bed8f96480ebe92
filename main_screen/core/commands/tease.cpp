/*
 * The data of a conversation command that costs love and has no reveal rule. Its Image4 lies
 * directly above Image3, so a later command showing Image3 hides it again.
 */
#include "definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"ちょっと！今のは聞き捨てならないんだけど！",
    u"もう！あたしだって気にしてるんだからね！",
    u"ふんっ。あなたなんか知らない。…しばらく口きいてあげないもん。",
    u"からかうのはやめてってば！顔が熱くなっちゃうじゃん。",
    u"むう…あとで覚えてなさいよ。倍にして返すんだから。",
    u"なによ、その顔。にやにやしないでくれる？",
    u"べ、別に怒ってないし。ほっぺがふくらんでるのは気のせいだよ。",
    u"いじわる。あたしがすぐ許すと思ってるでしょ？…まあ、許すけど。",
    u"そういうこと言うなら、もうおやつ分けてあげないからね！",
};
}  // namespace

// With no floor, love 1 drops to -1 and stays negative.
extern constinit const CommandDef tease{
    .button = Command8,
    .caption = u"からかう",
    .visibleAtStart = true,
    .picks = 9,
    .lines = lines,
    .picture = Image4,
    .changes = {{love, -2}, {h, +1}, {pow, +1}},
};

}  // namespace velune
