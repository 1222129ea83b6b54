// The search for the first pixel of a row that has, or has not, an RGB
// value: every way of searching the processor can run gives the answer of
// a plain pixel-by-pixel loop, at every place the wide registers split a
// row (8 and 32 pixels), whatever the alpha bytes. The same for the search
// that paints the run of one exact pixel value it passes with an 8-pixel
// pattern.

#include "platform/pixel_search.h"

#include <QtTest>
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

using namespace kx;

namespace {

constexpr QRgb rgb_bits = 0x00ffffffu;

int first_plainly(const std::vector<QRgb>& row, int from, QRgb rgb, bool matching) {
    const int width = static_cast<int>(row.size());
    for (int x = from; x < width; ++x)
        if ((((row[x] ^ rgb) & rgb_bits) == 0) == matching)
            return x;
    return width;
}

// What a plain loop paints of the run of exactly `pixel` from `from` on,
// and where the run ends.
int paint_plainly(std::vector<QRgb>& row, int from, QRgb pixel, std::uint8_t pattern, QRgb paint) {
    int x = from;
    for (; x < static_cast<int>(row.size()) && row[static_cast<std::size_t>(x)] == pixel; ++x)
        if ((pattern >> (x & 7) & 1u) != 0)
            row[static_cast<std::size_t>(x)] = paint;
    return x;
}

} // namespace

class TestPixelSearch : public QObject {
    Q_OBJECT

  private slots:
    void every_search_finds_the_first_data();
    void every_search_finds_the_first();
    void random_rows_agree_with_a_plain_loop();
    void every_alignment_of_the_start_agrees_with_a_plain_loop();
    void every_paint_agrees_with_a_plain_loop_data();
    void every_paint_agrees_with_a_plain_loop();
};

void TestPixelSearch::every_search_finds_the_first_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("odd_one"); // the one pixel of the other colour; -1 for none
    QTest::addColumn<QRgb>("row_colour");
    QTest::addColumn<QRgb>("searched");
    QTest::addColumn<bool>("matching");
    QTest::addColumn<int>("expected");
    const QRgb white = 0xffffffffu, black = 0xff000000u;
    QTest::newRow("empty row") << 0 << -1 << white << white << true << 0;
    QTest::newRow("one pixel, matching") << 1 << -1 << white << white << true << 0;
    QTest::newRow("one pixel, none") << 1 << -1 << black << white << true << 1;
    // A white row with one black pixel: where does the white run end?
    for (const int width : {7, 8, 9, 31, 32, 33, 63, 64, 65, 100})
        for (const int odd : {0, 1, 6, 7, 8, 9, 15, 16, 23, 24, 31, 32, 33, 40, 63, 64, 99})
            if (odd < width)
                QTest::addRow("white run of %d ended at %d", width, odd)
                    << width << odd << white << white << false << odd;
    // A black row with one white pixel: where does the first white start?
    for (const int width : {8, 32, 40, 70})
        for (const int odd : {0, 3, 7, 8, 31, 32, 39, 69})
            if (odd < width)
                QTest::addRow("white found at %d of %d", odd, width)
                    << width << odd << black << white << true << odd;
    QTest::newRow("long row without the colour") << 70 << -1 << black << white << true << 70;
    QTest::newRow("long row all of the colour") << 70 << -1 << white << white << false << 70;
    // Only the red, green and blue bytes count.
    QTest::newRow("white of another alpha matches")
        << 40 << -1 << 0x00ffffffu << white << false << 40;
    QTest::newRow("nearly white does not") << 40 << 35 << white << 0xfffeffffu << true << 40;
}

void TestPixelSearch::every_search_finds_the_first() {
    QFETCH(int, width);
    QFETCH(int, odd_one);
    QFETCH(QRgb, row_colour);
    QFETCH(QRgb, searched);
    QFETCH(bool, matching);
    QFETCH(int, expected);
    std::vector<QRgb> row(static_cast<std::size_t>(width), row_colour);
    if (odd_one >= 0)
        row[static_cast<std::size_t>(odd_one)] = ~row_colour | 0xff000000u;
    for (const PixelSearch search : pixel_searches())
        for (int from = 0; from <= width; from += std::max(1, width / 5))
            QCOMPARE(search(row.data(), from, width, searched, matching),
                     from == 0 ? expected : first_plainly(row, from, searched, matching));
    QCOMPARE(first_pixel(row.data(), 0, width, searched, matching), expected);
}

