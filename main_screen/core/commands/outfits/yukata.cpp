/*
 * The data of an outfit command that raises all three hidden parameters and has no reveal rule.
 */
#include "../definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"浴衣だよ！紺地に朝顔の柄なの。夏って感じがするでしょ？",
    u"うちわでぱたぱた…夏祭りの夜を思い出すなあ。あなたは屋台で何を買う？",
    u"あたしはりんごあめ派！あ、でもかき氷も捨てがたいんだよね。",
    u"七夕の夜に浴衣で星を見るの、あこがれるなあ。織姫と彦星、今年は会えたかな。",
    u"帯、ちょっときつく締めすぎたかも。…屋台のごはん、ちゃんと入るかな。",
};
}  // namespace

// No floor is named, so a negative value is not lifted to zero: love -5 becomes -4 and stays
// there.
extern constinit const CommandDef yukataOutfit{
    .button = Command26,
    .caption = u"浴衣",
    .picks = 5,
    .lines = lines,
    .picture = Image19,
    .changes = {{love, +1}, {h, +1}, {pow, +2}},
};

}  // namespace velune
