/*
 * The data of a conversation command available from the start, which raises pow and leads to two
 * outfit buttons, the swimsuit first and the track suit at higher values.
 */
#include "definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"あたし、運動はからっきしなの。でも見るのは大好きなんだよ。",
    u"野球の中継って、つい最後まで見ちゃうよね。逆転があるかもしれないし。",
    u"マラソン選手って、どうしてあんなに走れるんだろう。あたしなら百メートルでばてちゃう。",
    u"サッカーでゴールが決まった瞬間って、部屋の中でも声が出ちゃう。",
    u"あなたは何かスポーツやってた？あたしは応援専門かな。",
    u"大きな大会の時期って、寝不足になる人多いよね。あたしもその一人。",
    u"フィギュアスケートって、あんなにくるくる回って目が回らないのかな？",
    u"相撲って、ぶつかる一瞬に全部をかけてるのがかっこいいよね。",
    u"ドッジボールなら、あたし、最初に当てられる自信あるよ。えっへん。",
    u"スポーツ観戦のおともは、やっぱりおやつだよね。",
    u"ラジオ体操くらいなら、あたしにもできるかな。一緒にやる？",
    u"テニスのラリーが長く続くと、見てるほうまで息を止めちゃう。",
    u"応援してるチームが負けた日は、ちょっとだけ元気なくなっちゃうの。",
    u"運動したあとのごはんって、いつもの倍おいしいんだって。…本当かなあ。",
};
}  // namespace

// Pow 9 becomes 10 and can satisfy the first rule, but love must already be 6, since this command
// never changes it. The second rule implies the first: pow 30 with love 13 uncovers both.
extern constinit const CommandDef sports{
    .button = Command34,
    .caption = u"スポーツ",
    .visibleAtStart = true,
    .picks = 14,
    .lines = lines,
    .picture = Image3,
    .changes = {{pow, +1}},
    .reveals = {
        {.when = {{pow, atLeast, 10}, {love, above, 5}}, .show = Command29},
        {.when = {{pow, atLeast, 30}, {love, above, 12}}, .show = Command18},
    },
};

}  // namespace velune
