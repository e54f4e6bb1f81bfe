/*
 * Stands in for the platform in tests: message and input boxes take their replies from queues
 * filled by answer and type, and random draws take fractions from a queue filled by draws. Each
 * box is appended to `shown` and handed to whileShown before its reply is taken, so a test can
 * look at the screen while the box is up. An empty queue or a wrong expected text reports a
 * failure through QTest::qFail, yet the call still returns a value so the code under test runs on.
 * Replies must be queued before the code that shows the boxes runs.
 */
#include "scriptedplatform.h"

#include <QTest>

namespace quillory::test {

namespace {
// QTest::qFail records the failure against the running test function and returns, so every caller
// must still return something itself.
void fail(const QString& message) { QTest::qFail(qPrintable(message), __FILE__, __LINE__); }
// An empty title becomes the application's title, so Box.title holds what the real box would show.
QString titleOr(const QString& title) { return title.isEmpty() ? ui::applicationTitle : title; }
}  // namespace

void ScriptedPlatform::answer(int reply, std::optional<QString> expected) {
    replies_.push_back({reply, std::move(expected)});
}

void ScriptedPlatform::type(const QString& reply, std::optional<QString> expectedPrompt) {
    inputs_.push_back({reply, std::move(expectedPrompt)});
}

void ScriptedPlatform::draws(std::initializer_list<double> fractions) {
    fractions_.insert(fractions_.end(), fractions.begin(), fractions.end());
}

int ScriptedPlatform::messageBox(const QString& text, ui::Buttons buttons, ui::Icon icon, const QString& title) {
    shown.append(Box{false, text, buttons, icon, titleOr(title)});
    if (whileShown) whileShown(shown.last());
    // A dismissal refused by a Yes/No box uses up its reply and takes the next one: dismiss() then
    // answer(vbYes) returns vbYes and leaves refusedDismissals at 1.
    for (;;) {
        if (replies_.empty()) {
            fail(QStringLiteral("unscripted message box: \"%1\"").arg(text));
            // An unscripted Yes/No box answers No, and any other box answers OK.
            return buttons == ui::Buttons::YesNo ? ui::vbNo : ui::vbOK;
        }
        const Reply reply = replies_.front();
        replies_.pop_front();
        // A mismatch still uses up the reply, so the replies queued after it keep their order.
        if (reply.expected && *reply.expected != text)
            fail(QStringLiteral("message box \"%1\", expected \"%2\"").arg(text, *reply.expected));
        if (reply.value != dismissed) return reply.value;
        // As the real box: a box with OK alone closes with OK; Yes/No waits for an answer.
        if (buttons == ui::Buttons::OK) return ui::vbOK;
        ++refusedDismissals;
    }
}

QString ScriptedPlatform::inputBox(const QString& prompt, const QString& title) {
    shown.append(Box{true, prompt, ui::Buttons::OK, ui::Icon::None, titleOr(title)});
    if (whileShown) whileShown(shown.last());
    if (inputs_.empty()) {
        fail(QStringLiteral("unscripted input box: \"%1\"").arg(prompt));
        return {};
    }
    const Input input = inputs_.front();
    inputs_.pop_front();
    if (input.expected && *input.expected != prompt)
        fail(QStringLiteral("input box \"%1\", expected \"%2\"").arg(prompt, *input.expected));
    return input.value;
}

// Every draw is logged, scripted or not, so a test can check how many fresh and next draws were
// made.
double ScriptedPlatform::draw(char kind) {
    drawLog.append(QLatin1Char(kind));
    if (!fractions_.empty()) {
        const double r = fractions_.front();
        fractions_.pop_front();
        return r;
    }
    // A fixed spread of fractions, so unscripted draws still vary.
    fallback_ = (fallback_ * 7 + 3) % 64;
    return fallback_ / 64.0;
}

void ScriptedPlatform::fault(const QString& message) { fail(message); }

double ScriptedPlatform::freshRandom() { return draw('F'); }
double ScriptedPlatform::nextRandom() { return draw('N'); }

ui::PrintResult ScriptedPlatform::printImage(const QImage& image) {
    // Only a Printed result keeps the image; any other result is returned and nothing is recorded.
    if (printResult == ui::PrintResult::Printed) printed.append(image);
    return printResult;
}

}  // namespace quillory::test
