#pragma once
// Playing snap through its real widgets: opened from the pair menu, both
// names entered, the deck shuffled by scripted swaps.

#include "app/pairmenu.h"
#include "boardgames/twoplayersnap.h"
#include "fixture.h"

#include <QList>
#include <QPair>

namespace quillory::test {

inline const QString firstToFive = QStringLiteral("First to get 5 points wins.");

// The 60 swaps of a shuffle: those given, then position 0 with itself.
inline void scriptShuffle(ScriptedPlatform& p, const QList<QPair<int, int>>& swaps = {}) {
    for (int k = 0; k < 60; ++k) {
        const QPair<int, int> s = k < swaps.size() ? swaps[k] : qMakePair(0, 0);
        p.draws({(s.first + 0.5) / 48, (s.second + 0.5) / 48});
    }
}

inline void ticks(twoplayersnap& f, int n) {
    for (int i = 0; i < n; ++i) f.c("Timer1").fireTimer();
}

inline void press(twoplayersnap& f, const QString& key) { QTest::keyClicks(f.c("controller").widget(), key); }

// Opened from the menu's snap button `button`, named, and dealt from a deck
// shuffled by the swaps given.
inline twoplayersnap& playSnap(ScriptedPlatform& p, int button, const QString& one, const QString& two,
                               const QList<QPair<int, int>>& swaps = {}) {
    pairmenu& menu = ui::form<pairmenu>();
    menu.Show();
    click(menu.c("snap", button));
    twoplayersnap& f = ui::form<twoplayersnap>();
    click(f.c("start"));
    typeInto(f.c("player1"), one);
    pressEnter(f.c("player1"));
    typeInto(f.c("player2"), two);
    scriptShuffle(p, swaps);
    p.answerOk(firstToFive);
    pressEnter(f.c("player2"));
    return f;
}

}  // namespace quillory::test
