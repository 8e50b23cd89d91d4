#include "ui/WindowFrame.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>

#ifdef DRAVIK_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace dravik {

namespace {

QMargins qtFrame(QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    if (!handle)
        return {};
    const QMargins m = handle->frameMargins();
    // Measured while the window manager was still building the frame, Qt can report a frame
    // smaller than the window inside it; that is no frame at all.
    if (m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0)
        return {};
    return m;
}

#ifdef DRAVIK_HAVE_XCB

// Set on a widget whose window manager did not answer the request for its frame: it is not
// waited for a second time.
constexpr const char* FrameRequestUnanswered = "_dravik_frame_request_unanswered";
constexpr qint64 FrameRequestWaitMs = 300;
// The frame the window manager last reported for a widget's window.
constexpr const char* FrameSeen = "_dravik_frame_seen";

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    Reply<xcb_intern_atom_reply_t> r(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr),
        &std::free);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// _NET_FRAME_EXTENTS: left, right, top, bottom.
std::optional<QMargins> frameExtents(xcb_connection_t* c, xcb_window_t w, xcb_atom_t extents)
{
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr), &std::free);
    if (!r || r->type != XCB_ATOM_CARDINAL || r->format != 32 || xcb_get_property_value_length(r.get()) != 16)
        return std::nullopt;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
}

bool mapped(xcb_connection_t* c, xcb_window_t w)
{
    Reply<xcb_get_window_attributes_reply_t> r(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &std::free);
    return r && r->map_state != XCB_MAP_STATE_UNMAPPED;
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t w)
{
    Reply<xcb_get_geometry_reply_t> r(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr), &std::free);
    return r ? r->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether the running window manager says it handles the request (no window manager: nothing).
bool supported(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request)
{
    const xcb_atom_t list = internAtom(c, "_NET_SUPPORTED");
    if (list == XCB_ATOM_NONE)
        return false;
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, list, XCB_ATOM_ATOM, 0, 4096), nullptr), &std::free);
    if (!r || r->type != XCB_ATOM_ATOM || r->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    const int count = xcb_get_property_value_length(r.get()) / 4;
    return std::find(atoms, atoms + count, request) != atoms + count;
}

// Asks the window manager to work out the frame of a window it does not manage yet, and waits a
// little for the answer (a property on the window).
std::optional<QMargins> requestFrameExtents(xcb_connection_t* c, xcb_window_t w, xcb_atom_t extents)
{
    const xcb_atom_t request = internAtom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_window_t root = rootOf(c, w);
    if (request == XCB_ATOM_NONE || root == XCB_WINDOW_NONE || !supported(c, root, request))
        return std::nullopt;
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    QElapsedTimer waited;
    waited.start();
    do {
        if (const auto m = frameExtents(c, w, extents))
            return m;
        QThread::msleep(5);
    } while (waited.elapsed() < FrameRequestWaitMs);
    return std::nullopt;
}

std::optional<QMargins> x11Frame(QWidget* window)
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const auto w = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t extents = internAtom(c, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return std::nullopt;
    std::optional<QMargins> m;
    if (mapped(c, w)) {
        m = frameExtents(c, w, extents);
    } else {
        // Off the screen the property may still tell of an earlier showing (a window manager
        // clears it to nothing when the window is hidden): the frame last seen holds, or the
        // window manager is asked afresh.
        const QVariant seen = window->property(FrameSeen);
        if (seen.isValid())
            return seen.value<QMargins>();
        if (window->property(FrameRequestUnanswered).toBool())
            return std::nullopt;
        xcb_delete_property(c, w, extents);
        m = requestFrameExtents(c, w, extents);
        if (!m)
            window->setProperty(FrameRequestUnanswered, true);
    }
    if (m)
        window->setProperty(FrameSeen, QVariant::fromValue(*m));
    return m;
}

#endif

} // namespace

QMargins windowFrame(QWidget* window)
{
    if (!window)
        return {};
    window = window->window();
#ifdef DRAVIK_HAVE_XCB
    // The window manager speaks in the screen's own pixels, the widgets in Qt's scaled ones; a
    // part of a pixel counts whole, so that a window fitted by its frame is never a pixel too large.
    if (const auto m = x11Frame(window)) {
        const double ratio = window->devicePixelRatioF() > 0 ? window->devicePixelRatioF() : 1.0;
        const auto scaled = [ratio](int v) { return static_cast<int>(std::ceil(v / ratio - 1e-9)); };
        return QMargins(scaled(m->left()), scaled(m->top()), scaled(m->right()), scaled(m->bottom()));
    }
#endif
    return qtFrame(window);
}

} // namespace dravik
