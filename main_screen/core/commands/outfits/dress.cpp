/*
 * Describes the dress outfit, which raises pow and love at a small cost in h.
 */
#include "../definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"夜空みたいな色のドレスでしょ？星の飾りがついてたら完璧だったのになあ。",
    u"ドレスなんて着なれないから、すそを踏まないか心配なの。歩くときは手を貸してね。",
    u"昔の映画の舞踏会みたい。あなた、ワルツって踊れる？あたしは…練習中。",
    u"き、きれい？…そういうのは不意打ちで言わないでよ。心の準備がいるんだから。",
    u"こんなにおめかししたのに、行き先は窓の中なんだよね。ふふ、それもいっか。",
};
}  // namespace

// With no upToPick given, the limit of 255 lets every change apply to all five picks.
extern constinit const CommandDef dressOutfit{
    .button = Command33,
    .caption = u"ドレス",
    .picks = 5,
    .lines = lines,
    .picture = Image25,
    .changes = {{pow, +2}, {h, -1}, {love, +1}},
};

}  // namespace velune