void TestPixelSearch::random_rows_agree_with_a_plain_loop() {
    // Runs of random length of white, white of another alpha and grey.
    std::mt19937 random(11);
    const QRgb palette[] = {0xffffffffu, 0x00ffffffu, 0xff808080u};
    for (int round = 0; round < 300; ++round) {
        std::vector<QRgb> row;
        const int width = std::uniform_int_distribution<int>(0, 300)(random);
        while (static_cast<int>(row.size()) < width) {
            const QRgb colour = palette[random() % 3];
            const int length = std::uniform_int_distribution<int>(1, 70)(random);
            for (int i = 0; i < length && static_cast<int>(row.size()) < width; ++i)
                row.push_back(colour);
        }
        const int from = std::uniform_int_distribution<int>(0, width)(random);
        for (const bool matching : {true, false})
            for (const PixelSearch search : pixel_searches())
                QCOMPARE(search(row.data(), from, width, 0xffffffffu, matching),
                         first_plainly(row, from, 0xffffffffu, matching));
    }
}

// The wide search steps to the next 32-byte boundary after its first eight
// pixels: a row placed at each of the eight pixel offsets from a boundary,
// searched from each of its first pixels, with the one other pixel anywhere
// in the first stretch.
void TestPixelSearch::every_alignment_of_the_start_agrees_with_a_plain_loop() {
    constexpr int width = 100;
    alignas(32) QRgb buffer[width + 8];
    for (int offset = 0; offset < 8; ++offset)
        for (int odd_one = 0; odd_one < 40; ++odd_one)
            for (const bool matching : {true, false}) {
                const QRgb colour = matching ? 0xff808080u : 0xffffffffu;
                const QRgb other = matching ? 0xffffffffu : 0xff808080u;
                std::vector<QRgb> row(width, colour);
                row[static_cast<std::size_t>(odd_one)] = other;
                std::copy(row.begin(), row.end(), buffer + offset);
                for (int from = 0; from < 16; ++from)
                    for (const PixelSearch search : pixel_searches())
                        QCOMPARE(search(buffer + offset, from, width, 0xffffffffu, matching),
                                 first_plainly(row, from, 0xffffffffu, matching));
            }
}

void TestPixelSearch::every_paint_agrees_with_a_plain_loop_data() {
    QTest::addColumn<int>("pattern");
    QTest::newRow("solid") << 0xff;
    QTest::newRow("one of eight") << 0x10;
    QTest::newRow("first and last of eight") << 0x81;
    QTest::newRow("two apart") << 0x11;
    QTest::newRow("none") << 0x00;
}

// Rows of random runs of white, white of another alpha byte (which ends a
// run) and grey, placed at each of the eight pixel offsets from a 32-byte
// boundary (where the wide painting starts its steps), painted from random
// places. The white pixels after the row must stay as they are.
void TestPixelSearch::every_paint_agrees_with_a_plain_loop() {
    QFETCH(int, pattern);
    const QRgb white = 0xffffffffu, paint = 0xffc81e28u;
    const QRgb palette[] = {white, 0x00ffffffu, 0xff808080u};
    std::mt19937 random(static_cast<unsigned>(pattern) + 5);
    constexpr int most = 300, after = 70;
    alignas(32) QRgb buffer[most + 8 + after];
    for (int round = 0; round < 400; ++round) {
        const int width = std::uniform_int_distribution<int>(0, most)(random);
        std::vector<QRgb> row;
        while (static_cast<int>(row.size()) < width) {
            // Mostly white, so that many runs are long enough for the wide steps.
            const QRgb colour = palette[random() % 4 == 0 ? 1 + random() % 2 : 0];
            const int length = std::uniform_int_distribution<int>(1, 140)(random);
            for (int i = 0; i < length && static_cast<int>(row.size()) < width; ++i)
                row.push_back(colour);
        }
        const int offset = round % 8;
        const int from = std::uniform_int_distribution<int>(0, std::min(width, 20))(random);
        std::vector<QRgb> expected = row;
        const int end = paint_plainly(expected, from, white, std::uint8_t(pattern), paint);
        expected.insert(expected.end(), after, white);
        for (const EqualRunPainter painter : equal_run_painters()) {
            std::fill(std::begin(buffer), std::end(buffer), white);
            std::copy(row.begin(), row.end(), buffer + offset);
            QCOMPARE(painter(buffer + offset, from, width, white, std::uint8_t(pattern), paint),
                     end);
            QCOMPARE(std::vector<QRgb>(buffer + offset, buffer + offset + width + after), expected);
        }
    }
}

QTEST_APPLESS_MAIN(TestPixelSearch)
#include "tst_pixel_search.moc"
