#pragma once
// The random-event soak: the program started as a pupil starts it, then random
// clicks, keys, typed numbers, timer ticks, window closes and forms opened by
// name, with the program's state checked after every event. Everything comes
// from one seed: a failure names the seed and the event, and running that seed
// up to that event repeats it exactly.

#include "soakplatform.h"

#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

class QWidget;

namespace quillory::ui {
class Control;
class Form;
}  // namespace quillory::ui

namespace quillory::soak {

struct Failure {
    std::uint64_t seed;
    long event;
    QString what;       // the check that failed
    QString lastEvent;  // what the soak did just before
    // "seed 7, event 1234: ..." with how to repeat it.
    QString text() const;
};

struct Figures {
    long events = 0;
    int sessions = 0;       // program starts
    int boxes = 0;          // message and input boxes answered
    int opened = 0;         // forms opened by name
    int stored = 0;         // record cells changed (NEW, best times, loads)
    std::set<QString> reached;  // forms that were loaded after some event
};

class Soak {
public:
    // Runs in a folder of its own, which the file dialogs start in; saves and
    // loads never leave it.
    explicit Soak(std::uint64_t seed);
    ~Soak();

    // Events 1 to `count`; stops at the first failed check.
    std::optional<Failure> run(long count);
    const Figures& figures() const { return figures_; }
    // Prints every event as it is sent (to follow a failure).
    void setTrace(bool on) { trace_ = platform_.trace = on; }

private:
    void send();
    void startProgram();
    void clickSomewhere(ui::Form& form, bool twice);
    std::vector<ui::Control*> draggable(ui::Form& form);
    void dragSomething(ui::Form& form);
    void pressKey(ui::Form& form);
    void typeNumber(ui::Form& form);
    QString guess(ui::Form& form);
    void fireTicks();
    void closeWindow(ui::Form& form);
    void openByName(ui::Form* over);
    bool keepInFolder(ui::Form& form);
    void settle();
    std::optional<QString> check();
    QWidget* focusOf(ui::Form& form);

    std::uint64_t seed_;
    Chance chance_;
    SoakPlatform platform_;
    QTemporaryDir folder_;
    QString oldFolder_;
    Figures figures_;
    QString last_;
    int unloadedBefore_ = 0;
    bool trace_ = false;
    int steady_ = 0;  // events left of a spell of steady work
    QString steadyAt_;  // the screen it is spent at
    bool started_ = false;
};

}  // namespace quillory::soak
