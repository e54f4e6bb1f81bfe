#pragma once
#include "ui/platform.h"

#include <QElapsedTimer>
#include <cstdint>
#include <memory>

class QApplication;
class QPagedPaintDevice;

namespace quillory::ui {

// The application object, on the desktop's display. When no display can be
// reached, the program ends with code 1 after one line naming each display it
// tried and the cause Qt gave; once one is reached, nothing said about a
// display it did not use is shown.
std::unique_ptr<QApplication> openDesktop(int& argc, char** argv);

// Draws a form's image on one page, from its top-left corner, as large as the
// page allows with its shape kept. False when the device cannot be painted on.
bool printOnPage(QPagedPaintDevice& page, const QImage& image);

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
