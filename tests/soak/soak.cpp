#include "soak.h"

#include "app/trainer.h"
#include "drag.h"
#include "record/filedialog.h"
#include "record/module1.h"
#include "ui/runtime.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace quillory::soak {

using ui::Form;
using ui::FormRuntime;

namespace {

// What to print when the process dies inside an event (a sanitizer report, an
// abort, a crash) or an event never returns: the seed and the event.
char note[256] = "soak: before the first event\n";
std::atomic<long long> eventStarted{0};  // milliseconds; 0 between events

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void printNote(int sig) {
    [[maybe_unused]] auto written = ::write(STDERR_FILENO, note, std::strlen(note));
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Installs the note printer where nobody else handles the signal: the
// sanitizers keep their own handlers, which end in an abort that prints it.
void watchSignals() {
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction old {};
        sigaction(sig, nullptr, &old);
        if (old.sa_handler == SIG_DFL) std::signal(sig, printNote);
    }
}

// An event that does not return within the limit is a hang: report it and stop.
void startWatchdog() {
    static bool started = false;
    if (started) return;
    started = true;
    const int limit = qEnvironmentVariableIsSet("QUILLORY_SOAK_HANG") ? qEnvironmentVariableIntValue("QUILLORY_SOAK_HANG") : 60;
    std::thread([limit] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long long since = eventStarted.load();
            if (since != 0 && nowMs() - since > limit * 1000LL) {
                std::fprintf(stderr, "soak: the event did not return within %d seconds\n%s", limit, note);
                std::abort();
            }
        }
    }).detach();
}

QString kindName(CellValue::Kind kind) {
    switch (kind) {
    case CellValue::Kind::Empty: return QStringLiteral("nothing");
    case CellValue::Kind::Int16: return QStringLiteral("a 16-bit whole number");
    case CellValue::Kind::Int32: return QStringLiteral("a 32-bit whole number");
    case CellValue::Kind::Double: return QStringLiteral("a double");
    case CellValue::Kind::Text: return QStringLiteral("a text");
    }
    return {};
}

bool showing(const QWidget* w) { return w && w->isVisible(); }

// The control a widget belongs to, for the trace.
QString describe(Form& form, QWidget* target) {
    for (QWidget* w = target; w && w != form.window(); w = w->parentWidget())
        for (ui::Control* c : form.controls())
            if (c->widget() == w)
                return form.name() + u'.' + c->name() + (c->index() >= 0 ? QStringLiteral("(%1)").arg(c->index()) : QString());
    return form.name();
}

}  // namespace

QString Failure::text() const {
    return QStringLiteral("seed %1, event %2: %3 (after: %4). Repeat with QUILLORY_SOAK_SEED=%1 QUILLORY_SOAK_EVENTS=%2")
        .arg(seed)
        .arg(event)
        .arg(what, lastEvent);
}

Soak::Soak(std::uint64_t seed) : seed_(seed), chance_(seed), platform_(chance_), oldFolder_(QDir::currentPath()) {
    // The file dialogs open on the working folder: the soak's own.
    QDir::setCurrent(folder_.path());
    folder_.setAutoRemove(true);
}

Soak::~Soak() {
    auto& rt = FormRuntime::get();
    rt.reset();
    rt.setPlatform(nullptr);
    Module1 = Module1Cells{};
    QDir::setCurrent(oldFolder_);
}

std::optional<Failure> Soak::run(long count) {
    watchSignals();
    startWatchdog();
    for (long event = figures_.events + 1; event <= count; ++event) {
        figures_.events = event;
        std::snprintf(note, sizeof note, "soak: seed %llu, event %ld. Repeat with QUILLORY_SOAK_SEED=%llu QUILLORY_SOAK_EVENTS=%ld\n",
                      static_cast<unsigned long long>(seed_), event, static_cast<unsigned long long>(seed_), event);
        eventStarted = nowMs();
        std::vector<CellValue> before;
        for (const RecordCell& cell : recordCells) before.push_back(Module1.*cell.cell);
        send();
        settle();
        eventStarted = 0;
        figures_.boxes = platform_.boxes;
        if (trace_) std::fprintf(stderr, "event %ld: %s\n", event, qPrintable(last_));
        if (std::optional<QString> what = check()) return Failure{seed_, event, *what, last_};
        for (std::size_t i = 0; i < recordCells.size(); ++i)
            if (!(Module1.*recordCells[i].cell == before[i])) ++figures_.stored;
    }
    return std::nullopt;
}

