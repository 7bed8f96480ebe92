/*
 * Formats the three hidden parameters as one line of text for the speech label.
 */
#include "status_line.h"

namespace velune {

std::u16string numberText(std::int16_t value)
{
    std::u16string text(1, value < 0 ? u'-' : u' ');
    // Widen first: the magnitude of -32768 does not fit 16 bits.
    int magnitude = value < 0 ? -static_cast<int>(value) : value;
    std::u16string digits;
    // Digits come out lowest first and are put in front: 305 yields 5, 05, 305. The test comes
    // last so that 0 still gives one digit.
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    return text + digits;
}

std::u16string statusLine(const Params& params)
{
    return u"｢オルヴァ　べるね｣現在の状態データー:"
           u"あなたへの愛情度[" + numberText(params.love) +
           u"]積極性[" + numberText(params.pow) +
           u"]好奇心[" + numberText(params.h) +
           u"]　　";
}

}  // namespace velune
