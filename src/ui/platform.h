#pragma once
// The services the forms take from the machine: message and input boxes, the
// beep, random draws, the clock, printing and ending the program. One Qt
// implementation for the real program, one scripted implementation for tests.

#include <QImage>
#include <QString>
#include <QtGlobal>

namespace quillory::ui {

enum class Buttons { OK, YesNo };
enum class Icon { None, Information, Question, Exclamation, Critical };

// Button codes returned by a message box.
inline constexpr int vbOK = 1;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

enum class PrintResult { Printed, Cancelled, NoPrinter, Failed };

class Platform {
public:
    virtual ~Platform() = default;

    // Shows a modal message box; an empty title shows the application's title.
    // Returns vbOK, vbYes or vbNo.
    virtual int messageBox(const QString& text, Buttons buttons, Icon icon, const QString& title) = 0;
    // Shows a modal input box; Cancel returns the empty text.
    virtual QString inputBox(const QString& prompt, const QString& title) = 0;
    virtual void beep() = 0;

    // A uniform fraction in [0, 1) after reseeding from the clock.
    virtual double freshRandom() = 0;
    // A uniform fraction in [0, 1) without reseeding.
    virtual double nextRandom() = 0;

    // Seconds on a monotonic clock.
    virtual double clock() = 0;
    // Paints the forms as they stand, then waits on the clock with the window
    // live but no handler running: no tick, and no click, key or close, which
    // wait for the pause to end.
    virtual void pause(double seconds) = 0;

    // Prints an image of a form.
    virtual PrintResult printImage(const QImage& image) = 0;

    // The process stops at once; the runtime has already closed every window.
    virtual void quit() = 0;

    // A programming error, such as a control name a form does not have. It
    // must never pass unseen: the program stops with the message.
    virtual void fault(const QString& message) { qFatal("%s", qPrintable(message)); }
};

inline const QString applicationTitle = QStringLiteral("quillory");

}  // namespace quillory::ui
