/*
 * Describes the cheerleader outfit, which carries two reveal rules for two different buttons.
 */
#include "../definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"チアガール参上！ポンポンを振ると、それだけで元気が出てくるんだよ。",
    u"フレー、フレー、あなた！…どう？ちゃんと応援になってる？",
    u"踊りはまだ練習中だけど、声の大きさには自信あるの。窓の外まで届いたかな？",
    u"ジャンプは…ちょっと無理かな。そのかわり、笑顔はおまけしとくね。",
};
}  // namespace

// Whenever the second rule holds the first does too, as its h and love limits are higher. From h
// 96, pow 102 and love 101 the click reaches exactly 100 for each.
extern constinit const CommandDef cheerleaderOutfit{
    .button = Command4,
    .caption = u"チアガール",
    .picks = 4,
    .lines = lines,
    .picture = Image15,
    .changes = {{love, -1}, {h, +4}, {pow, -2}},
    .reveals = {
        {.when = {{h, atLeast, 75}, {love, atLeast, 80}}, .show = Command29},
        {.when = {{h, atLeast, 100}, {pow, atLeast, 100}, {love, atLeast, 100}}, .show = Command25},
    },
};

}  // namespace velune
