#pragma once
// Why no display could be reached, read from what Qt and the libraries under
// it said while the application object connected: plain text rules, so each
// cause is tried without a display.

#include <QString>
#include <QStringList>

namespace quillory::ui {

// Where a display is looked for, from the environment.
struct DisplayPlaces {
    QString x;        // DISPLAY
    QString wayland;  // WAYLAND_DISPLAY
    QString user;     // who the program runs as
};

// The index just past the last thing said about a platform that could not
// start: what comes before it is about a display the start did not use.
int pastFailedPlatforms(const QStringList& said);

// The one line, without its end of line, for a start that reached no display:
// each platform asked for (QT_QPA_PLATFORM's list, or the ones Qt named when
// it is empty) with the cause Qt gave for it.
QString noDisplayLine(const QStringList& platformsAsked, const QStringList& said, const DisplayPlaces& places);

}  // namespace quillory::ui
