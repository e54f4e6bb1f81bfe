#pragma once
#include "ui/platform.h"

#include <QElapsedTimer>
#include <cstdint>

namespace quillory::ui {

// The real machine: Qt dialogs, the system beep and printer, a steady clock.
class QtPlatform final : public Platform {
public:
    QtPlatform();
    int messageBox(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title) override;
    void beep() override;
    double freshRandom() override;
    double nextRandom() override;
    double clock() override;
    void pause(double seconds) override;
    PrintResult printImage(const QImage& image) override;
    void quit() override;

private:
    QElapsedTimer elapsed_;
    std::uint64_t state_;
};

}  // namespace quillory::ui
