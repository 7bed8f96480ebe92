/*
 * Picks a small set of colours for an image and maps an image's pixels onto such a set. choose
 * counts colours, splits the counted list into boxes, averages each box and refines the averages;
 * apply takes a colour list and writes each pixel as an index into it. Both go through nearest, so
 * refinement and mapping judge closeness by the same weighted distance.
 */
#include "palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace {

struct Entry {
    std::array<int, 3> rgb;
    int count;
};

// A half-open range of the shared entry vector, not a copy. Sorting a box reorders only its own
// stretch, but growing the vector would invalidate the iterators. widest and mean need at least
// one entry.
struct Box {
    std::vector<Entry>::iterator begin, end;

    long long population() const
    {
        long long n = 0;
        for (auto it = begin; it != end; ++it) n += it->count;
        return n;
    }
    // The channel with the widest spread and that spread.
    std::pair<int, int> widest() const
    {
        int best = 0, bestRange = -1;
        for (int c = 0; c < 3; ++c) {
            auto [lo, hi] = std::minmax_element(begin, end, [c](const Entry &a, const Entry &b) {
                return a.rgb[c] < b.rgb[c];
            });
            const int range = hi->rgb[c] - lo->rgb[c];
            // The strict comparison settles ties in the order red, green, blue.
            if (range > bestRange) { best = c; bestRange = range; }
        }
        return {best, bestRange};
    }
    std::array<double, 3> mean() const
    {
        std::array<double, 3> sum{};
        double n = 0;
        for (auto it = begin; it != end; ++it) {
            // Weighting by count makes this the mean over pixels: value 10 seen three times and 50
            // seen once give 20, not 30.
            for (int c = 0; c < 3; ++c) sum[c] += double(it->rgb[c]) * it->count;
            n += it->count;
        }
        for (auto &s : sum) s /= n;
        return sum;
    }
};

int distance(const std::array<int, 3> &a, const std::array<double, 3> &b)
{
    // Weighted like the eye: green counts most, blue least.
    const double dr = a[0] - b[0], dg = a[1] - b[1], db = a[2] - b[2];
    // A difference of 10 costs 400 in green, 300 in red and 200 in blue. The largest sum, 9 * 255
    // * 255 = 585225, fits an int.
    return int(3 * dr * dr + 4 * dg * dg + 2 * db * db);
}

int nearest(const std::array<int, 3> &rgb, const std::vector<std::array<double, 3>> &colours)
{
    int best = 0, bestDistance = INT32_MAX;
    for (int i = 0; i < int(colours.size()); ++i) {
        const int d = distance(rgb, colours[i]);
        if (d < bestDistance) { best = i; bestDistance = d; }
    }
    return best;
}

std::array<int, 3> channels(QRgb c) { return {qRed(c), qGreen(c), qBlue(c)}; }

} // namespace

