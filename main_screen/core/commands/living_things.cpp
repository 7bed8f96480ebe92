/*
 * Describes the living things command, twelve lines that each raise h by one and can reveal
 * Command19, the lab coat button.
 */
#include "definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"猫って、どうして狭いところに入りたがるんだろうね。あなた、わかる？",
    u"ペンギンって、好きな相手に小石をプレゼントするんだって。かわいくない？",
    u"道ばたのタンポポって強いよね。アスファルトのすきまからでも咲いちゃう。",
    u"犬派か猫派かって聞かれると、あたし、ずっと迷っちゃうの。あなたはどっち？",
    u"ラッコって、眠るときに流されないよう仲間と手をつなぐんだって。",
    u"カメレオンの色が変わるのは、気分のせいもあるらしいよ。あたしと一緒だね。",
    u"植物に音楽を聞かせると元気になるって話、本当なのかな？",
    u"クジラの歌って、何百キロも先まで届くんだって。どんな歌なんだろう。",
    u"金魚って、ちゃんと飼い主の顔を覚えるらしいよ。あなたも飼ってみる？",
    u"桜の木は、花が散ったらもう次の年のつぼみを準備し始めるんだって。",
    u"働き者のアリの中にも、さぼってるアリがいるんだよ。ちょっと親近感。",
    u"生まれ変われるなら、あたしは渡り鳥がいいな。いろんな空を見られそう。",
};
}  // namespace

// The two limits differ in kind: love passes at exactly 130, but h must be above 145. With love at
// 130, h 145 becomes 146 and passes, while 144 becomes 145 and has to wait for another click.
extern constinit const CommandDef livingThings{
    .button = Command9,
    .caption = u"生物",
    .visibleAtStart = true,
    .picks = 12,
    .lines = lines,
    .picture = Image3,
    .changes = {{h, +1}},
    .reveals = {
        {.when = {{love, atLeast, 130}, {h, above, 145}}, .show = Command19},
    },
};

}  // namespace velune
