/*
 * Describes the gym outfit, which the blazer outfit's rule reveals.
 */
#include "../definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"体操服にハチマキ！気合いだけは十分だよ。…気合いだけはね。",
    u"あたし、運動は苦手なの。でも見るのは大好き。…この格好で言っても説得力ないね。",
    u"ハチマキをぎゅっと結ぶと、なんだか強くなった気がしない？気のせいかな。",
    u"運動会の玉入れ、あたし一個も入らなかった気がする。あなたは得意だった？",
    u"ちょっと準備体操しただけで、もう息切れ。窓の中って狭いんだもん、しかたないよね。",
};
}  // namespace

// The -8 for pow is the largest drop checkDefinition accepts; -9 would be reported as a change of
// more than 8.
extern constinit const CommandDef gymOutfit{
    .button = Command17,
    .caption = u"体操服",
    .picks = 5,
    .lines = lines,
    .picture = Image9,
    .changes = {{pow, -8}, {love, +1}, {h, +5}},
};

}  // namespace velune
