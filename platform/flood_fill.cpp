#include "platform/flood_fill.h"

#include "platform/pixel_op.h"
#include "platform/pixel_search.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>

namespace kx {

namespace {

constexpr QRgb rgb_bits = 0x00ffffffu;

// What a fill paints into the runs it finds, and how far it has painted
// each while reading it.
struct RunPaint {
    WritableRows rows;
    BrushPattern pattern;
    QRgb colour;
    // For each run found, in the order found (the order of RowRuns' runs).
    std::vector<int> painted_ends;
};

// Reads the rows of a Format_RGB32 bitmap through its own memory, and finds
// the runs of pixels of the area's colour.
//
// A reader that fills also paints each run while it reads it: the pixels
// are then in the processor's caches (with AVX2, in its registers), and
// painting costs hardly more than reading. It cannot know yet whether the
// run belongs to the area; settle() later paints the rest of the runs that
// do and gives the pixels of the others back. So that giving back is exact,
// a run is painted while read only as far as its pixels are exactly the
// opaque colour; from the first of another alpha byte on it waits for
// settle().
class RowReader {
  public:
    RowReader(const QImage& image, QRgb colour)
        : RowReader(reinterpret_cast<const QRgb*>(image.constBits()),
                    image.bytesPerLine() / qsizetype(sizeof(QRgb)), image.width(), colour) {}

    RowReader(QImage& image, QRgb colour, const BrushPattern& pattern, QRgb paint)
        : RowReader(RunPaint{WritableRows(image), pattern, opaque(paint), {}}, image.width(),
                    colour) {}

    // Appends the runs of row y whose pixels have the colour, left to right;
    // a reader that fills paints them as far as it may.
    void find_runs(int y, std::vector<Span>& runs) {
        const QRgb* pixels = bits_ + y * row_step_;
        for (int x = first_pixel(pixels, 0, width_, colour_, true); x < width_;) {
            int searched_to = x + 1;
            if (paint_) {
                searched_to = paint_while_equal(paint_->rows.row(y), x, width_, opaque(colour_),
                                                paint_->pattern.row(y), paint_->colour);
                paint_->painted_ends.push_back(searched_to);
            }
            const int end = first_pixel(pixels, searched_to, width_, colour_, false);
            runs.push_back({y, x, end - 1});
            x = first_pixel(pixels, end + 1, width_, colour_, true);
        }
    }

    // Once the search knows whether the run found as number `found`
    // belongs to the area: paints the rest of a run that does, and gives
    // the painted pixels of a run that does not their colour back.
    void settle(std::size_t found, const Span& run, bool in_area) {
        if (!paint_)
            return;
        QRgb* const row = paint_->rows.row(run.y);
        const int painted_end = paint_->painted_ends[found];
        if (in_area)
            paint_pattern_row(row, painted_end, run.right, paint_->pattern.row(run.y),
                              paint_->colour, PenMode::Copy);
        else
            fill_pixels(row + run.left, static_cast<std::size_t>(painted_end - run.left),
                        opaque(colour_));
    }

  private:
    RowReader(const QRgb* bits, qsizetype row_step, int width, QRgb colour)
        : bits_(bits), row_step_(row_step), width_(width), colour_(colour) {}

    RowReader(const RunPaint& paint, int width, QRgb colour)
        : RowReader(paint.rows.bits, paint.rows.step, width, colour) {
        paint_ = paint;
    }

    const QRgb* bits_;
    qsizetype row_step_;
    int width_;
    QRgb colour_;
    std::optional<RunPaint> paint_;
};

// The runs of matching pixels of the rows, each row scanned whole when the
// search first reaches it: a large area needs every pixel read anyway, and
// a small one reads only its own rows.
class RowRuns {
  public:
    RowRuns(RowReader& reader, int height)
        : reader_(reader), rows_(static_cast<std::size_t>(height), {0, -1}) {}

    int height() const { return static_cast<int>(rows_.size()); }
    std::size_t count() const { return runs_.size(); }
    const Span& run(std::size_t i) const { return runs_[i]; }

    // Row y's runs end before end(y), left to right.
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

    bool scanned(int y) const { return row(y).end >= 0; }

    // The scanned rows are always one band (the search reaches only rows
    // next to scanned ones), so a row not yet scanned lies just above or
    // just below it, and no row is read twice (a filling reader has painted
    // it). A search going up reads the rows above in blocks, each block top
    // down: the processor reads ahead along rising addresses only, and
    // falling rows would make each row start with a wait for memory.
    void scan(int y) {
        if (scanned(y))
            return;
        constexpr int block_rows = 16;
        const bool going_up = y + 1 < height() && scanned(y + 1);
        for (int row = going_up ? std::max(0, y - block_rows + 1) : y; row <= y; ++row)
            scan_row(row);
    }

    void scan_row(int y) {
        Row& row = rows_[static_cast<std::size_t>(y)];
        row.begin = qsizetype(runs_.size());
        reader_.find_runs(y, runs_);
        row.end = qsizetype(runs_.size());
    }

    RowReader& reader_;
    std::vector<Span> runs_; // the scanned rows' runs, each row's together
    std::vector<Row> rows_;
};

// Which of the scanned runs are connected to the start run, one flag per
// run: a run touches the runs of the rows above and below that share a
// column with it.
std::vector<std::uint8_t> connected_runs(RowRuns& rows, std::size_t start) {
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
    return reached;
}

} // namespace

bool area_is_there(const QImage& image, QPoint start, QRgb colour) {
    return image.format() == QImage::Format_RGB32 && image.rect().contains(start) &&
           ((image.pixel(start) ^ colour) & rgb_bits) == 0;
}

std::vector<Span> connected_spans(const QImage& image, QPoint start, QRgb colour) {
    if (!area_is_there(image, start, colour))
        return {};
    RowReader reader(image, colour);
    RowRuns rows(reader, image.height());
    const std::vector<std::uint8_t> reached =
        connected_runs(rows, rows.first_reaching(start.y(), start.x()));
    std::vector<Span> spans;
    for (std::size_t i = 0; i < reached.size(); ++i)
        if (reached[i])
            spans.push_back(rows.run(i));
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
        return std::tie(a.y, a.left) < std::tie(b.y, b.left);
    });
    return spans;
}

QRect fill_connected_area(QImage& image, QPoint start, QRgb colour, const BrushPattern& pattern,
                          QRgb paint) {
    if (!area_is_there(image, start, colour))
        return {};
    RowReader reader(image, colour, pattern, paint);
    RowRuns rows(reader, image.height());
    const std::vector<std::uint8_t> reached =
        connected_runs(rows, rows.first_reaching(start.y(), start.x()));
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (std::size_t i = 0; i < reached.size(); ++i) {
        const Span& run = rows.run(i);
        reader.settle(i, run, reached[i] != 0);
        if (!reached[i])
            continue;
        left = std::min(left, run.left);
        right = std::max(right, run.right);
        top = std::min(top, run.y);
        bottom = std::max(bottom, run.y);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace kx
