/*
 * Turns the messages Qt printed while failing to start a platform into one line saying why no
 * display can be used. pastFailedPlatforms finds where Qt's last failure report ends.
 * noDisplayLine splits the messages into one chunk per failed platform, each ending in Qt's
 * failure line, and sorts each chunk into refused authorization, unreachable display or broken
 * plugin. It then names the display each platform would use and joins everything into one
 * sentence.
 */
#include "ui/displaycause.h"

#include <QRegularExpression>

namespace quillory::ui {

namespace {
// Qt ends each platform it could not start with one of these, naming it.
const QRegularExpression platformFailed(
    QStringLiteral("Could not (load|find) the Qt platform plugin \"([^\"]*)\""));

enum class Cause { Unreachable, Refused, PluginBroken };

// What was said about one platform, from the end of the one before.
Cause causeOf(const QStringList& said, bool found) {
    // A refusal anywhere in the chunk wins at once, even over a line that says the server could
    // not be reached.
    static const QRegularExpression refused(
        QStringLiteral("Authorization required|No protocol specified|Invalid MIT-MAGIC-COOKIE|authorization"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression noServer(
        QStringLiteral("could not connect to display|Failed to create wl_display|cannot open display"),
        QRegularExpression::CaseInsensitiveOption);
    bool unanswered = false;
    for (const QString& line : said) {
        if (refused.match(line).hasMatch()) return Cause::Refused;
        unanswered = unanswered || noServer.match(line).hasMatch();
    }
    // The display counts as unreachable only when Qt's report said "load" and a no-server line was
    // seen; in every other case the plugin is blamed.
    return found && unanswered ? Cause::Unreachable : Cause::PluginBroken;
}

// An empty places.x names the unset DISPLAY, and an empty places.wayland falls back to wayland-0.
QString displayNamed(const QString& platform, const DisplayPlaces& places) {
    if (platform == QLatin1String("xcb"))
        return places.x.isEmpty() ? QStringLiteral("the X display (DISPLAY is not set)")
                                  : QStringLiteral("the X display ") + places.x;
    if (platform.startsWith(QLatin1String("wayland")))
        return QStringLiteral("the Wayland display ") +
               (places.wayland.isEmpty() ? QStringLiteral("wayland-0") : places.wayland);
    return QStringLiteral("the display of the Qt platform ") + platform;
}
}  // namespace

// Returns the number of lines up to and including the last failure report, so said.mid(result) is
// what came after it. For five lines with a report at index 2 it returns 3; with no report it
// returns 0.
int pastFailedPlatforms(const QStringList& said) {
    for (int i = int(said.size()); i > 0; --i)
        if (platformFailed.match(said[i - 1]).hasMatch()) return i;
    return 0;
}

QString noDisplayLine(const QStringList& platformsAsked, const QStringList& said, const DisplayPlaces& places) {
    // Each platform's own part of what was said, and whether Qt had its plugin.
    struct Attempt {
        QString platform;
        QStringList said;
        bool found = true;
    };
    QList<Attempt> attempts;
    QStringList pending;
    for (const QString& line : said) {
        pending << line;
        const QRegularExpressionMatch failed = platformFailed.match(line);
        if (!failed.hasMatch()) continue;
        // Every line since the previous report belongs to this one; lines after the last report
        // join no attempt.
        attempts.append({failed.captured(2), pending, failed.captured(1) == QLatin1String("load")});
        pending.clear();
    }
    QStringList platforms = platformsAsked;
    // With nothing asked, the platforms are those Qt reported on, in report order.
    if (platforms.isEmpty())
        for (const Attempt& a : attempts) platforms << a.platform;

    QStringList unreachable, others;
    bool reinstall = false;
    for (const QString& asked : platforms) {
        // Only the part before the first colon is kept, so "xcb:opt" matches Qt's "xcb".
        const QString platform = asked.section(u':', 0, 0);
        Cause cause = Cause::Unreachable;  // a platform Qt said nothing of was not reached
        // When one platform was reported more than once, its last report decides.
        for (const Attempt& a : attempts)
            if (a.platform == platform) cause = causeOf(a.said, a.found);
        const QString display = displayNamed(platform, places);
        switch (cause) {
        case Cause::Unreachable: unreachable << display; break;
        case Cause::Refused:
            others << display + QStringLiteral(" refused authorization to ") + places.user +
                          QStringLiteral(" (started through su or sudo?): start quillory as the desktop's own user, "
                                         "or let ") +
                          places.user + QStringLiteral(" in with `xhost +si:localuser:") + places.user +
                          QStringLiteral("` from the desktop");
            break;
        case Cause::PluginBroken:
            others << QStringLiteral("the Qt platform plugin \"") + platform + QStringLiteral("\"") +
                          (display.startsWith(QLatin1String("the display of")) ? QString()
                                                                              : QStringLiteral(" for ") + display) +
                          QStringLiteral(" cannot be loaded");
            reinstall = true;
            break;
        }
    }
    QStringList parts;
    if (unreachable.size() == 1)
        parts << unreachable.front() + QStringLiteral(" cannot be reached");
    else if (unreachable.size() > 1)
        parts << QStringLiteral("neither ") + unreachable.join(QStringLiteral(" nor ")) + QStringLiteral(" can be reached");
    parts << others;
    if (parts.isEmpty()) parts << QStringLiteral("no display can be reached");
    QString line = QStringLiteral("quillory needs a graphical desktop: ") + parts.join(QStringLiteral("; "));
    if (reinstall) line += QStringLiteral("; reinstall the Qt packages (qt6-base-dev, qt6-wayland)");
    return line + u'.';
}

}  // namespace quillory::ui
