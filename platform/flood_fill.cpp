#include "platform/flood_fill.h"

#include "platform/parallel_parts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kx {

namespace {

constexpr QRgb rgb_bits = 0x00ffffffu;

// Reads the rows of a Format_RGB32 bitmap through its own memory, eight
// pixels at a time where runs are long.
class RowReader {
  public:
    RowReader(const QImage& image, QRgb colour)
        : bits_(reinterpret_cast<const QRgb*>(image.constBits())),
          row_step_(image.bytesPerLine() / qsizetype(sizeof(QRgb))), width_(image.width()),
          colour_(colour & rgb_bits), pair_(colour_ | std::uint64_t(colour_) << 32) {}

    // Appends the runs of row y whose pixels have the colour, left to right.
    void find_runs(int y, std::vector<Span>& runs) const {
        const QRgb* pixels = bits_ + y * row_step_;
        for (int x = first(pixels, 0, true); x < width_;) {
            const int end = first(pixels, x + 1, false);
            runs.push_back({y, x, end - 1});
            x = first(pixels, end + 1, true);
        }
    }

  private:
    bool matches(QRgb pixel) const { return (pixel & rgb_bits) == colour_; }

    // The first x of from..width - 1 whose pixel does (or does not) match,
    // width when none.
    int first(const QRgb* pixels, int from, bool matching) const {
        constexpr std::uint64_t pair_bits = rgb_bits | std::uint64_t(rgb_bits) << 32;
        for (std::uint64_t eight[4]; from + 8 <= width_; from += 8) {
            std::memcpy(eight, pixels + from, sizeof eight);
            const std::uint64_t differ[4] = {
                (eight[0] ^ pair_) & pair_bits, (eight[1] ^ pair_) & pair_bits,
                (eight[2] ^ pair_) & pair_bits, (eight[3] ^ pair_) & pair_bits};
            // Matching: stop at eight with one match (a pixel half that is
            // zero); not matching: stop at eight with one mismatch.
            const bool stop =
                matching ? !(has_nonzero_halves(differ[0]) && has_nonzero_halves(differ[1]) &&
                             has_nonzero_halves(differ[2]) && has_nonzero_halves(differ[3]))
                         : (differ[0] | differ[1] | differ[2] | differ[3]) != 0;
            if (stop)
                break;
        }
        while (from < width_ && matches(pixels[from]) != matching)
            ++from;
        return std::min(from, width_);
    }

    static bool has_nonzero_halves(std::uint64_t two) {
        return (two & 0xffffffffu) != 0 && (two >> 32) != 0;
    }

    const QRgb* bits_;
    qsizetype row_step_;
    int width_;
    QRgb colour_;
    std::uint64_t pair_;
};

// The runs of matching pixels of every row: the rows are read in parts at
// once, since every pixel must be read anyway when the area is large.
class RowRuns {
  public:
    RowRuns(const QImage& image, QRgb colour, int parts) : first_(image.height() + 1, 0) {
        const int height = image.height();
        parts = std::clamp(parts, 1, std::max(height, 1));
        const RowReader reader(image, colour);
        std::vector<std::vector<Span>> found(static_cast<std::size_t>(parts));
        run_parts(parts, [&](int part) {
            for (int y = height * part / parts; y < height * (part + 1) / parts; ++y)
                reader.find_runs(y, found[part]);
        });
        std::size_t total = 0;
        for (const std::vector<Span>& runs : found)
            total += runs.size();
        runs_.reserve(total);
        for (const std::vector<Span>& runs : found)
            runs_.insert(runs_.end(), runs.begin(), runs.end());
        for (const Span& run : runs_)
            ++first_[run.y + 1];
        for (int y = 0; y < height; ++y)
            first_[y + 1] += first_[y];
    }

    int height() const { return static_cast<int>(first_.size()) - 1; }
    std::size_t count() const { return runs_.size(); }
    const Span& run(std::size_t i) const { return runs_[i]; }
    std::size_t row_begin(int y) const { return static_cast<std::size_t>(first_[y]); }
    std::size_t row_end(int y) const { return static_cast<std::size_t>(first_[y + 1]); }

    // The first run of row y that ends at or right of x.
    std::size_t first_reaching(int y, int x) const {
        const auto begin = runs_.begin() + first_[y], end = runs_.begin() + first_[y + 1];
        return static_cast<std::size_t>(
            std::partition_point(begin, end, [x](const Span& run) { return run.right < x; }) -
            runs_.begin());
    }

  private:
    std::vector<Span> runs_; // row by row, left to right
    std::vector<int> first_; // row y's runs are first_[y] .. first_[y + 1] - 1
};

// The runs connected to the start run: a run touches the runs of the rows
// above and below that share a column with it.
std::vector<Span> connected_runs(const RowRuns& rows, std::size_t start) {
    std::vector<std::uint8_t> reached(rows.count(), 0);
    std::vector<std::size_t> pending{start};
    reached[start] = 1;
    while (!pending.empty()) {
        const Span run = rows.run(pending.back());
        pending.pop_back();
        for (const int y : {run.y - 1, run.y + 1}) {
            if (y < 0 || y >= rows.height())
                continue;
            for (std::size_t i = rows.first_reaching(y, run.left);
                 i < rows.row_end(y) && rows.run(i).left <= run.right; ++i)
                if (!reached[i]) {
                    reached[i] = 1;
                    pending.push_back(i);
                }
        }
    }
    std::vector<Span> spans;
    for (std::size_t i = 0; i < rows.count(); ++i)
        if (reached[i])
            spans.push_back(rows.run(i));
    return spans;
}

} // namespace

std::vector<Span> connected_spans(const QImage& image, QPoint start, QRgb colour, int parts) {
    if (image.format() != QImage::Format_RGB32 || !image.rect().contains(start))
        return {};
    if (((image.pixel(start) ^ colour) & rgb_bits) != 0)
        return {};
    const RowRuns rows(image, colour, parts);
    const std::size_t start_run = rows.first_reaching(start.y(), start.x());
    return connected_runs(rows, start_run);
}

std::vector<Span> connected_spans(const QImage& image, QPoint start, QRgb colour) {
    return connected_spans(image, start, colour,
                           parts_for_pixels(qint64(image.width()) * image.height()));
}

} // namespace kx
