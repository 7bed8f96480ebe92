/*
 * Describes the maid outfit, which mainly raises love.
 */
#include "../definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"メイド服、着てみちゃった。黒いワンピースに白いエプロン、きりっとして見えるでしょ？",
    u"おかえりなさいませ…って、やっぱり照れる！言ってみたかっただけだからね。",
    u"お掃除ならまかせて。…窓の中にほこりってあるのかな？あなたの机のほうが心配だよ。",
};
}  // namespace

// Three lines and no table, so picks must stay 3. The three changes together add +1.
extern constinit const CommandDef maidOutfit{
    .button = Command28,
    .caption = u"メイド服",
    .picks = 3,
    .lines = lines,
    .picture = Image14,
    .changes = {{h, -2}, {love, +4}, {pow, -1}},
};

}  // namespace velune
