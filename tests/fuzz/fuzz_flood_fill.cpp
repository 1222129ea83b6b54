// The flood fill on small pictures. Bytes 0 and 1 give the size (1..32 by
// 1..32), bytes 2 and 3 the start pixel (which may lie off the picture),
// every further byte one pixel from a palette of white, white with another
// alpha byte, nearly white, black and grey. The filled pixels must be exactly
// the 4-connected white component of the start, found here separately by a
// plain breadth-first search.

#include "fuzz_check.h"

#include "platform/canvas.h"

#include <QImage>
#include <array>
#include <cstdint>
#include <queue>
#include <string>
#include <vector>

using namespace kx;
using kx::fuzz::check;

namespace {

constexpr QRgb white = 0xffffffffu;
constexpr QRgb fill_colour = 0xffff0000u; // not in the palette
constexpr std::array<QRgb, 5> palette{
    white,
    0x00ffffffu, // white as well: only the red, green and blue bytes count
    0xfffeffffu, 0xff000000u, 0xff808080u,
};

bool is_white(QRgb pixel) {
    return (pixel & 0x00ffffffu) == (white & 0x00ffffffu);
}

// The pixels that a fill from start must reach, row by row.
std::vector<bool> white_component(const QImage& image, QPoint start) {
    const int width = image.width();
    std::vector<bool> inside(static_cast<std::size_t>(width * image.height()), false);
    if (!image.rect().contains(start) || !is_white(image.pixel(start)))
        return inside;
    std::queue<QPoint> open;
    open.push(start);
    inside[static_cast<std::size_t>(start.y() * width + start.x())] = true;
    while (!open.empty()) {
        const QPoint p = open.front();
        open.pop();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = p + step;
            if (!image.rect().contains(next))
                continue;
            const auto index = static_cast<std::size_t>(next.y() * width + next.x());
            if (!inside[index] && is_white(image.pixel(next))) {
                inside[index] = true;
                open.push(next);
            }
        }
    }
    return inside;
}

std::string where(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4)
        return 0;
    const int width = 1 + data[0] % 32;
    const int height = 1 + data[1] % 32;
    // Start coordinates from -8 to 39: some lie off the picture.
    const QPoint start(data[2] % 48 - 8, data[3] % 48 - 8);

    Canvas canvas(width, height);
    QImage& image = canvas.image();
    std::size_t next = 4;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = next < size ? palette[data[next++] % palette.size()] : white;
    }
    const QImage before = image.copy();
    const std::vector<bool> expected = white_component(before, start);

    canvas.brush = Brush{fill_colour, BrushStyle::Solid};
    canvas.flood_fill(start.x(), start.y(), white);

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb now = reinterpret_cast<const QRgb*>(canvas.image().constScanLine(y))[x];
            const QRgb was = reinterpret_cast<const QRgb*>(before.constScanLine(y))[x];
            if (expected[static_cast<std::size_t>(y * width + x)])
                check((now & 0x00ffffffu) == (fill_colour & 0x00ffffffu),
                      "every pixel of the white component is filled", where(x, y));
            else
                check(now == was, "no pixel outside the white component changes", where(x, y));
        }
    }
    return 0;
}
