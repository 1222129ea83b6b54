#pragma once
// Work on a large bitmap split into parts that touch separate pixels.

#include <functional>

namespace kx {

// Runs part(0) .. part(parts - 1), on the calling thread and on the idle
// threads of Qt's global pool, and returns when all are done. The parts
// must not depend on one another. Nothing waits for a busy pool: a part no
// pool thread has taken is run by the calling thread itself.
void run_parts(int parts, const std::function<void(int part)>& part);

// How many parts a job over `pixels` pixels is worth splitting into: one
// for small bitmaps, where handing work out costs more than it saves.
int parts_for_pixels(long long pixels);

} // namespace kx
