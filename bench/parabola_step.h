#pragma once
// A temporary parabola of kxquad or kxvertex on a plot surface, for the
// curve benchmark: the parabola programs use the double build of the
// workbench, which this header keeps out of the benchmark's own sources.

#include <QImage>
#include <QSize>
#include <memory>

namespace kx::bench {

class ParabolaSurface {
  public:
    // The standard view with its coordinate system on a surface of that
    // size, a first temporary curve drawn.
    ParabolaSurface(bool vertex_form, QSize size);
    ~ParabolaSurface();

    // One slider step of the third coefficient (between 1 and 1.9): the
    // redraw's erase, 420 samples and draw, without the screen copy.
    void step(int step);
    const QImage& image() const;

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace kx::bench
