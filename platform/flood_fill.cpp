#include "platform/flood_fill.h"

#include <cstdint>

namespace kx {

namespace {

constexpr QRgb rgb_bits = 0x00ffffffu;

class AreaScan {
  public:
    AreaScan(const QImage& image, QRgb colour)
        : image_(image), colour_(colour & rgb_bits),
          seen_(static_cast<std::size_t>(image.width()) * image.height(), 0) {}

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
                if (y >= 0 && y < image_.height())
                    push_runs(span.left, span.right, y, seeds);
        }
        return std::move(spans_);
    }

  private:
    bool matches(int x, int y) const {
        return (reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] & rgb_bits) == colour_;
    }

    std::uint8_t& seen(int x, int y) {
        return seen_[static_cast<std::size_t>(y) * image_.width() + x];
    }

    bool open(int x, int y) { return !seen(x, y) && matches(x, y); }

    // The whole run of matching pixels through the seed. A run is seen either
    // completely or not at all, so only the colour decides where it ends.
    Span widen(QPoint seed) {
        Span span{seed.y(), seed.x(), seed.x()};
        while (span.left > 0 && matches(span.left - 1, span.y))
            --span.left;
        while (span.right < image_.width() - 1 && matches(span.right + 1, span.y))
            ++span.right;
        for (int x = span.left; x <= span.right; ++x)
            seen(x, span.y) = 1;
        return span;
    }

    // One seed per run of open pixels of row y below or above left..right.
    void push_runs(int left, int right, int y, std::vector<QPoint>& seeds) {
        bool in_run = false;
        for (int x = left; x <= right; ++x) {
            const bool here = open(x, y);
            if (here && !in_run)
                seeds.emplace_back(x, y);
            in_run = here;
        }
    }

    const QImage& image_;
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