void Soak::send() {
    auto& rt = FormRuntime::get();
    Form* active = rt.activeForm();
    if (!started_ || rt.ended() || !active) {
        startProgram();
        return;
    }
    if (keepInFolder(*active)) return;
    // Now and then a pupil settles down to work at one screen for a while:
    // mostly answers, and the clock ticking.
    if (steady_ > 0 && active->name() != steadyAt_) steady_ = 0;  // it ends with the screen
    if (steady_ > 0) {
        --steady_;
        const int roll = chance_.below(10);
        if (roll < 7) typeNumber(*active);
        else if (roll < 9) fireTicks();
        else clickSomewhere(*active, false);
        return;
    }
    if (chance_.oneIn(40)) {
        steady_ = 100 + chance_.below(400);
        steadyAt_ = active->name();
    }
    const int roll = chance_.below(100);
    if (roll < 12 && !draggable(*active).empty()) dragSomething(*active);
    else if (roll < 35) clickSomewhere(*active, false);
    else if (roll < 38) clickSomewhere(*active, true);
    else if (roll < 63) pressKey(*active);
    else if (roll < 75) typeNumber(*active);
    else if (roll < 95) fireTicks();
    else if (roll < 98) closeWindow(*active);
    else if (roll < 99) openByName(active);
    else clickSomewhere(*active, false);
}

// As a pupil starts: the title screen's button, NEW or not, then a menu picture.
void Soak::startProgram() {
    auto& rt = FormRuntime::get();
    rt.reset();
    rt.setPlatform(&platform_);
    Module1 = Module1Cells{};
    if (!rt.isRegistered(QStringLiteral("cover"))) registerForms();
    started_ = true;
    steady_ = 0;
    ++figures_.sessions;
    last_ = QStringLiteral("start");
    auto press = [](Form* form, const char* control) {
        if (!form || !form->loaded() || FormRuntime::get().ended()) return;
        QWidget* w = form->c(control).widget();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    };
    Form* cover = rt.form(QStringLiteral("cover"));
    cover->Show();
    press(cover, "Command1");
    Form* menu = rt.form(QStringLiteral("mainmenu"));
    if (chance_.oneIn(2)) {
        last_ += QStringLiteral(", NEW");
        press(menu, "Command2");
    }
    static const char* pictures[] = {"Command5", "Command6", "Command7", "Command8", "Command9"};
    const char* picture = pictures[chance_.below(5)];
    last_ += QStringLiteral(", mainmenu.%1").arg(QString::fromUtf8(picture));
    press(menu, picture);
}

void Soak::clickSomewhere(Form& form, bool twice) {
    QWidget* window = form.window();
    if (!window) return;
    std::vector<QWidget*> targets;
    for (ui::Control* c : form.controls())
        if (showing(c->widget())) targets.push_back(c->widget());
    QPoint p;
    if (!targets.empty() && chance_.below(3) != 0) {
        // A point on one of the form's controls.
        const QRect r = targets[std::size_t(chance_.below(int(targets.size())))]->geometry();
        p = r.topLeft() + QPoint(chance_.below(std::max(1, r.width())), chance_.below(std::max(1, r.height())));
    } else {
        p = QPoint(chance_.below(std::max(1, window->width())), chance_.below(std::max(1, window->height())));
    }
    QWidget* target = window->childAt(p);
    if (!target) target = window;
    last_ = QStringLiteral("%1 at %2,%3 on %4")
                .arg(twice ? QStringLiteral("double click") : QStringLiteral("click"))
                .arg(p.x())
                .arg(p.y())
                .arg(describe(form, target));
    const QPoint local = target->mapFrom(window, p);
    if (twice) QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
    else QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
}

std::vector<ui::Control*> Soak::draggable(Form& form) {
    std::vector<ui::Control*> out;
    for (ui::Control* c : form.controls())
        if (c->dragAuto() && c->enabled() && showing(c->widget())) out.push_back(c);
    return out;
}

