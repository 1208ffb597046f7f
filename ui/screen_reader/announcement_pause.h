#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

// The quiet time a new result waits out before a screen reader is told of
// it: a single-shot timer that each start begins anew. start() and stop()
// are virtual for a pause on a clock of its owner's: the announcer's tests
// let the time pass themselves, so that what they check does not hang on how
// busy the machine is. The program uses this class as it stands.
class AnnouncementPause : public QObject {
    Q_OBJECT
  public:
    // Long enough to fall between two keys of steady typing, short enough to
    // follow the last key at once.
    static constexpr std::chrono::milliseconds kLength{500};

    // A pause that is not running.
    AnnouncementPause();
    ~AnnouncementPause() override;

    // Starts the pause anew, running or not: it ends kLength from now unless
    // it is started again or stopped before.
    virtual void start();
    // Stops the pause, running or not; it does not end.
    virtual void stop();

  signals:
    // The pause has passed since its last start, with no stop between.
    void ended();

  private:
    QTimer timer_;
};
