/*
 * Forwards the timeout of a single-shot timer as ended().
 */
#include "announcement_pause.h"

AnnouncementPause::AnnouncementPause() {
    timer_.setSingleShot(true);
    timer_.setInterval(kLength);
    connect(&timer_, &QTimer::timeout, this, &AnnouncementPause::ended);
}

AnnouncementPause::~AnnouncementPause() = default;

void AnnouncementPause::start() {
    // QTimer restarts a running timer itself, so no stop() is needed first.
    timer_.start();
}

void AnnouncementPause::stop() {
    timer_.stop();
}

#include "moc_announcement_pause.cpp"
