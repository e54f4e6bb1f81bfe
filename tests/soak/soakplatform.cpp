/*
 * Answers the program's message boxes, input boxes and print requests at random, drawing from the
 * soak's shared seeded Chance and counting each box answered; randomName builds the texts typed
 * into input boxes.
 */
#include "soakplatform.h"

#include <cstdio>

namespace quillory::soak {

int SoakPlatform::messageBox(const QString& text, ui::Buttons buttons, ui::Icon, const QString&) {
    ++boxes;
    int reply = ui::vbOK;
    // Only a Yes/No box draws from chance; any other buttons get OK without a draw, so the
    // sequence of draws depends on which boxes appear.
    if (buttons == ui::Buttons::YesNo) reply = chance_.oneIn(2) ? ui::vbYes : ui::vbNo;
    if (trace) std::fprintf(stderr, "  box \"%s\": %d\n", qPrintable(text), reply);
    return reply;
}

QString SoakPlatform::inputBox(const QString& prompt, const QString&) {
    ++boxes;
    const QString reply = randomName(chance_);
    // Only the trace is cut to 40 characters; the full reply is returned.
    if (trace) std::fprintf(stderr, "  input box \"%s\": \"%s\"\n", qPrintable(prompt), qPrintable(reply.left(40)));
    return reply;
}

ui::PrintResult SoakPlatform::printImage(const QImage&) {
    static constexpr ui::PrintResult results[] = {ui::PrintResult::Printed, ui::PrintResult::Cancelled,
                                                  ui::PrintResult::NoPrinter, ui::PrintResult::Failed};
    // One draw picks any of the four outcomes.
    return results[chance_.below(4)];
}

QString randomName(Chance& chance) {
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ");
    static const QStringList markup = {
        QStringLiteral("<b>Tom</b>"), QStringLiteral("<img src=\"x\">"), QStringLiteral("&amp;&lt;"),
        QStringLiteral("<a href=\"#\">Ann</a>"), QStringLiteral("O'Neil \"Jo\""), QStringLiteral("Zo\u00eb \u00c5sa"),
        QStringLiteral("a/b\\c:d*e?"), QStringLiteral("%1 %n %s")};
    auto letterRun = [&](int length) {
        QString name;
        for (int i = 0; i < length; ++i) name += letters.at(chance.below(int(letters.size())));
        return name;
    };
    // Cases 0 to 6 each come up one time in eight; plain three-to-seven-letter names take the
    // rest.
    switch (chance.below(8)) {
    case 0: return {};  // Cancel, or OK on an empty box
    case 1: return letterRun(1 + chance.below(8));
    case 2: return letterRun(9 + chance.below(12));  // just over the limits names have
    case 3: return letterRun(200 + chance.below(2000));
    case 4: return markup.at(chance.below(int(markup.size())));
    // A draw from 0 to 99999, less 5000, gives -5000 to 94999.
    case 5: return QString::number(chance.below(100000) - 5000);
    case 6: return QStringLiteral("   ");
    default: return letterRun(3 + chance.below(5));
    }
}

}  // namespace quillory::soak
