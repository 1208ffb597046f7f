#pragma once

#include <QGuiApplication>
#include <QMouseEvent>

// A box that opens while the focus moves to the control under the mouse runs
// before the control sees the press, and takes the release for itself. When
// the press finally arrives, its button is already up again: acting on it
// would leave a button drawn pressed, or a selector stepping on its own.
inline bool isStalePress(const QMouseEvent& event) {
    return !(QGuiApplication::mouseButtons() & event.button());
}
