#pragma once
// Playing a four-in-a-row screen through its real widgets, on a known board:
// left number c is c - 3, right number r is 10 x (r - 3), so the cell in row
// r, column c shows 10 x (r - 3) + (c - 3) on the screen against the computer
// (its right numbers make the rows) and is reached by left c and right r.

#include "app/addmenu.h"
#include "app/pairmenu.h"
#include "boardgames/fourinarow.h"
#include "boardgames/fourscreen.h"
#include "boardgames/twoplayerfourinarow.h"
#include "fixture.h"
#include "ui/widgets.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quillory::test {

inline four::Numbers knownNumbers() {
    four::Numbers n;
    for (int i = 0; i < 6; ++i) {
        n.left[i] = i + 1;
        n.right[i] = 10 * (i + 1);
    }
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) n.cell[r][c] = n.right[r] + n.left[c];
    return n;
}

inline void pickNumbers(ui::Form& f, int left, int right) {
    click(f.c("xvalue", left));
    click(f.c("expression", right));
}

// A counter on `cell`: its left and right numbers picked, then the cell clicked.
inline void claim(ui::Form& f, int cell) {
    pickNumbers(f, cell % 100, cell / 100);
    click(f.c("Label1", cell));
}

// The computer's turn, its clock ticked until its counter lands.
inline void think(ui::Form& f) {
    for (int tick = 0; tick < 4; ++tick) f.c("Timer1").fireTimer();
}

inline const QString sixty = QStringLiteral("You are allowed 60 seconds for each turn.");

// The game against the computer opened from the addition menu and started on
// the known board.
inline fourinarow& startAgainstComputer(ScriptedPlatform& platform) {
    addmenu& menu = ui::form<addmenu>();
    menu.Show();
    click(menu.c("fourinrow"));
    fourinarow& f = ui::form<fourinarow>();
    platform.answerOk(sixty);
    click(f.c("Command1"));
    f.deal(knownNumbers());
    return f;
}

// The two-player game opened from the pair menu's button `button` and started.
inline twoplayerfourinarow& openPairGame(int button = 0) {
    pairmenu& menu = ui::form<pairmenu>();
    menu.Show();
    click(menu.c("fourinrow", button));
    twoplayerfourinarow& f = ui::form<twoplayerfourinarow>();
    click(f.c("Command1"));
    return f;
}

// The two-player game on the known board, both names typed and entered.
inline twoplayerfourinarow& namedPairGame(const QString& one, const QString& two) {
    twoplayerfourinarow& f = openPairGame();
    f.deal(knownNumbers());
    typeInto(f.c("player1"), one);
    pressEnter(f.c("player1"));
    typeInto(f.c("player2"), two);
    pressEnter(f.c("player2"));
    return f;
}

inline int cellsOf(ui::Form& f, ui::Colour colour) {
    int n = 0;
    for (int r = 4; r <= 9; ++r)
        for (int c = 4; c <= 9; ++c) n += f.c("Label1", 100 * r + c).backColour() == colour ? 1 : 0;
    return n;
}

// The prompt line shows its whole text, wrapped inside its box where it needs two lines.
inline bool showsWhole(ui::Control& line) {
    const auto* label = qobject_cast<const QLabel*>(line.widget());
    if (!label || !label->wordWrap() || !label->isEnabled()) return false;
    const QRect room = label->contentsRect();
    return room.contains(label->fontMetrics().boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text()));
}

// How well the text drawn in a control stands out from its back colour: the
// contrast ratio of the pixel that differs most from the back, 1 (none) to 21.
inline double textContrast(ui::Control& box) {
    const auto luminance = [](QRgb rgb) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
    };
    const double b = luminance(ui::toQColor(box.backColour()).rgb());
    const QImage image = box.widget()->grab().toImage();
    double best = 1;
    // The inner part only, away from the frame.
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x) {
            const double l = luminance(image.pixel(x, y));
            best = std::max(best, (std::max(l, b) + 0.05) / (std::min(l, b) + 0.05));
        }
    return best;
}

inline bool allEnabled(ui::Form& f, const char* array, bool enabled) {
    for (ui::Control* c : f.array(QString::fromUtf8(array)))
        if (c->enabled() != enabled) return false;
    return true;
}

}  // namespace quillory::test
