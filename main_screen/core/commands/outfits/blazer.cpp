/*
 * Describes the blazer outfit, which the sailor outfit's rule reveals and which can in turn reveal
 * Command17, the gym outfit.
 */
#include "../definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"今度はブレザー！グレーって落ち着いて見えるでしょ？ちょっと優等生っぽくない？",
    u"チェックのスカート、けっこうお気に入りなの。くるっと回るとひらってするんだよ。",
    u"リボンが曲がってたら言ってね。あたし、こういうのすぐ斜めになっちゃうの。",
    u"ブレザーのポケットって、なぜか飴を入れたくなるんだよね。あなたもひとついる？",
    u"セーラー服とブレザー、あなたはどっち派？正直に答えていいよ。",
    u"この格好だと、放課後に寄り道したくなるなあ。駅前のクレープ屋さんとか。",
    u"肩のところがちょっと固いけど、きちんとして見えるから、まあいっか。",
    u"ふふん、生徒会長っぽいでしょ？…え、見えない？もう！",
    u"ブレザーを着ると、テスト前の一夜漬けを思い出すの。あたし、いつも直前派だったから。",
};
}  // namespace

// Two of the three tested values fall with this click. From love 242, pow 228 and h 196 it reaches
// 240, 226 and 200 and passes; pow 227 would end at 225 and fail.
extern constinit const CommandDef blazerOutfit{
    .button = Command15,
    .caption = u"ブレザー",
    .picks = 9,
    .lines = lines,
    .picture = Image7,
    .changes = {{h, +4}, {love, -2}, {pow, -2}},
    .reveals = {
        {.when = {{love, atLeast, 240}, {pow, above, 225}, {h, atLeast, 200}}, .show = Command17},
    },
};

}  // namespace velune
