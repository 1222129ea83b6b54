#include "platform/flood_fill.h"

#include <algorithm>
#include <cstdint>

namespace kx {

namespace {

constexpr QRgb rgb_bits = 0x00ffffffu;

class AreaScan {
  public:
    // The rows are read through the bitmap's own memory: the scan looks at
    // every pixel of the area several times.
    AreaScan(const QImage& image, QRgb colour)
        : bits_(reinterpret_cast<const QRgb*>(image.constBits())),
          row_step_(image.bytesPerLine() / qsizetype(sizeof(QRgb))), width_(image.width()),
          height_(image.height()), colour_(colour & rgb_bits),
          seen_(static_cast<std::size_t>(width_) * height_, 0) {}

    std::vector<Span> run(QPoint start) {
        std::vector<QPoint> seeds{start};
        while (!seeds.empty()) {
            const QPoint seed = seeds.back();
            seeds.pop_back();
            if (!open(seed.x(), seed.y()))
                continue;
            const Span span = widen(seed);
            spans_.push_back(span);
            for (const int y : {span.y - 1, span.y + 1})
                if (y >= 0 && y < height_)
                    push_runs(span.left, span.right, y, seeds);
        }
        return std::move(spans_);
    }

  private:
    const QRgb* row(int y) const { return bits_ + y * row_step_; }
    std::uint8_t* seen_row(int y) { return seen_.data() + static_cast<std::size_t>(y) * width_; }

    bool matches(QRgb pixel) const { return (pixel & rgb_bits) == colour_; }
    bool matches(int x, int y) const { return matches(row(y)[x]); }
    bool open(int x, int y) { return !seen_row(y)[x] && matches(x, y); }

    // The whole run of matching pixels through the seed. A run is seen either
    // completely or not at all, so only the colour decides where it ends.
    Span widen(QPoint seed) {
        const QRgb* pixels = row(seed.y());
        Span span{seed.y(), seed.x(), seed.x()};
        while (span.left > 0 && matches(pixels[span.left - 1]))
            --span.left;
        while (span.right < width_ - 1 && matches(pixels[span.right + 1]))
            ++span.right;
        std::uint8_t* seen = seen_row(span.y);
        std::fill(seen + span.left, seen + span.right + 1, std::uint8_t(1));
        return span;
    }

    // One seed per run of open pixels of row y below or above left..right.
    void push_runs(int left, int right, int y, std::vector<QPoint>& seeds) {
        const QRgb* pixels = row(y);
        const std::uint8_t* seen = seen_row(y);
        bool in_run = false;
        for (int x = left; x <= right; ++x) {
            const bool here = !seen[x] && matches(pixels[x]);
            if (here && !in_run)
                seeds.emplace_back(x, y);
            in_run = here;
        }
    }

    const QRgb* bits_;
    qsizetype row_step_;
    int width_;
    int height_;
    QRgb colour_;
    std::vector<std::uint8_t> seen_;
    std::vector<Span> spans_;
};

} // namespace

std::vector<Span> connected_spans(const QImage& image, QPoint start, QRgb colour) {
    if (image.format() != QImage::Format_RGB32 || !image.rect().contains(start))
        return {};
    return AreaScan(image, colour).run(start);
}

} // namespace kx
