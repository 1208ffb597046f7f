#pragma once

#include <QTest>
#include <QWidget>

// Shows `window` and makes it the active one, as a user's first look at it
// would; false when the window system did not activate it in time.
[[nodiscard]] inline bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
