#pragma once

#include <QObject>
#include <QString>

#include <memory>

#include "announcement_pause.h"

class TForm1;
#if !QUORVANE_QT_ANNOUNCES
class ResultNotice;
#endif

// Tells a screen reader the new result of the window, "Ergebnis 7EA", while
// the user works elsewhere than in the two result fields: a reader speaks a
// field's new text only while it stands on that field. It says the result
// once, politely, after a short pause in which no request ran, so that fast
// typing is followed by the last result alone and never by a queue of stale
// ones; a result the reader heard last, said or read in its field, is not
// said again. A failed request says nothing, and drops the result that
// waited: its error box speaks for it. Nothing is said over a box or while
// another window is the active one; a result that waits then is said once
// the window is active again, after the pause. Nothing on the screen changes.
class ResultAnnouncer : public QObject {
    Q_OBJECT
  public:
    // Announces the results of `form`, each once `pause` has ended; `pause`
    // is not null.
    ResultAnnouncer(TForm1& form, std::unique_ptr<AnnouncementPause> pause);
    ~ResultAnnouncer() override;

    // Call as each request starts: nothing is said while a request runs, nor
    // while the error box it may open is showing.
    void requestStarted();
    // Call as each request ends; `failed` when it wrote no result. A new
    // result written while the focus is outside the result fields waits to be
    // said until the pause after the last request has passed.
    void requestEnded(bool failed);

    // Whether a result waits to be said.
    bool waiting() const { return !waitingResult_.isEmpty(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pauseEnded();
    bool focusOnResults() const;
    bool windowActive() const;
    void say(const QString& message);

    TForm1& form_;
    std::unique_ptr<AnnouncementPause> pause_;
    QString before_;
    QString waitingResult_;
    QString heard_;
#if !QUORVANE_QT_ANNOUNCES
    // Qt reports no announcement before 6.8; a notification that shows
    // itself is what a reader then speaks without the focus moving.
    QObject noticeHolder_;
    ResultNotice* notice_ = nullptr;
#endif
};
