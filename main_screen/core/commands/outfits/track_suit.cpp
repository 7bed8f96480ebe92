/*
 * The data of an outfit command shown in Image1, the lowest box, so showing it hides the whole
 * rest of the stack.
 */
#include "../definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"赤いジャージ！白いラインがかっこいいでしょ？動きやすくて最高なの。",
    u"ジャージって楽ちんだよね。このまま一日ごろごろしてたいくらい。",
    u"ジャージを着ると、夜のコンビニに行きたくなるの。アイスを一個だけ買いにね。",
    u"運動するために着たんだけど…とりあえず、ストレッチからでいい？",
    u"ジャージ姿を見せるのって、油断してるところを見られたみたいで照れるな。内緒だよ？",
};
}  // namespace

// The click moves pow alone, while the rule tests h and love; other commands have to bring those
// to 150 and 80.
extern constinit const CommandDef trackSuitOutfit{
    .button = Command18,
    .caption = u"ジャージ",
    .picks = 5,
    .lines = lines,
    .picture = Image1,
    .changes = {{pow, +3}},
    .reveals = {
        {.when = {{h, atLeast, 150}, {love, atLeast, 80}}, .show = Command4},
    },
};

}  // namespace velune
