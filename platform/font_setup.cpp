#include "platform/font_setup.h"

#ifdef KX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace kx {

FontSetupAhead::FontSetupAhead() {
#ifdef KX_HAVE_FONTCONFIG
    // The configuration is made once per process; a second caller (the
    // font database) takes the one made here.
    reader_ = std::thread([] { FcInit(); });
#endif
}

void FontSetupAhead::wait() {
    if (reader_.joinable())
        reader_.join();
}

} // namespace kx
