#include "platform/flood_fill.h"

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

// The runs of matching pixels of the rows, each row scanned whole when the
// search first reaches it: a large area needs every pixel read anyway, and
// a small one reads only its own rows.
class RowRuns {
  public:
    RowRuns(const QImage& image, QRgb colour)
        : reader_(image, colour), rows_(static_cast<std::size_t>(image.height()), {0, -1}) {}

    int height() const { return static_cast<int>(rows_.size()); }
    std::size_t count() const { return runs_.size(); }
    const Span& run(std::size_t i) const { return runs_[i]; }
    bool scanned(int y) const { return row(y).end >= 0; }

    // Row y's runs are begin(y) .. end(y) - 1, left to right.
    std::size_t begin(int y) {
        scan(y);
        return static_cast<std::size_t>(row(y).begin);
    }
    std::size_t end(int y) {
        scan(y);
        return static_cast<std::size_t>(row(y).end);
    }

    // The first run of row y that ends at or right of x.
    std::size_t first_reaching(int y, int x) {
        // Scanned first: the scan may move the runs, and with them runs_.begin().
        scan(y);
        const auto from = runs_.begin() + static_cast<std::ptrdiff_t>(row(y).begin);
        const auto to = runs_.begin() + static_cast<std::ptrdiff_t>(row(y).end);
        return static_cast<std::size_t>(
            std::partition_point(from, to, [x](const Span& run) { return run.right < x; }) -
            runs_.begin());
    }

  private:
    struct Row {
        qsizetype begin;
        qsizetype end; // -1 while not scanned
    };
    const Row& row(int y) const { return rows_[static_cast<std::size_t>(y)]; }

    void scan(int y) {
        Row& row = rows_[static_cast<std::size_t>(y)];
        if (row.end >= 0)
            return;
        row.begin = qsizetype(runs_.size());
        reader_.find_runs(y, runs_);
        row.end = qsizetype(runs_.size());
    }

    RowReader reader_;
    std::vector<Span> runs_; // the scanned rows' runs, each row's together
    std::vector<Row> rows_;
};

// The runs connected to the start run: a run touches the runs of the rows
// above and below that share a column with it.
std::vector<Span> connected_runs(RowRuns& rows, std::size_t start) {
    std::vector<std::uint8_t> reached(rows.count(), 0);
    std::vector<std::size_t> pending{start};
    reached[start] = 1;
    while (!pending.empty()) {
        const Span run = rows.run(pending.back());
        pending.pop_back();
        for (const int y : {run.y - 1, run.y + 1}) {
            if (y < 0 || y >= rows.height())
                continue;
            const std::size_t end = rows.end(y);
            reached.resize(rows.count(), 0);
            for (std::size_t i = rows.first_reaching(y, run.left);
                 i < end && rows.run(i).left <= run.right; ++i)
                if (!reached[i]) {
                    reached[i] = 1;
                    pending.push_back(i);
                }
        }
    }
    std::vector<Span> spans;
    for (int y = 0; y < rows.height(); ++y)
        if (rows.scanned(y))
            for (std::size_t i = rows.begin(y); i < rows.end(y); ++i)
                if (reached[i])
                    spans.push_back(rows.run(i));
    return spans;
}

} // namespace

std::vector<Span> connected_spans(const QImage& image, QPoint start, QRgb colour) {
    if (image.format() != QImage::Format_RGB32 || !image.rect().contains(start))
        return {};
    if (((image.pixel(start) ^ colour) & rgb_bits) != 0)
        return {};
    RowRuns rows(image, colour);
    const std::size_t start_run = rows.first_reaching(start.y(), start.x());
    return connected_runs(rows, start_run);
}

} // namespace kx
