#pragma once
// Under startup_bench a program reports its first painted window on its
// standard output: "painted", once that paint is done, and then it quits.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <cstdio>

namespace quillory::bench {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] {
                std::puts("painted");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

}  // namespace quillory::bench
