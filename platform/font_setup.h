#pragma once
// The system's font configuration, read ahead at start-up.

#include <thread>

namespace kx {

// Reads the font configuration and the list of installed fonts on a thread
// of its own, the longest step before a program's first text, so that it
// runs while the application connects to the display; wait() before the
// first font is asked for. Without fontconfig it does nothing and the font
// database reads the configuration itself when first used.
class FontSetupAhead {
  public:
    FontSetupAhead();
    ~FontSetupAhead() { wait(); }
    FontSetupAhead(const FontSetupAhead&) = delete;
    FontSetupAhead& operator=(const FontSetupAhead&) = delete;

    void wait();

  private:
    std::thread reader_;
};

} // namespace kx
