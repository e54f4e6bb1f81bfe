/*
 * Checks, row by row, two functions from displaycause.h: noDisplayLine, which turns the platforms
 * asked for and the lines Qt printed while failing into one sentence for the user, and
 * pastFailedPlatforms, which gives the index in those lines from which messages are still worth
 * showing. The first test fixes the display names through DisplayPlaces, so each expected line can
 * be written out in full. QTEST_APPLESS_MAIN runs the tests with no application object, so no
 * display is needed.
 */
#include "ui/displaycause.h"

#include <QTest>

using namespace quillory::ui;

namespace {
// What Qt 6 and the libraries under it say for each cause, as they say it.
const QString xNoServer = QStringLiteral("could not connect to display :7391");
const QString xFailed = QStringLiteral(
    "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.");
const QString waylandNoServer = QStringLiteral("Failed to create wl_display (No such file or directory)");
const QString waylandFailed = QStringLiteral(
    "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.");
// The rows put this line before xNoServer, the order in which it is printed.
const QString xAuthorization = QStringLiteral("Authorization required, but no authorization protocol specified");
// Every expected line starts with this; the rows whose plugin cannot be loaded end with
// `reinstall`.
const QString needs = QStringLiteral("quillory needs a graphical desktop: ");
const QString reinstall = QStringLiteral("; reinstall the Qt packages (qt6-base-dev, qt6-wayland).");
const QString refused = QStringLiteral(
    " refused authorization to root (started through su or sudo?): start quillory as the desktop's own user, or "
    "let root in with `xhost +si:localuser:root` from the desktop");
}  // namespace

class TestDisplayCause : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theLineNamesTheCauseQtGave_data();
    void theLineNamesTheCauseQtGave();
    void whatWasSaidOfAPlatformThatFailedIsLeftOut_data();
    void whatWasSaidOfAPlatformThatFailedIsLeftOut();
};

void TestDisplayCause::theLineNamesTheCauseQtGave_data() {
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<QString>("line");
    // The line names :0 from the places given in the test, not the :7391 inside xNoServer.
    QTest::newRow("no X server answering") << QStringList{"xcb"} << QStringList{xNoServer, xFailed}
                                           << needs + "the X display :0 cannot be reached.";
    // The authorization line turns "cannot be reached" into the refused clause, placed after the
    // display name and before the full stop.
    QTest::newRow("X refuses authorization, said by Xlib before Qt")
        << QStringList{"xcb"} << QStringList{xAuthorization, xNoServer, xFailed}
        << needs + "the X display :0" + refused + ".";
    // A library that fails to load, together with xFailed, is reported as a plugin that cannot be
    // loaded, with the X display named.
    QTest::newRow("an X plugin found but whose library cannot load")
        << QStringList{"xcb"}
        << QStringList{"Cannot load library libqxcb.so: libxcb-cursor.so.0: cannot open shared object file", xFailed}
        << needs + "the Qt platform plugin \"xcb\" for the X display :0 cannot be loaded" + reinstall;
    QTest::newRow("a plugin not installed")
        << QStringList{"wayland"} << QStringList{"Could not find the Qt platform plugin \"wayland\" in \"\""}
        << needs + "the Qt platform plugin \"wayland\" for the Wayland display wayland-1 cannot be loaded" +
               reinstall;
    // A platform that is neither xcb nor wayland gets no display in the line.
    QTest::newRow("a platform the user named that does not exist")
        << QStringList{"nosuch"} << QStringList{"Could not find the Qt platform plugin \"nosuch\" in \"\""}
        << needs + "the Qt platform plugin \"nosuch\" cannot be loaded" + reinstall;
    QTest::newRow("neither X nor Wayland answering")
        << QStringList{"xcb", "wayland"} << QStringList{xNoServer, xFailed, waylandNoServer, waylandFailed}
        << needs + "neither the X display :0 nor the Wayland display wayland-1 can be reached.";
    // Here the Wayland clause comes first and the X refusal follows after a semicolon.
    QTest::newRow("X refusing and no Wayland compositor")
        << QStringList{"xcb", "wayland"}
        << QStringList{xAuthorization, xNoServer, xFailed, waylandNoServer, waylandFailed}
        << needs + "the Wayland display wayland-1 cannot be reached; the X display :0" + refused + ".";
    // The arguments after the colon are ignored, so xcb:nomitshm reads as xcb.
    QTest::newRow("a platform with arguments") << QStringList{"xcb:nomitshm"} << QStringList{xNoServer, xFailed}
                                               << needs + "the X display :0 cannot be reached.";
    // Regression: with no platform asked for, the line read "neither  can be reached".
    QTest::newRow("no platform asked for: the ones Qt tried")
        << QStringList{} << QStringList{xNoServer, xFailed} << needs + "the X display :0 cannot be reached.";
    QTest::newRow("no platform asked for and none named") << QStringList{} << QStringList{}
                                                          << needs + "no display can be reached.";
}

void TestDisplayCause::theLineNamesTheCauseQtGave() {
    QFETCH(QStringList, asked);
    QFETCH(QStringList, said);
    QFETCH(QString, line);
    // The X display, the Wayland display and the third field that each expected line is built
    // from.
    const DisplayPlaces places{QStringLiteral(":0"), QStringLiteral("wayland-1"), QStringLiteral("root")};
    QCOMPARE(noDisplayLine(asked, said, places), line);
}

void TestDisplayCause::whatWasSaidOfAPlatformThatFailedIsLeftOut_data() {
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<int>("shownFrom");
    QTest::newRow("nothing said") << QStringList{} << 0;
    QTest::newRow("the first platform started: all shown") << QStringList{"a warning", "another"} << 0;
    // The three lines of the failed X attempt are skipped, so the index 3 points at the Wayland
    // warning.
    QTest::newRow("X failed, Wayland started with a warning of its own")
        << QStringList{xAuthorization, xNoServer, xFailed, "qt.qpa.wayland: a warning"} << 3;
}

void TestDisplayCause::whatWasSaidOfAPlatformThatFailedIsLeftOut() {
    QFETCH(QStringList, said);
    QFETCH(int, shownFrom);
    QCOMPARE(pastFailedPlatforms(said), shownFrom);
}

QTEST_APPLESS_MAIN(TestDisplayCause)
#include "tst_displaycause.moc"
