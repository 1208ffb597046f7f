// A stand-in for the real window with the same size and the same kinds and
// number of plain controls, but no logic, no resources and no styling of its
// own: the start-up benchmark measures the real program against it, so any
// surplus over this baseline is cost the real program adds on top of Qt.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QSpinBox>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Quorvane reference"));
    window.resize(451, 272);

    for (const QRect& frame :
         {QRect(8, 176, 209, 28), QRect(235, 176, 200, 28), QRect(48, 216, 387, 21)}) {
        (new QLineEdit(&window))->setGeometry(frame);
    }
    for (const QRect& frame : {QRect(8, 8, 130, 33), QRect(307, 8, 130, 33)}) {
        (new QPushButton(QStringLiteral("Button"), &window))->setGeometry(frame);
    }
    for (const QRect& frame : {QRect(88, 64, 57, 21), QRect(368, 64, 49, 21)}) {
        (new QSpinBox(&window))->setGeometry(frame);
    }
    for (const QRect& frame :
         {QRect(8, 152, 101, 21), QRect(304, 48, 110, 16), QRect(8, 48, 130, 17),
          QRect(344, 152, 67, 20), QRect(144, 104, 134, 13), QRect(144, 120, 112, 13),
          QRect(144, 136, 180, 13), QRect(144, 152, 100, 13), QRect(8, 216, 34, 16),
          QRect(16, 64, 65, 17), QRect(296, 64, 65, 17), QRect(32, 88, 12, 13),
          QRect(312, 88, 12, 13)}) {
        (new QLabel(QStringLiteral("Label"), &window))->setGeometry(frame);
    }

    // Drawn in code so the baseline needs no image format plugin or resource.
    QPixmap picture(97, 73);
    picture.fill(Qt::white);
    QPainter(&picture).drawEllipse(picture.rect().adjusted(4, 4, -4, -4));
    auto* pictureLabel = new QLabel(&window);
    pictureLabel->setPixmap(picture);
    pictureLabel->setGeometry(176, 16, 97, 73);

    window.show();
    return QApplication::exec();
}
