#pragma once
// The platform services for the soak: every message box and input box is
// answered at random from the answers it offers, and every random draw comes
// from the soak's own seeded generator, so a run is repeated exactly by its seed.

#include "ui/platform.h"

#include <QString>
#include <cstdint>
#include <random>

namespace quillory::soak {

// The soak's one source of chance: the same seed gives the same run on every machine.
class Chance {
public:
    explicit Chance(std::uint64_t seed) : engine_(seed) {}
    // A whole number from 0 to n - 1 (n > 0).
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    // A fraction in [0, 1).
    double fraction() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    bool oneIn(int n) { return below(n) == 0; }

private:
    std::mt19937_64 engine_;
};

class SoakPlatform final : public ui::Platform {
public:
    explicit SoakPlatform(Chance& chance) : chance_(chance) {}

    // Yes or No at random for a Yes/No box; OK for the rest.
    int messageBox(const QString& text, ui::Buttons buttons, ui::Icon icon, const QString& title) override;
    // A name of random length, nothing (Cancel), a very long text, markup or a number.
    QString inputBox(const QString& prompt, const QString& title) override;
    void beep() override {}
    double freshRandom() override { return chance_.fraction(); }
    double nextRandom() override { return chance_.fraction(); }
    double clock() override { return now; }
    void pause(double seconds) override { now += seconds; }
    // Printed, cancelled, no printer or failed, at random.
    ui::PrintResult printImage(const QImage& image) override;
    void quit() override {}

    double now = 0;
    int boxes = 0;  // message and input boxes answered
    bool trace = false;  // print each box and its answer

private:
    Chance& chance_;
};

// A text a pupil might type where a name is asked.
QString randomName(Chance& chance);

}  // namespace quillory::soak
