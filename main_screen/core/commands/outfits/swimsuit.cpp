/*
 * The data of an outfit command whose click can also uncover a further outfit button.
 */
#include "../definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"水着だよ！パーカーを羽織ってるから、ちょっと安心なの。",
    u"海に行きたいなあ。あたし泳ぐのは苦手だから、浮き輪でぷかぷか浮いてる係ね。",
    u"日焼け止め、ちゃんと塗った？あなたもだよ。夏の日差しはあなどれないんだから。",
    u"砂浜でスイカ割りしたいな。あたしが目隠ししたら、絶対に違う方向に行っちゃうけど。",
    u"そんなにじっと見ないでよ。…それより、波打ちぎわで砂のお城でも作ろっか？",
};
}  // namespace

// The rule sees the values after the changes: love 119 is enough before the click (119 + 1), but h
// must already be 122 (122 - 2).
extern constinit const CommandDef swimsuitOutfit{
    .button = Command29,
    .caption = u"水着",
    .picks = 5,
    .lines = lines,
    .picture = Image21,
    .changes = {{love, +1}, {pow, +3}, {h, -2}},
    .reveals = {
        {.when = {{h, atLeast, 120}, {love, atLeast, 120}}, .show = Command26},
    },
};

}  // namespace velune
