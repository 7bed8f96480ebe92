/*
 * Describes the apron outfit, which raises all three parameters by one.
 */
#include "../definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"フリルのエプロン、かわいいでしょ？おたまも持って、料理する気まんまんだよ。",
    u"今日のメニューはお味噌汁！…の予定。おたまを持つと、それっぽく見えるよね。",
    u"正直に言うとね、あたし作るより食べるほうが得意なの。味見係ならまかせて。",
    u"セーターの袖、まくっておかなきゃ。エプロンだけじゃ守りきれないんだよ。",
    u"あなたは何が食べたい？あたしの腕前で作れるものにしてね、えへへ。",
};
}  // namespace

// visibleAtStart keeps its default of false; the cooking command's rule reveals this button. Five
// lines and no table mean picks must stay 5.
extern constinit const CommandDef apronOutfit{
    .button = Command22,
    .caption = u"エプロン",
    .picks = 5,
    .lines = lines,
    .picture = Image13,
    .changes = {{love, +1}, {pow, +1}, {h, +1}},
};

}  // namespace velune
