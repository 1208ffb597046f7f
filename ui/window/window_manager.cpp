#include "window_manager.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// The program's X connection; none elsewhere (Wayland, offscreen).
xcb_connection_t* xConnection() {
    // Qt's offscreen platform answers as X11 too, without an X connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The window that the property `atom` of `window` names; none where it names
// none, or where `window` does not exist.
xcb_window_t namedWindow(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t atom) {
    const xcb_get_property_cookie_t asked =
        xcb_get_property(connection, 0, window, atom, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* property = xcb_get_property_reply(connection, asked, nullptr);
    xcb_window_t named = XCB_WINDOW_NONE;
    if (property != nullptr && property->type == XCB_ATOM_WINDOW &&
        xcb_get_property_value_length(property) == sizeof(xcb_window_t)) {
        named = *static_cast<const xcb_window_t*>(xcb_get_property_value(property));
    }
    std::free(property);
    return named;
}

}  // namespace

bool WindowManager::runs(const QWidget& window) {
    xcb_connection_t* connection = xConnection();
    if (connection == nullptr) {
        return true;
    }
    static constexpr char kName[] = "_NET_SUPPORTING_WM_CHECK";
    const xcb_intern_atom_cookie_t atomAsked =
        xcb_intern_atom(connection, 1, sizeof kName - 1, kName);
    const xcb_query_tree_cookie_t treeAsked =
        xcb_query_tree(connection, static_cast<xcb_window_t>(window.winId()));
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(connection, atomAsked, nullptr);
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, treeAsked, nullptr);
    bool runs = false;
    if (atom != nullptr && atom->atom != XCB_ATOM_NONE && tree != nullptr) {
        const xcb_window_t check = namedWindow(connection, tree->root, atom->atom);
        runs = check != XCB_WINDOW_NONE && namedWindow(connection, check, atom->atom) == check;
    }
    std::free(tree);
    std::free(atom);
    return runs;
}

void WindowManager::giveInputFocus(const QWidget& window) {
    if (xcb_connection_t* connection = xConnection()) {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT,
                            static_cast<xcb_window_t>(window.winId()), XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
}
