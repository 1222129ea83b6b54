#include "platform/controls/frame_report.h"

#include <QWidget>

#ifdef KX_HAVE_XCB
#include "platform/controls/x11_connection.h"

#include <QAbstractNativeEventFilter>
#include <cstdlib>
#include <optional>
#endif

namespace kx {

#ifdef KX_HAVE_XCB
namespace {

// Watches the property notifications of the window's X11 window. The atom's
// name is asked for at once and its answer taken at the first notification,
// so the start waits for no round trip.
class FrameExtentsWatch : public QObject, public QAbstractNativeEventFilter {
  public:
    FrameExtentsWatch(QWidget* window, xcb_connection_t* connection, std::function<void()> then)
        : QObject(window), window_(window), connection_(connection), then_(std::move(then)),
          atom_request_(xcb_intern_atom(connection, false, 18, "_NET_FRAME_EXTENTS")) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~FrameExtentsWatch() override {
        if (!atom_)
            xcb_discard_reply(connection_, atom_request_.sequence);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
        if (notify->window != window_->internalWinId() || notify->atom != frame_extents_atom())
            return false;
        // Qt takes the new frame from this notification after the filters.
        QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
        return false;
    }

  private:
    xcb_atom_t frame_extents_atom() {
        if (!atom_) {
            xcb_intern_atom_reply_t* reply =
                xcb_intern_atom_reply(connection_, atom_request_, nullptr);
            atom_ = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE}; // none matches no notification
            std::free(reply);
        }
        return *atom_;
    }

    QWidget* window_;
    xcb_connection_t* connection_;
    std::function<void()> then_;
    xcb_intern_atom_cookie_t atom_request_;
    std::optional<xcb_atom_t> atom_;
};

} // namespace
#endif

void on_frame_reported(QWidget* window, std::function<void()> then) {
#ifdef KX_HAVE_XCB
    if (xcb_connection_t* connection = x11_connection())
        new FrameExtentsWatch(window, connection, std::move(then));
#else
    (void)window;
    (void)then;
#endif
}

} // namespace kx
