/*
 * The data of a conversation command that trades pow for love and h, and can uncover Command33.
 */
#include "definition_kit.h"

namespace velune {
using namespace define;

namespace {
// The fifth and tenth entries are equal but both count: dropping one would leave ten lines for
// eleven picks.
constexpr std::u16string_view lines[] = {
    u"えっ、あたし？…そ、そんなこと言われても何も出ないからね！",
    u"えへへ…もっと言ってもいいよ？いや、やっぱりだめ、照れるから！",
    u"ほめても何もあげられないよ？…あ、笑顔ならあげる。",
    u"ふ、ふーん。まあ、あたしだからね。当然でしょ？…当然だよね？",
    u"や、やめてよ、顔が赤くなっちゃうじゃん。…でも、ありがと。",
    u"そういうこと、さらっと言うのずるいと思う。…うれしいけどさ。",
    u"本気で言ってる？…うそでも、今日はだまされてあげる。",
    u"もう、調子いいんだから。なにかお願いでもあるの？",
    u"ありがとう。あなたにそう言われるのが、一番うれしいかも。",
    u"や、やめてよ、顔が赤くなっちゃうじゃん。…でも、ありがと。",
    u"ほめ上手だね。あたしだって、あなたのいいところならたくさん言えるよ？",
};
}  // namespace

// Changes and floor come before the rule, so Command33 needs pow 142, love 119 and h 99 before the
// click.
extern constinit const CommandDef praise{
    .button = Command13,
    .caption = u"ほめる",
    .visibleAtStart = true,
    .picks = 11,
    .lines = lines,
    .picture = Image3,
    .changes = {{love, +2}, {h, +1}, {pow, -2}},
    .floor = pow,
    .reveals = {
        {.when = {{pow, atLeast, 140}, {love, above, 120}, {h, atLeast, 100}}, .show = Command33},
    },
};

}  // namespace velune
