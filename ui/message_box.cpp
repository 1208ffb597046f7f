#include "message_box.h"

#include <QPushButton>

void zeigeMeldung(QWidget* fenster, QMessageBox::Icon art, const QString& text) {
    const QString titel =
        art == QMessageBox::Critical ? QStringLiteral("Error") : QStringLiteral("Information");
    QMessageBox box(art, titel, text, QMessageBox::Ok, fenster);
    box.setTextFormat(Qt::PlainText);
    // The O is the button's access key.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("&OK"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    // Without a window manager to hand it back, the focus would stay nowhere
    // once the box is gone; the user carries on where the box interrupted.
    if (fenster != nullptr) {
        fenster->activateWindow();
    }
}
