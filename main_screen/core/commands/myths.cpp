/*
 * Describes the myths and occult command, which lowers love as it raises h and can reveal
 * Command20, the shrine maiden button.
 */
#include "definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"北極星はね、昔の旅人の道しるべだったんだよ。あたしも星を見るの好き。",
    u"オリオンとさそりは神話で仲が悪いから、同じ空には出ないんだって。",
    u"夜中の十二時に合わせ鏡をすると…って話、あなたは試したことある？",
    u"北欧の神話では、世界は大きな一本の木でつながってるんだって。すてき。",
    u"河童って本当にいたのかな。きゅうりを置いておいたら来てくれるかも。",
    u"占いって、当たるとうれしいけど、外れるとすぐ忘れちゃうよね。あたしだけ？",
    u"織姫と彦星、一年に一回しか会えないなんて。あたしなら耐えられないな。",
    u"ピラミッドの呪いの話って、こわいのについ調べちゃうんだよね。",
    u"日本には八百万も神様がいるんだよ。この窓にも一人くらいいてくれるかな。",
    u"満月の夜はオオカミ男が…なんて。あなた、今ちょっとびくっとしたでしょ？",
    u"宇宙人っていると思う？あたしは、いたほうが楽しいと思うな。",
    u"ギリシャ神話の神様って、けっこう人間くさくて、けんかばっかりしてるの。",
    u"座敷わらしがいる家は栄えるんだって。あたしも似たようなものかな？",
    u"タロットの塔のカードって、こわい意味だけど、新しい始まりでもあるんだって。",
    u"流れ星に三回願いごとって、絶対むりだよね。あたし、一回目で終わっちゃう。",
};
}  // namespace

// Because love drops before the rule is tested, it must stand at 142 or more before the click: 142
// becomes 140 and passes, 141 becomes 139 and fails. h must start at 214 or more, since 213
// becomes 215, which is not above 215.
extern constinit const CommandDef mythsAndOccult{
    .button = Command11,
    .caption = u"神話オカルト",
    .visibleAtStart = true,
    .picks = 15,
    .lines = lines,
    .picture = Image3,
    .changes = {{love, -2}, {h, +2}},
    .reveals = {
        {.when = {{love, atLeast, 140}, {h, above, 215}}, .show = Command20},
    },
};

}  // namespace velune
