#pragma once

// The program's start and its process, this folder: main() catches the
// session's signals, answers the command line (CommandLine), checks the
// display (DisplayCheck), makes the application and watches its X connection
// (BrokenConnection); Program puts the window and the conversion together;
// the end on a signal (TerminationSignals).

#include <QObject>

#include <memory>
#include <vector>

#include "announcement_pause.h"
#include "conversion_request.h"
#include "conversion_state.h"
#include "form_view.h"
#include "result_announcer.h"
#include "tform1.h"

// The whole program: the conversion state, the window Form1, the window as
// the conversion's view, and the conversion request, made in this order. The
// start values are set before any event of the window is wired, so setting
// them runs no request; from then on every event that can change a result
// runs the request, a screen reader hears each new result (ResultAnnouncer),
// and a double click on the free surface or F1 shows the information box.
class Program : public QObject {
    Q_OBJECT
  public:
    // What the application object carries for the desktop: its name, the
    // program icon "MAINICON" and the name of its desktop entry; Qt's own
    // texts in German; what it tells screen readers of the text fields; and
    // a dark palette where the desktop's scheme is dark and Qt's palette is
    // light (DarkSchemePalette).
    static void setUpApplication();

    // A result is said to screen readers once `announcementPause` has passed
    // without a request; `announcementPause` is not null.
    explicit Program(std::unique_ptr<AnnouncementPause> announcementPause =
                         std::make_unique<AnnouncementPause>());
    ~Program() override;

    TForm1& window() { return Form1; }
    ResultAnnouncer& announcer() { return announcer_; }

  signals:
    // Emitted once for each event that asked for the conversion request,
    // when the request has run or, because another one was running, done
    // nothing.
    void requestHandled();

  private:
    void umrechClick();
    void FormDblClick();

    quorvane::ConversionState state_;
    TForm1 Form1;
    FormView view_{Form1};
    quorvane::ConversionRequest request_{state_, view_};
    ResultAnnouncer announcer_;
    // The window's controls outlive the request by a little, and a focused
    // field still reports leaving as it is destroyed.
    std::vector<QMetaObject::Connection> wiring_;
};
