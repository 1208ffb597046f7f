#pragma once

#include <QMessageBox>
#include <QString>

// Shows `text` in a modal box over `window` and returns once the user has
// closed it, by its one OK button (the default), Enter, Esc or the close box.
// `kind` is QMessageBox::Critical for the error box, captioned "Error", or
// QMessageBox::Information for the information box, captioned "Information".
// Each line feed in `text` starts a new line, and nothing else does while
// the screen has room: the box grows to hold each line whole. Nothing in the
// text is markup.
void showMessage(QWidget* window, QMessageBox::Icon kind, const QString& text);