// A control in automatic drag mode pressed, moved a few times (to random
// points of the form or onto its controls, the timers now and then ticking
// while the button is held) and let go.
void Soak::dragSomething(Form& form) {
    auto& rt = FormRuntime::get();
    const std::vector<ui::Control*> sources = draggable(form);
    QPointer<ui::Control> source = sources[std::size_t(chance_.below(int(sources.size())))];
    last_ = QStringLiteral("drag %1").arg(describe(form, source->widget()));
    auto alive = [&] { return source && !source->dead() && form.loaded() && !rt.ended(); };
    test::Drag drag(*source);
    const int moves = 1 + chance_.below(4);
    for (int i = 0; i < moves && alive(); ++i) {
        std::vector<ui::Control*> targets;
        for (ui::Control* c : form.controls())
            if (showing(c->widget())) targets.push_back(c);
        if (!targets.empty() && chance_.oneIn(2)) {
            ui::Control* target = targets[std::size_t(chance_.below(int(targets.size())))];
            last_ += QStringLiteral(", onto %1").arg(describe(form, target->widget()));
            drag.moveOnto(*target);
        } else {
            QWidget* window = form.window();
            const QPoint twips(chance_.below(std::max(1, window->width())) * 15, chance_.below(std::max(1, window->height())) * 15);
            last_ += QStringLiteral(", to %1,%2 twips").arg(twips.x()).arg(twips.y());
            drag.moveTo(form, twips);
        }
        if (chance_.oneIn(4)) {
            const QString dragging = last_;
            fireTicks();
            last_ = dragging + QStringLiteral(", ") + last_;
        }
    }
    if (alive()) {
        last_ += QStringLiteral(", let go");
        drag.release();
    }
}

QWidget* Soak::focusOf(Form& form) {
    QWidget* window = form.window();
    QWidget* focus = window ? window->focusWidget() : nullptr;
    return showing(focus) && focus->isEnabled() ? focus : window;
}

void Soak::pressKey(Form& form) {
    QWidget* target = focusOf(form);
    if (!target) return;
    static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Minus, Qt::Key_Period,
                                   Qt::Key_Escape, Qt::Key_Tab,       Qt::Key_Up,     Qt::Key_Down};
    const int roll = chance_.below(30);
    last_ = QStringLiteral("key on %1: ").arg(describe(form, target));
    if (roll < 10) {
        const char digit = char('0' + roll);
        last_ += QLatin1Char(digit);
        QTest::keyClick(target, digit);
    } else if (roll < 15) {
        const char letter = char('a' + chance_.below(26));
        last_ += QLatin1Char(letter);
        QTest::keyClick(target, letter);
    } else {
        const Qt::Key key = keys[(roll - 15) % std::size(keys)];
        last_ += QKeySequence(key).toString();
        QTest::keyClick(target, key);
    }
}

// A pupil's try: mostly worked out from two numbers next to each other on the
// screen (their sum, difference, product or quotient, or what makes ten), so
// that goes get finished and best times stored; else any number.
QString Soak::guess(Form& form) {
    std::vector<double> seen;
    static const QRegularExpression numberPattern(QStringLiteral("-?\\d+(\\.\\d+)?"));
    for (ui::Control* c : form.controls()) {
        if (!showing(c->widget()) || (c->kind() != ui::ControlKind::Label && c->kind() != ui::ControlKind::TextBox)) continue;
        if (c->name() == QLatin1String("score") || c->name() == QLatin1String("time")) continue;
        auto matches = numberPattern.globalMatch(c->caption());
        while (matches.hasNext() && seen.size() < 12) seen.push_back(matches.next().captured().toDouble());
    }
    if (!seen.empty() && !chance_.oneIn(4)) {
        const std::size_t i = std::size_t(chance_.below(int(seen.size())));
        const double a = seen[i];
        const double b = i + 1 < seen.size() ? seen[i + 1] : a;
        double r = a;
        switch (chance_.below(8)) {
        case 0: r = a + b; break;
        case 1: r = a - b; break;
        case 2: r = b - a; break;
        case 3: r = a * b; break;
        case 4: r = b != 0 ? a / b : a; break;
        case 5: r = a != 0 ? b / a : b; break;
        case 6: r = 10 - a; break;
        default: break;
        }
        return QString::number(r, 'g', 10);
    }
    QString number;
    if (chance_.oneIn(5)) number += u'-';
    number += QString::number(chance_.below(chance_.oneIn(2) ? 20 : 10000));
    if (chance_.oneIn(5)) number += u'.' + QString::number(chance_.below(100));
    return number;
}

void Soak::typeNumber(Form& form) {
    const QString number = guess(form);
    last_ = QStringLiteral("typed %1 and Enter on %2").arg(number, form.name());
    // Each key goes where the focus is then: a key handler may move it or change the screen.
    for (const QChar ch : number + u'\r') {
        Form* active = FormRuntime::get().activeForm();
        if (!active || FormRuntime::get().ended()) return;
        QWidget* target = focusOf(*active);
        if (!target) return;
        if (ch == u'\r') QTest::keyClick(target, Qt::Key_Return);
        else QTest::keyClick(target, ch.toLatin1());
    }
}

