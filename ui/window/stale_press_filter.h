#pragma once

#include <QObject>

// Watches the controls of a window for mouse input that comes too late to
// count. A box that opens while the focus moves to the control under the
// mouse, or from a selector's arrow step, runs before the control sees the
// rest of the click and takes the release for itself; whether the window
// manager then deactivates the window in time is not ours to rely on.
// - A press whose button is already up again when it arrives does nothing:
//   acting on it would leave a button drawn pressed, or a selector stepping
//   on its own.
// - A held selector arrow's repeat tick that comes when its button is already
//   up, or while a box is open over the window, ends the repeat as the lost
//   release would have.
class StalePressFilter : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};
