/*
 * Overwrites a top-level window's X11 title properties with zero-length text over Qt's own xcb
 * connection, so a title set through Qt afterwards replaces the empty one.
 */
#include "ui/WindowTitle.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef DRAVIK_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace dravik {

void showWithEmptyTitle(QWidget* window)
{
#ifdef DRAVIK_HAVE_XCB
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    // The connection is null when Qt runs on another platform, such as Wayland.
    if (!c || !window)
        return;
    const auto w = static_cast<xcb_window_t>(window->window()->winId());
    const auto atom = [c](const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr),
            &std::free);
        return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const xcb_atom_t netName = atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    // Zero elements in replace mode leave the property present but empty, not deleted.
    if (netName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, netName, utf8, 8, 0, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    // xcb only queues these requests; unflushed, they could wait in its buffer.
    xcb_flush(c);
#else
    Q_UNUSED(window);
#endif
}

} // namespace dravik
