#include "message_box.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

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

}  // namespace

void showMessage(QWidget* window, QMessageBox::Icon kind, const QString& text) {
    const QString title =
        kind == QMessageBox::Critical ? QStringLiteral("Error") : QStringLiteral("Information");
    QMessageBox box(kind, title, text, QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    // The O is the button's access key.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("&OK"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    keepLinesWhole(box);
    box.exec();
}
