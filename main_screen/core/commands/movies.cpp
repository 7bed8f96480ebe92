/*
 * Describes the movies command, whose fifteen lines all raise h by one and which can reveal
 * Command25, the qipao button.
 */
#include "definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"あたし、古い映画が好きなの。白黒の画面って、なんだか落ちつくんだ。",
    u"映画館のポップコーンって、始まる前に半分なくなっちゃうんだよね。",
    u"泣ける映画って、わかってても見ちゃうよね。あなたは映画で泣くほう？",
    u"こわい映画は好きだけど、見たあとは一人でお風呂に入れなくなるの。",
    u"エンドロールは最後まで見る派？あたしは見る派。おまけがあるかもだし。",
    u"昔の恋愛映画って、せりふがいちいちきざで、そこが好きなんだ。",
    u"夜中に見る映画って、昼に見るのとはちょっと違う特別な感じがしない？",
    u"原作と映画、どっちを先に見る？あたしはいつも迷っちゃう。",
    u"宇宙が舞台の映画って、スケールが大きくてわくわくするよね。",
    u"映画に出てくる食べ物って、どうしてあんなにおいしそうなんだろう。",
    u"無声映画ってね、せりふがなくても気持ちが伝わるのがすごいの。",
    u"アクション映画を見たあとって、ちょっと強くなった気がしちゃう。",
    u"あなたの一番好きな映画は何？今度あたしにも教えてよ。",
    u"映画の予告編って、本編よりおもしろそうに見えることあるよね。",
    u"いつか映画の主人公みたいに、雨の中でくるくる踊ってみたいな。",
};
}  // namespace

// The rule tests pow and love, which this click does not change, so other commands have to bring
// them to 100 and 13 first. The cheerleader outfit can reveal the same button under stricter
// limits for love, so a change to one rule leaves the other way open.
extern constinit const CommandDef movies{
    .button = Command21,
    .caption = u"映画",
    .visibleAtStart = true,
    .picks = 15,
    .lines = lines,
    .picture = Image3,
    .changes = {{h, +1}},
    .reveals = {
        {.when = {{pow, atLeast, 100}, {love, above, 12}}, .show = Command25},
    },
};

}  // namespace velune
