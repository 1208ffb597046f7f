#pragma once

#include <QObject>

// Gives the application a dark palette wherever Qt reports the desktop's
// colour scheme as dark but the palette it was given is light. GNOME's Dark
// style sets only the colour scheme, and its GTK theme stays Adwaita: Qt
// then darkens the title bars, while the gtk3 platform theme keeps Adwaita's
// light palette, and the window and its boxes would stay light. The dark
// palette is the style's own for the dark scheme, or, where the style has
// none, Fusion's. When the scheme is light again, the application takes the
// palette it is given once more. Qt may learn the scheme only after the
// window shows, when the desktop's portal answers; a change of the scheme
// while the program runs is followed too, and a new style keeps the palette
// set here, as Qt keeps an application's own palette. A palette that is
// dark already stays as it is, and so does every light scheme. Before Qt
// 6.5, which reports no colour scheme, nothing changes.
class DarkSchemePalette : public QObject {
    Q_OBJECT
  public:
    // Follows the scheme from now on, for as long as it lives: as a child
    // of the application object, for the program's whole run.
    explicit DarkSchemePalette(QObject* parent);

  private:
    void follow();

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // Whether the application's palette is the dark one set here.
    bool replaced_ = false;
#endif
};
