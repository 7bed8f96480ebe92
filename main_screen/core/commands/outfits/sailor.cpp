/*
 * Describes the sailor outfit, whose rule reveals Command15, the blazer, when all three parameters
 * are high enough.
 */
#include "../definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"じゃーん、セーラー服！どう？ちょっとだけ学生に戻った気分なの。",
    u"赤いスカーフ、ちゃんと真ん中で結べてる？鏡がないから、あなたが見てよ。",
    u"紺のセーラー服って背筋がのびるよね。授業中の居眠りは、また別の話だけど。",
    u"えへへ、似合ってる？…あんまりじっと見られると、ちょっと照れるんだけど。",
    u"セーラー服って、もとは水兵さんの服なんだって。襟が大きいのは…なんでだっけ？",
};
}  // namespace

// From love 152, pow 152 and h 148 the click reaches 150, 151 and 151 and passes; pow 151 would
// end at 150 and fail.
extern constinit const CommandDef sailorOutfit{
    .button = Command10,
    .caption = u"セーラー服",
    .picks = 5,
    .lines = lines,
    .picture = Image6,
    .changes = {{love, -2}, {pow, -1}, {h, +3}},
    .reveals = {
        {.when = {{love, atLeast, 150}, {pow, above, 150}, {h, above, 150}}, .show = Command15},
    },
};

}  // namespace velune
