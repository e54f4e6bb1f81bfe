// The soak's checks are real: a form rigged with a fault is found, with the
// seed and event that repeat it.

#include "soak.h"

#include "app/trainer.h"
#include "record/module1.h"
#include "ui/runtime.h"

#include <QTest>

using namespace quillory;
using namespace quillory::ui;

namespace {

enum class Fault { HandlerOnUnloaded, WrongKind, WrongKindOnDrop };

// One button over the whole form, so any click on it runs the fault; or a
// tile to drag, whose drop on the form runs it.
class rigged : public Form {
public:
    static constexpr const char* formName = "rigged";
    explicit rigged(Fault fault) : Form(formName), fault_(fault) {}
    FormDesign design() const override {
        if (fault_ == Fault::WrongKindOnDrop)
            return formDesign("RIGGED").client(6000, 4500).with({
                label("tile").text("7").at(2400, 1800, 1200, 900).bordered().dragAuto(),
            });
        return formDesign("RIGGED").client(6000, 4500).with({
            button("Command1").text("Go").at(0, 0, 6000, 4500).tab(0),
        });
    }

protected:
    void wire() override {
        if (fault_ == Fault::WrongKindOnDrop) {
            onDragDrop([](Control&, int, int) { Module1.bestdarts = CellValue::number(3); });
            return;
        }
        onClick("Command1", [this] {
            if (fault_ == Fault::WrongKind) {
                Module1.bestadd1 = CellValue::int32(12);  // a best time is stored as a double
                return;
            }
            // As a runtime would that let an event of a discarded form through.
            Unload();
            FormRuntime::get().dispatch([] {}, this);
        });
    }

private:
    Fault fault_;
};

}  // namespace

class tst_soakchecks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { registerForms(); }
    void cleanup() { FormRuntime::get().unregisterForm(QStringLiteral("rigged")); }

    void reportsTheFaultWithItsSeedAndEvent_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("what");
        QTest::addRow("a handler run on an unloaded form")
            << int(Fault::HandlerOnUnloaded) << QStringLiteral("a handler ran on a form that was not loaded");
        QTest::addRow("a best time stored as a 32-bit whole number")
            << int(Fault::WrongKind)
            << QStringLiteral("the record cell bestadd1 holds a 32-bit whole number, which the program never stores there");
        QTest::addRow("the darts result stored as a double on a drop")
            << int(Fault::WrongKindOnDrop)
            << QStringLiteral("the record cell bestdarts holds a double, which the program never stores there");
    }
    void reportsTheFaultWithItsSeedAndEvent() {
        QFETCH(int, fault);
        QFETCH(QString, what);
        FormRuntime::get().registerForm(QStringLiteral("rigged"), [fault] { return std::make_unique<rigged>(Fault(fault)); });
        const std::uint64_t seed = 3;

        std::optional<soak::Failure> found;
        {
            soak::Soak run(seed);
            found = run.run(100000);
            QVERIFY2(run.figures().reached.count(QStringLiteral("rigged")), "the soak never opened the rigged form");
        }
        QVERIFY(found);
        QCOMPARE(found->what, what);
        QCOMPARE(found->seed, seed);
        QVERIFY(found->lastEvent.contains(QStringLiteral("rigged")));
        if (Fault(fault) == Fault::WrongKindOnDrop) QVERIFY2(found->lastEvent.startsWith(QStringLiteral("drag rigged.tile")), qPrintable(found->lastEvent));
        QVERIFY2(found->text().startsWith(QStringLiteral("seed 3, event %1: ").arg(found->event)), qPrintable(found->text()));
        QVERIFY(found->text().contains(QStringLiteral("QUILLORY_SOAK_SEED=3 QUILLORY_SOAK_EVENTS=%1").arg(found->event)));

        // The seed and event repeat it exactly: nothing before that event, the same fault at it.
        {
            soak::Soak run(seed);
            QVERIFY(!run.run(found->event - 1));
            const std::optional<soak::Failure> again = run.run(found->event);
            QVERIFY(again);
            QCOMPARE(again->event, found->event);
            QCOMPARE(again->what, what);
            QCOMPARE(again->lastEvent, found->lastEvent);
        }
    }
};

QTEST_MAIN(tst_soakchecks)
#include "tst_soakchecks.moc"
