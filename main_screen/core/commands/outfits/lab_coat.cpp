/*
 * Describes the lab coat outfit, a link between the living things command, which reveals it, and
 * the nurse outfit behind Command24.
 */
#include "../definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"白衣に丸メガネ！どう、頭よさそうに見える？中身はいつものあたしだけど。",
    u"ふっふっふ、今日のあたしは博士なの。研究テーマは、プリンをもっとおいしくする方法。",
    u"丸メガネって、昔の映画の学者さんみたいじゃない？あたし、ああいう役にあこがれてたの。",
    u"白衣のポケットって、ペンを何本も差したくなるよね。理科の先生みたいに。",
    u"実験するなら、あなたが助手ね。最初のお仕事は、あたしにおやつを持ってくること。",
};
}  // namespace

// The rule has a single comparison, made after h goes up: 189 becomes 190 and passes.
extern constinit const CommandDef labCoatOutfit{
    .button = Command19,
    .caption = u"白衣",
    .picks = 5,
    .lines = lines,
    .picture = Image10,
    .changes = {{love, +1}, {pow, +3}, {h, +1}},
    .reveals = {
        {.when = {{h, atLeast, 190}}, .show = Command24},
    },
};

}  // namespace velune
