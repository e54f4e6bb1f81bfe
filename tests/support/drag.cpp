/*
 * Simulates a held-button drag on one control: the constructor presses the left button, moveTo or
 * moveOnto moves the pointer in three steps, and release lets go. Every event goes to the source
 * widget, and at_ holds the pointer in that widget's pixels. drag and dragOnto run press, move and
 * release in that order.
 */
#include "drag.h"

#include <QTest>
#include <QWidget>

namespace quillory::test {

Drag::Drag(ui::Control& source) : source_(source), at_(source.widget()->rect().center()) {
    QTest::mousePress(source_.widget(), Qt::LeftButton, Qt::NoModifier, at_);
}

void Drag::moveToPixel(QWidget* window, QPoint pixel) {
    QWidget* w = source_.widget();
    // The target is turned into source-widget pixels because the events still go to the source,
    // even once the pointer has left it.
    const QPoint target = w->mapFrom(window, pixel);
    // A few steps on the way, as a hand moves the mouse.
    const QPoint from = at_;
    for (int step = 1; step <= 3; ++step) {
        // Multiplying before dividing lands the third step exactly on target, e.g. from (0,0) to
        // (30,9) gives (10,3), (20,6), (30,9).
        at_ = from + (target - from) * step / 3;
        QTest::mouseMove(w, at_);
    }
}

void Drag::moveTo(ui::Form& form, QPoint twips) {
    moveToPixel(form.window(), QPoint(ui::px(twips.x()), ui::px(twips.y())));
}

void Drag::moveOnto(ui::Control& target) {
    QWidget* t = target.widget();
    moveToPixel(target.form().window(), t->mapTo(target.form().window(), t->rect().center()));
}

void Drag::release() { QTest::mouseRelease(source_.widget(), Qt::LeftButton, Qt::NoModifier, at_); }

void drag(ui::Control& source, ui::Form& form, QPoint twips) {
    Drag d(source);
    d.moveTo(form, twips);
    d.release();
}

void dragOnto(ui::Control& source, ui::Control& target) {
    Drag d(source);
    d.moveOnto(target);
    d.release();
}

}  // namespace quillory::test
