/*
 * Shares numbered parts between the calling thread and pool threads through one atomic counter,
 * which hands out each index once.
 */
#include "platform/parallel_parts.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

namespace kx {

namespace {

constexpr long long pixels_per_part = 1 << 16;
constexpr int most_parts = 64;

} // namespace

void run_parts(int parts, const std::function<void(int part)>& part) {
    if (parts <= 0)
        return;
    std::atomic<int> next{0};
    const auto take_parts = [&] {
        for (int i = next++; i < parts; i = next++)
            part(i);
    };
    QThreadPool* pool = QThreadPool::globalInstance();
    int helpers = 0;
    if (parts > 1 && !pool->contains(QThread::currentThread())) {
        QSemaphore done;
        for (; helpers < parts - 1; ++helpers)
            if (!pool->tryStart([&take_parts, &done] {
                    take_parts();
                    done.release();
                }))
                break;
        take_parts();
        // Helpers use next, part and done by reference, so this frame must outlive every started
        // one; with none started, nothing is waited for.
        done.acquire(helpers);
        return;
    }
    take_parts();
}

int parts_for_pixels(long long pixels) {
    // 200000 pixels give 3 parts; fewer than 131072 give 1.
    return static_cast<int>(std::clamp(pixels / pixels_per_part, 1LL, (long long)most_parts));
}

} // namespace kx
