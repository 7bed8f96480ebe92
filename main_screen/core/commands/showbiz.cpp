/*
 * The data of a conversation command available from the start, with fifteen lines for fifteen
 * picks. It nudges each hidden parameter by one and can uncover Command19.
 */
#include "definition_kit.h"

namespace velune {
using namespace define;

namespace {
constexpr std::u16string_view lines[] = {
    u"最近よく聞いてる曲ってある？新しい曲を教えてもらうの、好きなんだ。",
    u"カラオケに行ったら、あなたは何を歌う？あたしはまず盛り上がる曲から。",
    u"テレビの歌番組って、つい最後まで見ちゃうよね。",
    u"アイドルのステージって、きらきらしてて、こっちまで元気になれるの。",
    u"ライブの帰り道って、耳がじんじんしてるのに、気分は最高なんだよね。",
    u"芸能人のうわさ話って、本当かどうかわからないのに、つい読んじゃう。",
    u"雨の日には、ゆっくりしたピアノの曲が合うと思うの。",
    u"楽器って何か弾ける？あたし、リコーダーならちょっとだけ吹けるよ。",
    u"好きな歌手の新曲が出る日は、朝からそわそわしちゃう。",
    u"ドラマの主題歌って、聞くだけでその場面を思い出しちゃうよね。",
    u"お笑い番組だと、あなたはどんな芸人さんが好き？",
    u"昔の歌謡曲って、歌詞がまっすぐで心にしみるんだよね。",
    u"作業中は音楽を聞く派？静かなほうが集中できる派？",
    u"歌がうまい人ってうらやましいな。あたし、音程がちょっとあやしいの。",
    u"もしあたしが歌手デビューしたら、あなたはファン第一号になってくれる？",
};
}  // namespace

// Love 29 and h 125 before the click are just enough: they become 30 and 126, while h 124 would
// stop at 125 and fail. Without a floor, pow can go from 0 to -1.
extern constinit const CommandDef showBusinessAndMusic{
    .button = Command31,
    .caption = u"芸能音楽",
    .visibleAtStart = true,
    .picks = 15,
    .lines = lines,
    .picture = Image3,
    .changes = {{love, +1}, {h, +1}, {pow, -1}},
    .reveals = {
        {.when = {{love, atLeast, 30}, {h, above, 125}}, .show = Command19},
    },
};

}  // namespace velune
