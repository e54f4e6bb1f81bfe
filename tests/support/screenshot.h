#pragma once
// A written-method screen rendered mid-question: the open box must show
// yellow where the design puts it. With QUILLORY_SCREENS set to a folder the
// image is saved there as <name>.png, for docs/screens/.

#include "ui/runtime.h"

#include <QDir>
#include <QTest>

namespace quillory::test {

inline void checkOpenBoxAndSave(ui::Form& f, ui::Control& box, const QString& name) {
    QVERIFY(box.enabled());
    const QImage image = f.image();
    QCOMPARE(image.size(), f.window()->size());
    const QPoint inside(ui::px(box.left()) + 4, ui::px(box.top() + box.height()) - 4);
    QCOMPARE(image.pixelColor(inside), QColor(Qt::yellow));
    const QString folder = qEnvironmentVariable("QUILLORY_SCREENS");
    if (!folder.isEmpty()) QVERIFY(image.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
}

}  // namespace quillory::test
