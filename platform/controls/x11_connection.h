#pragma once
// The X11 connection of the application, where there is one.

#ifdef KX_HAVE_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>

namespace kx {

// Null on other platforms, and on those (such as offscreen) that offer the
// X11 interface without an open connection.
inline xcb_connection_t* x11_connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

} // namespace kx
#endif
