/*
 * Describes the nurse outfit, which the lab coat's rule reveals.
 */
#include "../definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"ナース服だよ。薄いピンクって、やさしい気持ちになる色だよね。",
    u"はい、お熱をはかりますね…なんてね。あなた、ちゃんと元気にしてる？",
    u"このキャップ、落ちないように気をつけてるの。うなずくとずれちゃいそうで。",
};
}  // namespace

// pow is not listed, so this definition leaves it as it was.
extern constinit const CommandDef nurseOutfit{
    .button = Command24,
    .caption = u"ナース服",
    .picks = 3,
    .lines = lines,
    .picture = Image16,
    .changes = {{love, -3}, {h, +4}},
};

}  // namespace velune
