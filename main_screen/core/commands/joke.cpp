/*
 * Describes a joke command in which the pick grades the reaction, from loud laughter at picks 1 to
 * 3 down to a rejection at pick 10, which also gets the overlay picture.
 */
#include "definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"あはははっ！なにそれ、ずるいよ！おなか痛い〜！",
    u"ぷっ…ふふ、あはは！だめ、ツボに入っちゃった！もう一回言って！",
    u"くくっ…あはははは！あなた、そういうの天才なんじゃない？",
    u"ふふっ、今のはちょっとおもしろかったかも。",
    u"へえ、やるじゃん。六十点くらいならあげてもいいよ。",
    u"まあまあかな。言い方がよかったから、少しだけ笑っちゃった。",
    u"…ふーん。で、続きは？",
    u"それ、前にもどこかで聞いた気がするんだけど。",
    u"えっと…笑うところ、どこだった？",
    u"はい、却下。今のは聞かなかったことにするね。",
};
}  // namespace

// Changes add up, because a low pick meets several upToPick limits. pow ends at +3 for picks 1 to
// 3 (-3 + 2 + 2 + 2), +1 for 4 to 6, -1 for 7 to 9 and -3 for 10. Reordering the lines would put
// them out of step with these limits.
extern constinit const CommandDef oneLinerJoke{
    .button = Command6,
    .caption = u"一発ギャグ",
    .visibleAtStart = true,
    .picks = 10,
    .lines = lines,
    .picture = Image3,
    .overlay = Overlay{.box = Image4, .fromPick = 10},
    .changes = {
        {pow, -3},
        {pow, +2, 9},
        {pow, +2, 6}, {love, +1, 6},
        {pow, +2, 3}, {love, +2, 3}, {h, +1, 3},
    },
};

}  // namespace velune