namespace palette {

QList<QRgb> choose(const QImage &image, int maxColours)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::unordered_map<QRgb, int> histogram;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) >= 128) ++histogram[line[x] | 0xff000000u];
    }
    std::vector<Entry> entries;
    for (const auto &[rgb, count] : histogram) entries.push_back({channels(rgb), count});
    if (entries.empty()) return {};

    // Median cut: split the box whose widest channel spread, weighted by the square root of
    // its population, is largest, so big flat areas and long gradients both get colours.
    std::vector<Box> boxes{{entries.begin(), entries.end()}};
    while (int(boxes.size()) < maxColours) {
        int pick = -1;
        double pickScore = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].end - boxes[i].begin < 2) continue;
            // A spread of 100 over 400 pixels scores 2000, as does a spread of 20 over 10000
            // pixels.
            const double score = boxes[i].widest().second * std::sqrt(double(boxes[i].population()));
            if (score > pickScore) { pick = i; pickScore = score; }
        }
        // Every box is down to a single colour, so the image has fewer colours than allowed.
        if (pick < 0) break;
        Box box = boxes[pick];
        const int c = box.widest().first;
        std::sort(box.begin, box.end, [c](const Entry &a, const Entry &b) { return a.rgb[c] < b.rgb[c]; });
        const long long half = box.population() / 2;
        long long seen = 0;
        // Entries move to the lower half while their total stays within half the population; the
        // last one always stays in the upper half. Counts 5, 3, 2 give half = 5 and a cut after
        // the first entry.
        auto cut = box.begin;
        while (cut + 1 < box.end && seen + cut->count <= half) seen += (cut++)->count;
        // With counts 9 and 1 the first entry alone exceeds half; taking it anyway keeps both
        // boxes non-empty.
        if (cut == box.begin) ++cut;
        boxes[pick] = {box.begin, cut};
        boxes.push_back({cut, box.end});
    }

    std::vector<std::array<double, 3>> colours;
    for (const Box &box : boxes) colours.push_back(box.mean());

    // K-means: move every colour to the mean of the histogram entries nearest to it.
    for (int round = 0; round < 6; ++round) {
        // Sums are gathered apart from colours so that a whole round compares against the same
        // centres. A colour that attracts no entry keeps its place.
        std::vector<std::array<double, 4>> sums(colours.size(), {0, 0, 0, 0});
        for (const Entry &e : entries) {
            auto &s = sums[nearest(e.rgb, colours)];
            for (int c = 0; c < 3; ++c) s[c] += double(e.rgb[c]) * e.count;
            s[3] += e.count;
        }
        for (size_t i = 0; i < colours.size(); ++i)
            if (sums[i][3] > 0)
                for (int c = 0; c < 3; ++c) colours[i][c] = sums[i][c] / sums[i][3];
    }

    QList<QRgb> result;
    for (const auto &c : colours)
        result.append(qRgb(int(std::lround(c[0])), int(std::lround(c[1])), int(std::lround(c[2]))));
    // unique drops only adjacent duplicates, hence the sort. Centres that round to the same colour
    // merge, so the result can be shorter than maxColours.
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

QImage apply(const QImage &image, const QList<QRgb> &colours, bool dither)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width(), h = rgb.height();
    std::vector<std::array<double, 3>> table;
    for (QRgb c : colours) table.push_back({double(qRed(c)), double(qGreen(c)), double(qBlue(c))});

    QImage out(w, h, QImage::Format_Indexed8);
    out.setColorTable(colours);
    // Error carried to the current and the next row, one pixel of margin on each side.
    std::vector<std::array<double, 3>> here(w + 2), below(w + 2);
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *target = out.scanLine(y);
        const bool forward = y % 2 == 0;
        // After the swap below holds the finished row's errors, which must not leak into the row
        // after next.
        std::fill(below.begin(), below.end(), std::array<double, 3>{0, 0, 0});
        for (int i = 0; i < w; ++i) {
            const int x = forward ? i : w - 1 - i;
            const int step = forward ? 1 : -1;
            std::array<int, 3> want = channels(line[x]);
            if (dither)
                for (int c = 0; c < 3; ++c)
                    want[c] = std::clamp(int(std::lround(want[c] + here[x + 1][c])), 0, 255);
            const int index = nearest(want, table);
            target[x] = uchar(index);
            if (!dither) continue;
            for (int c = 0; c < 3; ++c) {
                // Measured from the clamped value, so whatever clamping cut off is not passed on.
                const double error = want[c] - table[index][c];
                // step points in the direction of travel, so this share lands on a pixel still to
                // come. An error of 16 gives 7 ahead, then 3, 5 and 1 in the next row; shares that
                // fall in the margins are dropped.
                here[x + 1 + step][c] += error * 7 / 16;
                below[x + 1 - step][c] += error * 3 / 16;
                below[x + 1][c] += error * 5 / 16;
                below[x + 1 + step][c] += error * 1 / 16;
            }
        }
        std::swap(here, below);
    }
    return out;
}

} // namespace palette
