/*
 * Describes the cooking command as constant data: fourteen lines, one change and one rule that can
 * reveal Command22, the apron button.
 */
#include "definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"料理ってね、あたしは作るより食べるほうが得意なの。そこは自信あるよ。",
    u"卵焼きは甘い派？しょっぱい派？あたしは甘いのがいいな。",
    u"カレーは二日目がおいしいって言うけど、いつも一日目で食べきっちゃうの。",
    u"お菓子作りは分量をきっちり量るのが大事なんだって。あたし、目分量派だけど。",
    u"玉ねぎを切ると涙が出るよね。冷やしておくと、ましになるらしいよ。",
    u"得意料理ってある？あたしはね…カップ麺のお湯の量なら完ぺき。",
    u"おにぎりの具で一番好きなのは何？あたしは鮭かな。",
    u"パンケーキをきれいに焼けた日は、それだけで一日しあわせになれるよ。",
    u"炊きたてのごはんの匂いって、なんであんなにほっとするんだろうね。",
    u"味見って言いながら、半分くらい食べちゃうことない？…あたしはある。",
    u"鍋の季節は、毎日鍋でもいいって思っちゃう。あなたは何鍋が好き？",
    u"パスタをゆでるときは、お湯に塩を入れるのを忘れちゃだめだよ。",
    u"揚げ物って、おいしいけど、あとの片付けが大変なんだよね。",
    u"いつかあなたに手料理をふるまってみたいな。…味の保証はしないけどね。",
};
}  // namespace

// There is no lineOfPick table, so picks must equal the number of lines; a fifteenth line needs
// picks = 15. The rule sees love after its change: with pow and h at 60, love 60 becomes 61 and
// passes, while 59 becomes 60 and fails.
extern constinit const CommandDef cooking{
    .button = Command16,
    .caption = u"料理",
    .visibleAtStart = true,
    .picks = 14,
    .lines = lines,
    .picture = Image3,
    .changes = {{love, +1}},
    .reveals = {
        {.when = {{pow, atLeast, 60}, {love, above, 60}, {h, atLeast, 60}}, .show = Command22},
    },
};

}  // namespace velune
