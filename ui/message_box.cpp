#include "message_box.h"

#include <QPushButton>

void showMessage(QWidget* window, QMessageBox::Icon kind, const QString& text) {
    const QString title =
        kind == QMessageBox::Critical ? QStringLiteral("Error") : QStringLiteral("Information");
    QMessageBox box(kind, title, text, QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    // The O is the button's access key.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("&OK"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}
