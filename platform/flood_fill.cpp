#include "platform/flood_fill.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kx {

namespace {

constexpr QRgb rgb_bits = 0x00ffffffu;

class AreaScan {
  public:
    // The rows are read through the bitmap's own memory, several pixels at a
    // time where runs are long.
    AreaScan(const QImage& image, QRgb colour)
        : bits_(reinterpret_cast<const QRgb*>(image.constBits())),
          row_step_(image.bytesPerLine() / qsizetype(sizeof(QRgb))), width_(image.width()),
          height_(image.height()), colour_(colour & rgb_bits),
          seen_(static_cast<std::size_t>(width_) * height_, 0) {}

    // Every pixel of the area is claimed (marked seen) by the first scan that
    // reaches it, as part of a run that is then widened once; the other
    // neighbour's scan only reads the mark.
    std::vector<Span> run(QPoint start) {
        std::vector<Span> spans;
        if (!open(start.x(), start.y()))
            return spans;
        std::vector<Span> pending{claim(start.y(), start.x())};
        while (!pending.empty()) {
            Span span = pending.back();
            pending.pop_back();
            widen(span);
            for (const int y : {span.y - 1, span.y + 1})
                if (y >= 0 && y < height_)
                    claim_runs(span.left, span.right, y, pending);
            spans.push_back(span);
        }
        return spans;
    }

  private:
    const QRgb* row(int y) const { return bits_ + y * row_step_; }
    std::uint8_t* seen_row(int y) { return seen_.data() + static_cast<std::size_t>(y) * width_; }

    bool matches(QRgb pixel) const { return (pixel & rgb_bits) == colour_; }
    bool open(int x, int y) { return !seen_row(y)[x] && matches(row(y)[x]); }

    // The first x of from..to - 1 whose pixel does not match (to when none),
    // eight pixels at a time as four pairs: most runs are long.
    int first_mismatch(const QRgb* pixels, int from, int to) const {
        const std::uint64_t pair = colour_ | std::uint64_t(colour_) << 32;
        const std::uint64_t pair_bits = rgb_bits | std::uint64_t(rgb_bits) << 32;
        for (std::uint64_t eight[4]; from + 8 <= to; from += 8) {
            std::memcpy(eight, pixels + from, sizeof eight);
            if (((eight[0] ^ pair) | (eight[1] ^ pair) | (eight[2] ^ pair) | (eight[3] ^ pair)) &
                pair_bits)
                break;
        }
        while (from < to && matches(pixels[from]))
            ++from;
        return from;
    }

    // The first x of from..to - 1 already seen (to when none), eight at a time.
    static int first_seen(const std::uint8_t* seen, int from, int to) {
        for (std::uint64_t eight; from + 8 <= to; from += 8) {
            std::memcpy(&eight, seen + from, sizeof eight);
            if (eight != 0)
                break;
        }
        while (from < to && !seen[from])
            ++from;
        return from;
    }

    // The first x of from..to - 1 not seen yet (to when none). A run claimed
    // just before may end beyond to, so from can lie past it.
    static int first_unseen(const std::uint8_t* seen, int from, int to) {
        if (from >= to)
            return to;
        const void* found = std::memchr(seen + from, 0, static_cast<std::size_t>(to - from));
        return found ? static_cast<int>(static_cast<const std::uint8_t*>(found) - seen) : to;
    }

    // The open pixels of row y from the open pixel x rightward.
    Span claim(int y, int x) {
        const QRgb* pixels = row(y);
        std::uint8_t* seen = seen_row(y);
        const int end = first_mismatch(pixels, x + 1, width_);
        const int right = first_seen(seen, x + 1, end) - 1;
        std::fill(seen + x, seen + right + 1, std::uint8_t(1));
        return {y, x, right};
    }

    // Extends a claimed run by the open pixels on its left.
    void widen(Span& span) {
        const QRgb* pixels = row(span.y);
        std::uint8_t* seen = seen_row(span.y);
        int left = span.left;
        while (left > 0 && !seen[left - 1] && matches(pixels[left - 1]))
            --left;
        std::fill(seen + left, seen + span.left, std::uint8_t(1));
        span.left = left;
    }

    // Claims the runs of open pixels of row y that begin below or above
    // left..right.
    void claim_runs(int left, int right, int y, std::vector<Span>& pending) {
        const QRgb* pixels = row(y);
        const std::uint8_t* seen = seen_row(y);
        for (int x = first_unseen(seen, left, right + 1); x <= right;
             x = first_unseen(seen, x + 1, right + 1))
            if (matches(pixels[x])) {
                pending.push_back(claim(y, x));
                x = pending.back().right;
            }
    }

    const QRgb* bits_;
    qsizetype row_step_;
    int width_;
    int height_;
    QRgb colour_;
    std::vector<std::uint8_t> seen_;
};

} // namespace

std::vector<Span> connected_spans(const QImage& image, QPoint start, QRgb colour) {
    if (image.format() != QImage::Format_RGB32 || !image.rect().contains(start))
        return {};
    return AreaScan(image, colour).run(start);
}

} // namespace kx
