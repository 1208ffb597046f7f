#include "message_box.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace {

// QMessageBox wraps a text wider than a few hundred pixels at its blanks. The
// label that shows the text is made as wide as its longest line, so that the
// box grows instead and breaks the text only at its line feeds; only a line
// wider than the screen is still broken, to keep the box on it.
void keepLinesWhole(QMessageBox& box) {
    // The style may give the box's texts their own font when it is polished.
    box.ensurePolished();
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    const auto shown = std::find_if(labels.begin(), labels.end(),
                                    [&box](const QLabel* l) { return l->text() == box.text(); });
    if (shown == labels.end()) {
        return;
    }
    QLabel& label = **shown;
    // Without wrapping, the label asks for room for every line whole.
    label.setWordWrap(false);
    const int linesWidth = label.minimumSizeHint().width();
    const int besides = box.layout()->totalMinimumSize().width() - linesWidth;
    const int screenWidth = box.screen()->availableGeometry().width();
    label.setMinimumWidth(std::min(linesWidth, screenWidth - besides));
}

// The program's X connection; none elsewhere (Wayland, offscreen).
xcb_connection_t* xConnection() {
    // Qt's offscreen platform answers as X11 too, without an X connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// Gives `window`, which shows, the X input focus; Qt then makes it the active
// window. Qt asks a window manager for the activation wherever one has left
// its list of features on the root window, also one that has ended, so it
// does not do this itself there.
void giveInputFocus(const QWidget& window) {
    if (xcb_connection_t* connection = xConnection()) {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT,
                            static_cast<xcb_window_t>(window.winId()), XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
}

// Gives a box the input focus once it shows, where no window manager does.
class FocusWhenShown : public QObject {
  public:
    explicit FocusWhenShown(QWidget& box) : QObject(&box), box_(box) {
        box_.winId();
        box_.windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Exposed is mapped, and a window must be mapped to take the focus.
        if (event->type() == QEvent::Expose && box_.windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            giveInputFocus(box_);
        }
        return false;
    }

  private:
    QWidget& box_;
};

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

// Whether a window manager runs on the X display of `window`: it then names
// a window of its own on the root window, which names itself the same way.
// One that has ended leaves the root window's property behind, naming a
// window that is gone. Elsewhere (Wayland, offscreen) the platform looks
// after the activation itself, and the answer is yes.
bool windowManagerRuns(const QWidget& window) {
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

// A window manager gives the activation back to the window under a closed
// box; without one (a kiosk, a bare X server, one that has ended) the X
// input focus would stay wherever it went, and the keyboard would reach
// nothing until a click. Called once the box is destroyed: from inside the
// box's own event loop the window would report the focus move that the box
// interrupted.
void handBackActivation(QWidget* window, bool managed) {
    if (window == nullptr || !window->isVisible() || managed) {
        return;
    }
    giveInputFocus(*window->window());
}

}  // namespace

void showMessage(QWidget* window, QMessageBox::Icon kind, const QString& text) {
    const QString title =
        kind == QMessageBox::Critical ? QStringLiteral("Error") : QStringLiteral("Information");
    const bool managed = window == nullptr || windowManagerRuns(*window->window());
    {
        QMessageBox box(kind, title, text, QMessageBox::Ok, window);
        box.setTextFormat(Qt::PlainText);
        // The O is the button's access key.
        box.button(QMessageBox::Ok)->setText(QStringLiteral("&OK"));
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        keepLinesWhole(box);
        if (!managed) {
            new FocusWhenShown(box);
        }
        box.exec();
    }
    handBackActivation(window, managed);
}
