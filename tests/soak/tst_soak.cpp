// The random-event soak over every registered form. By default a few seeds
// of a few thousand events each; QUILLORY_SOAK_EVENTS sets the events per seed,
// QUILLORY_SOAK_SEEDS the number of seeds, QUILLORY_SOAK_SEED runs that one
// seed only (with QUILLORY_SOAK_EVENTS, up to the failing event), and
// QUILLORY_SOAK_TRACE=1 prints every event.

#include "soak.h"

#include "ui/runtime.h"

#include <QElapsedTimer>
#include <QTest>

using namespace quillory;

class tst_soak : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void soak_data();
    void soak();
    void cleanupTestCase();

private:
    long events_ = 0;
    int seeds_ = 0;
    int sessions_ = 0;
    int boxes_ = 0;
    int opened_ = 0;
    int stored_ = 0;
    std::set<QString> reached_;
    QElapsedTimer clock_;
};

namespace {
QtMessageHandler passOn = nullptr;
// The offscreen platform says so each time a list drops down or a window is
// raised: noise in a run of thousands of events.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
    passOn(type, context, message);
}
}  // namespace

void tst_soak::initTestCase() { passOn = qInstallMessageHandler(quietOffscreen); }

void tst_soak::soak_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<long>("events");
    const long events = qEnvironmentVariableIsSet("QUILLORY_SOAK_EVENTS")
                            ? qEnvironmentVariable("QUILLORY_SOAK_EVENTS").toLong()
                            : 4000;
    if (qEnvironmentVariableIsSet("QUILLORY_SOAK_SEED")) {
        const quint64 seed = qEnvironmentVariable("QUILLORY_SOAK_SEED").toULongLong();
        QTest::addRow("seed %llu", seed) << seed << events;
        return;
    }
    const int seeds = qEnvironmentVariableIsSet("QUILLORY_SOAK_SEEDS") ? qEnvironmentVariableIntValue("QUILLORY_SOAK_SEEDS") : 5;
    for (int seed = 1; seed <= seeds; ++seed) QTest::addRow("seed %d", seed) << quint64(seed) << events;
    clock_.start();
}

void tst_soak::soak() {
    QFETCH(quint64, seed);
    QFETCH(long, events);
    if (!clock_.isValid()) clock_.start();
    soak::Soak run(seed);
    run.setTrace(qEnvironmentVariableIntValue("QUILLORY_SOAK_TRACE") != 0);
    const std::optional<soak::Failure> failure = run.run(events);
    const soak::Figures& f = run.figures();
    ++seeds_;
    events_ += f.events;
    sessions_ += f.sessions;
    boxes_ += f.boxes;
    opened_ += f.opened;
    stored_ += f.stored;
    reached_.insert(f.reached.begin(), f.reached.end());
    if (failure) QFAIL(qPrintable(failure->text()));
}

void tst_soak::cleanupTestCase() {
    const QStringList all = ui::FormRuntime::get().formNames();
    QStringList missed;
    for (const QString& name : all)
        if (!reached_.count(name)) missed << name;
    std::printf("soak: %d seeds, %ld events, %d program starts, %d boxes answered, %d forms opened by name, %d record cell changes, "
                "%zu of %lld forms reached%s%s, %.1f s\n",
                seeds_, events_, sessions_, boxes_, opened_, stored_, reached_.size(), static_cast<long long>(all.size()),
                missed.isEmpty() ? "" : "; not reached: ", qPrintable(missed.join(QStringLiteral(", "))),
                clock_.elapsed() / 1000.0);
}

QTEST_MAIN(tst_soak)
#include "tst_soak.moc"
