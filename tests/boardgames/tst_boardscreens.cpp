#include "app/addmenu.h"
#include "app/pairmenu.h"
#include "fixture.h"

#include <QWidget>

using namespace quillory;
using namespace quillory::ui;

// The board-game screens are 11880 x 8595 twips, 105 twips (7 pixels) taller
// than the menus that open them: opened by its menu button, each window and
// its picture are that size at one picture pixel per device pixel.
class TestBoardScreens : public test::ScreenTest {
    Q_OBJECT
private Q_SLOTS:
    void eachOpensAtItsOwnSize_data();
    void eachOpensAtItsOwnSize();
};

void TestBoardScreens::eachOpensAtItsOwnSize_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("opens");
    QTest::newRow("fourinarow") << "addmenu" << "fourinrow" << -1 << "fourinarow";
    QTest::newRow("twoplayerfourinarow") << "pairmenu" << "fourinrow" << 0 << "twoplayerfourinarow";
    QTest::newRow("twoplayersnap") << "pairmenu" << "snap" << 0 << "twoplayersnap";
}

void TestBoardScreens::eachOpensAtItsOwnSize() {
    QFETCH(QString, menu);
    QFETCH(QString, button);
    QFETCH(int, index);
    QFETCH(QString, opens);
    Form& m = *FormRuntime::get().form(menu);
    m.Show();
    test::click(m.c(button, index));
    Form& f = *FormRuntime::get().form(opens);
    QVERIFY(f.isVisible() && f.active());
    QCOMPARE(f.window()->devicePixelRatioF(), 1.0);
    QCOMPARE(f.window()->size(), QSize(792, 573));
    QCOMPARE(f.image().size(), QSize(792, 573));
}

QTEST_MAIN(TestBoardScreens)
#include "tst_boardscreens.moc"
