#include "dartplay.h"

#include "drag.h"

namespace quillory::test {

void throwDart(ScriptedPlatform& platform, ui::Form& form, int index, QPointF at, int ticks, int perStep) {
    ui::Control& marker = form.c("arrow", index);
    QVERIFY(marker.visible() && marker.enabled());
    Drag drag(marker);
    drag.moveTo(form, QPoint(4000, 7000));  // over the form, below the board
    for (int i = 0; i < ticks; ++i) form.c("Timer1").fireTimer();
    const double error = double(perStep) * form.c("scroller").value();
    platform.draws({0.2, 0.7});  // x: the error added; y: taken away
    drag.moveTo(form, QPoint(qRound(at.x() - error), qRound(at.y() + error)));
    drag.release();
}

}  // namespace quillory::test
