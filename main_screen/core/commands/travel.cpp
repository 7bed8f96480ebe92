/*
 * The data of a conversation command available from the start, which lowers love while raising h
 * and pow. It is one of two ways here to uncover Command26; the swimsuit has the same rule.
 */
#include "definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"旅行に行くなら、海と山どっちがいい？あたしは海かな。",
    u"知らない町を歩くのって、それだけでわくわくするよね。",
    u"駅弁って、旅の楽しみの半分くらいだと思うの。あなたはどう？",
    u"温泉に入って、浴衣で卓球…なんて、ありがちだけどやってみたい。",
    u"旅のお土産って、つい自分用に一番いいのを買っちゃうんだよね。",
    u"雪国のお祭り、一度見てみたいな。かまくらの中でおもちを食べるの。",
    u"飛行機の窓から見る雲の上って、どんな感じ？あたし、まだ見たことないの。",
    u"旅行の計画を立ててる時間が、いちばん楽しかったりしない？",
    u"荷物って、つい詰めこみすぎちゃうよね。結局使わないものばっかり。",
    u"外国に行くなら、あたしは星がきれいな砂漠に行ってみたいな。",
    u"夜行列車の旅ってあこがれる。窓の外の明かりを数えながら眠るの。",
    u"あなたが今まで行った中で、一番よかった場所はどこ？",
    u"旅先で雨が降っても、それはそれで思い出になるよね。あたし、雨好きだし。",
    u"あたしはこの窓から出られないから、あなたの旅の話を聞くのが楽しみなの。",
    u"地図を見てると、行ったことない町の名前がおもしろくて、つい読んじゃう。",
};
}  // namespace

// Because love falls by 2 before the test, it must be 122 before the click, while h 118 is enough.
// If Command26 is already visible, revealing it again changes nothing.
extern constinit const CommandDef travel{
    .button = Command27,
    .caption = u"旅行",
    .visibleAtStart = true,
    .picks = 15,
    .lines = lines,
    .picture = Image3,
    .changes = {{love, -2}, {pow, +1}, {h, +2}},
    .reveals = {
        {.when = {{h, atLeast, 120}, {love, atLeast, 120}}, .show = Command26},
    },
};

}  // namespace velune
