#include "platform/flood_fill.h"

#include "platform/pixel_search.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace kx {

namespace {

constexpr QRgb rgb_bits = 0x00ffffffu;

// Reads the rows of a Format_RGB32 bitmap through its own memory.
class RowReader {
  public:
    RowReader(const QImage& image, QRgb colour)
        : bits_(reinterpret_cast<const QRgb*>(image.constBits())),
          row_step_(image.bytesPerLine() / qsizetype(sizeof(QRgb))), width_(image.width()),
          colour_(colour) {}

    // Appends the runs of row y whose pixels have the colour, left to right.
    void find_runs(int y, std::vector<Span>& runs) const {
        const QRgb* pixels = bits_ + y * row_step_;
        for (int x = first_pixel(pixels, 0, width_, colour_, true); x < width_;) {
            const int end = first_pixel(pixels, x + 1, width_, colour_, false);
            runs.push_back({y, x, end - 1});
            x = first_pixel(pixels, end + 1, width_, colour_, true);
        }
    }

  private:
    const QRgb* bits_;
    qsizetype row_step_;
    int width_;
    QRgb colour_;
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
    // just below it. A search going up reads the rows above in blocks, each
    // block top down: the processor reads ahead along rising addresses only,
    // and falling rows would make each row start with a wait for memory.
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

    RowReader reader_;
    std::vector<Span> runs_; // the scanned rows' runs, each row's together
    std::vector<Row> rows_;
};

// Visits the runs connected to the start run, each once, when the search
// takes it: a run touches the runs of the rows above and below that share a
// column with it. Both neighbour rows are scanned before the run is visited.
void visit_connected_runs(RowRuns& rows, std::size_t start, const SpanVisitor& visit) {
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
        visit(run);
    }
}

} // namespace

bool area_is_there(const QImage& image, QPoint start, QRgb colour) {
    return image.format() == QImage::Format_RGB32 && image.rect().contains(start) &&
           ((image.pixel(start) ^ colour) & rgb_bits) == 0;
}

void for_each_connected_span(const QImage& image, QPoint start, QRgb colour,
                             const SpanVisitor& visit) {
    if (!area_is_there(image, start, colour))
        return;
    RowRuns rows(image, colour);
    const std::size_t start_run = rows.first_reaching(start.y(), start.x());
    visit_connected_runs(rows, start_run, visit);
}

std::vector<Span> connected_spans(const QImage& image, QPoint start, QRgb colour) {
    std::vector<Span> spans;
    for_each_connected_span(image, start, colour,
                            [&spans](const Span& span) { spans.push_back(span); });
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
        return std::tie(a.y, a.left) < std::tie(b.y, b.left);
    });
    return spans;
}

} // namespace kx