void Soak::fireTicks() {
    auto& rt = FormRuntime::get();
    std::vector<QPointer<ui::Control>> timers;
    for (Form* f : rt.loadedForms())
        for (ui::Control* c : f->controls())
            if (c->kind() == ui::ControlKind::Timer && c->enabled() && c->interval() > 0) timers.emplace_back(c);
    if (timers.empty()) {
        last_ = QStringLiteral("no timer running");
        return;
    }
    QPointer<ui::Control> timer = timers[std::size_t(chance_.below(int(timers.size())))];
    // Mostly a few ticks; now and then enough to run a clock or a time limit out.
    const int ticks = chance_.oneIn(10) ? 1 + chance_.below(200) : 1 + chance_.below(5);
    last_ = QStringLiteral("%1 ticks of %2.%3").arg(ticks).arg(timer->form().name(), timer->name());
    for (int i = 0; i < ticks && timer && !timer->dead() && !rt.ended(); ++i) {
        platform_.now += timer->interval() / 1000.0;
        timer->fireTimer();
    }
}

void Soak::closeWindow(Form& form) {
    last_ = QStringLiteral("close the window of %1").arg(form.name());
    if (QWidget* window = form.window()) window->close();
}

// Every registered form, so that screens deep behind a game are soaked too.
// Shown over the screen at the bottom, as a box-like screen would be: whatever
// way it leaves by, a screen is still below it. Forms shown over that screen
// go first: the program never stacks a screen on a box-like one, and a menu
// stacked on the best-times board would show the board over itself again.
void Soak::openByName(Form* over) {
    auto& rt = FormRuntime::get();
    const QStringList names = rt.formNames();
    const QString name = names.at(chance_.below(int(names.size())));
    Form* target = rt.form(name);
    last_ = QStringLiteral("open %1 by name").arg(name);
    if (!target || target->loaded()) return;
    ++figures_.opened;
    auto below = [&rt](Form* f) -> Form* {
        QWidget* parent = f->window() ? f->window()->parentWidget() : nullptr;
        for (Form* g : rt.loadedForms())
            if (parent && g->window() == parent) return g;
        return nullptr;
    };
    Form* screen = over;
    while (screen && below(screen)) screen = below(screen);
    for (Form* f : rt.loadedForms())
        if (f != screen && below(f) && !rt.ended()) f->Unload();
    if (rt.ended()) return;
    if (screen && screen->loaded()) target->ShowOver(*screen);
    else target->Show();
}

// The soak saves and loads pupil files only in its own folder: a file dialog
// that has moved out of it is cancelled.
bool Soak::keepInFolder(Form& form) {
    auto* dialog = dynamic_cast<FileDialog*>(&form);
    if (!dialog) return false;
    const QString home = QDir::currentPath();
    const QString folder = dialog->fileFolder();
    if (folder == home || folder.startsWith(home + u'/')) return false;
    last_ = QStringLiteral("cancel %1 outside the soak's folder").arg(form.name());
    QWidget* cancel = form.c("cmdcancel").widget();
    QTest::mouseClick(cancel, Qt::LeftButton, Qt::NoModifier, cancel->rect().center());
    return true;
}

// What the event loop would do next, without the clock: posted events, windows
// deleted, a list that dropped down picked from or closed.
void Soak::settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 0; i < 4; ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) break;
        if (i == 0 && chance_.oneIn(2)) {
            const QPoint p(chance_.below(std::max(1, popup->width())), chance_.below(std::max(1, popup->height())));
            QWidget* target = popup->childAt(p);
            if (!target) target = popup;
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(popup, p));
        } else {
            popup->close();
        }
        QCoreApplication::sendPostedEvents();
    }
}

std::optional<QString> Soak::check() {
    auto& rt = FormRuntime::get();
    if (rt.handlersOnUnloaded() != unloadedBefore_) {
        unloadedBefore_ = rt.handlersOnUnloaded();
        return QStringLiteral("a handler ran on a form that was not loaded");
    }
    for (Form* f : rt.loadedForms()) figures_.reached.insert(f->name());
    if (!rt.ended()) {
        bool anyVisible = false;
        for (Form* f : rt.loadedForms()) anyVisible = anyVisible || f->isVisible();
        if (!anyVisible) return QStringLiteral("no form is visible and the program has not ended");
        Form* active = rt.activeForm();
        if (!active) return QStringLiteral("no form is active");
        if (!active->loaded()) return QStringLiteral("the active form %1 is not loaded").arg(active->name());
    }
    for (const RecordCell& cell : recordCells) {
        const CellValue::Kind kind = (Module1.*cell.cell).kind();
        if (!kindWritten(cell, kind))
            return QStringLiteral("the record cell %1 holds %2, which the program never stores there")
                .arg(QString::fromUtf8(cell.name), kindName(kind));
    }
    return std::nullopt;
}

}  // namespace quillory::soak
