/*
 * Describes the qipao outfit, which both the movies command and the cheerleader outfit can reveal.
 */
#include "../definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"チャイナ服！髪もお団子にしてみたの。お団子って言うと、おなかすいてくるね。",
    u"赤に金のふちどりって、すごく華やかでしょ？ちょっと強そうに見えるかな。",
    u"昔のカンフー映画、観たことある？これを着てると、あのポーズをしたくなるの。",
};
}  // namespace

// The drop in h can undo progress towards rules that test h.
extern constinit const CommandDef qipaoOutfit{
    .button = Command25,
    .caption = u"チャイナ服",
    .picks = 3,
    .lines = lines,
    .picture = Image17,
    .changes = {{pow, +4}, {love, +3}, {h, -5}},
};

}  // namespace velune
