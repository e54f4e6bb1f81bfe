#pragma once
// The platform services for tests: message and input boxes answered from a
// script, random draws from a queue, a clock that moves only when told. Every
// box shown and every beep is recorded; a box nobody scripted fails the test.

#include "ui/platform.h"

#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

namespace quillory::test {

class ScriptedPlatform final : public ui::Platform {
public:
    struct Box {
        bool input = false;
        QString text;
        ui::Buttons buttons = ui::Buttons::OK;
        ui::Icon icon = ui::Icon::None;
        QString title;  // as shown: the application's title when none was given
    };

    // Queues the reply to the next message box; with `expected`, its text must match.
    void answer(int reply, std::optional<QString> expected = std::nullopt);
    void answerOk(std::optional<QString> expected = std::nullopt) { answer(ui::vbOK, std::move(expected)); }
    // Queues the window's close button (or Escape) on the next message box. An
    // OK box closes with OK; a Yes/No box refuses it and stays for the next reply.
    void dismiss(std::optional<QString> expected = std::nullopt) { answer(dismissed, std::move(expected)); }
    static constexpr int dismissed = 0;
    // Queues the reply to the next input box ("" is Cancel).
    void type(const QString& reply, std::optional<QString> expectedPrompt = std::nullopt);
    // Queues random fractions; when the queue is empty a fixed sequence is used.
    void draws(std::initializer_list<double> fractions);

    int messageBox(const QString& text, ui::Buttons buttons, ui::Icon icon, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title) override;
    void beep() override { ++beeps; }
    double freshRandom() override;
    double nextRandom() override;
    double clock() override { return now; }
    void pause(double seconds) override {
        pauses.append(seconds);
        now += seconds;
        if (whilePaused) whilePaused();
    }
    ui::PrintResult printImage(const QImage& image) override;
    void quit() override { quitCalled = true; }
    // A programming error fails the test function running, and the run goes on.
    void fault(const QString& message) override;

    // Whether every scripted reply was used.
    bool scriptUsed() const { return replies_.empty() && inputs_.empty(); }

    QList<Box> shown;
    int refusedDismissals = 0;  // closes and Escapes a Yes/No box ignored
    // Runs as each box is shown, before its reply: to look at the screen under the box.
    std::function<void(const Box&)> whileShown;
    QString drawLog;  // 'F' for a fresh draw, 'N' for a next draw
    int beeps = 0;
    bool quitCalled = false;
    double now = 0;
    QList<double> pauses;  // every pause asked for, in seconds
    // Runs in each pause: to look at what the screen holds while it waits.
    std::function<void()> whilePaused;
    QList<QImage> printed;
    ui::PrintResult printResult = ui::PrintResult::Printed;

private:
    struct Reply {
        int value;
        std::optional<QString> expected;
    };
    struct Input {
        QString value;
        std::optional<QString> expected;
    };
    double draw(char kind);
    std::deque<Reply> replies_;
    std::deque<Input> inputs_;
    std::deque<double> fractions_;
    unsigned fallback_ = 0;
};

}  // namespace quillory::test
