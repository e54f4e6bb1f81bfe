#include "ui/qtplatform.h"

#include "ui/random.h"
#include "ui/runtime.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace quillory::ui {

QtPlatform::QtPlatform() : state_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())) {
    elapsed_.start();
    // The message and input boxes are windows of the program too.
    QApplication::setWindowIcon(programIcon());
}

namespace {
// What Qt says while the application object connects to the display, held
// back until it is known whether a display was reached at all.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};
// Qt's other threads (the X event reader, D-Bus) may speak while the
// application object connects, and even while the holding ends.
std::mutex heldLock;
std::vector<HeldMessage>* held = nullptr;
QtMessageHandler shownBy = nullptr;  // the handler that shows them afterwards
QByteArray unreachable;

// The libraries under Qt's platform plugins write some complaints straight to
// the error stream, past Qt's messages (libwayland when the session gives no
// runtime folder): the stream itself is held back in a file meanwhile.
std::FILE* heldStream = nullptr;
int errorStream = -1;  // the error stream while it is held back

void holdErrorStream() {
#if defined(Q_OS_UNIX)
    heldStream = std::tmpfile();
    if (!heldStream) return;  // nowhere to hold it: shown as it comes
    std::fflush(stderr);
    errorStream = dup(STDERR_FILENO);
    if (errorStream < 0 || dup2(fileno(heldStream), STDERR_FILENO) < 0) {
        if (errorStream >= 0) close(errorStream);
        errorStream = -1;
        std::fclose(heldStream);
        heldStream = nullptr;
    }
#endif
}

// Gives the error stream back, showing on it what was held when `show`.
void releaseErrorStream(bool show) {
#if defined(Q_OS_UNIX)
    if (errorStream < 0) return;
    std::fflush(stderr);
    dup2(errorStream, STDERR_FILENO);
    close(errorStream);
    errorStream = -1;
    if (show) {
        std::rewind(heldStream);
        char text[4096];
        for (std::size_t size; (size = std::fread(text, 1, sizeof text, heldStream)) > 0;)
            std::fwrite(text, 1, size, stderr);
        std::fflush(stderr);
    }
    std::fclose(heldStream);
    heldStream = nullptr;
#else
    (void)show;
#endif
}

void holdWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt ends the program when no platform could be started: one line of our
    // own instead of its advice about plugins, and an ordinary failure rather
    // than an abort.
    if (type == QtFatalMsg) {
        releaseErrorStream(false);
        std::fputs(unreachable.constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard<std::mutex> lock(heldLock);
    if (held)
        held->push_back({type, context.file, context.line, context.function, context.category, text});
    else
        shownBy(type, context, text);
}

QString displayNamed(const QString& platform) {
    if (platform == QLatin1String("xcb")) {
        const QString display = qEnvironmentVariable("DISPLAY");
        return display.isEmpty() ? QStringLiteral("the X display (DISPLAY is not set)")
                                 : QStringLiteral("the X display ") + display;
    }
    if (platform.startsWith(QLatin1String("wayland")))
        return QStringLiteral("the Wayland display ") +
               qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    return QStringLiteral("the display of the Qt platform ") + platform;
}
}  // namespace

std::unique_ptr<QApplication> openDesktop(int& argc, char** argv) {
    const char* needs = "quillory needs a graphical desktop: ";
#if defined(Q_OS_LINUX)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
        const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        if (!x && !wayland) {
            std::fprintf(stderr, "%sno display was found (DISPLAY and WAYLAND_DISPLAY are not set).\n", needs);
            std::exit(1);
        }
        // Where a Wayland desktop also offers an X server (as the common ones
        // do), X is preferred: a screen then stands where it is designed to,
        // and a screen shown over another stands at its place over it, which
        // Wayland never lets a program decide. The Wayland platform plugin,
        // installed with the other packages, serves a session with no X
        // server, and Wayland is still tried when the X display cannot be
        // reached. A platform the user chose is left as it is.
        qputenv("QT_QPA_PLATFORM", x && wayland ? "xcb;wayland" : x ? "xcb" : "wayland");
    }
#endif
    QStringList tried;
    for (const QString& platform : qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts))
        tried << displayNamed(platform.section(u':', 0, 0));
    const QString which = tried.size() == 1 ? tried.front() + QStringLiteral(" cannot")
                                            : QStringLiteral("neither ") + tried.join(QStringLiteral(" nor ")) +
                                                  QStringLiteral(" can");
    unreachable = QByteArray(needs) + which.toLocal8Bit() + " be reached.\n";

    std::vector<HeldMessage> messages;
    held = &messages;
    shownBy = qInstallMessageHandler(holdWhileConnecting);
    holdErrorStream();
    auto app = std::make_unique<QApplication>(argc, argv);
    releaseErrorStream(true);
    qInstallMessageHandler(shownBy);
    {
        const std::lock_guard<std::mutex> lock(heldLock);
        held = nullptr;
    }
    for (const HeldMessage& m : messages)
        shownBy(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
    return app;
}

namespace {
QWidget* dialogParent() {
    Form* active = FormRuntime::get().activeForm();
    return active ? active->window() : nullptr;
}
QString titleOr(const QString& title) { return title.isEmpty() ? applicationTitle : title; }

// Boxes speak to a pupil: the forms' own family at a size a child reads easily.
QFont boxFont() {
    FontStyle style = FormDesign().fontStyle;
    style.points = 12;
    return toQFont(style, style);
}

// A Yes/No box has no Cancel, so it waits for an answer: its window's close
// button and Escape do nothing. Closing "Do you want to save?" must not count
// as No and end the program with the record unsaved.
class MessageBox final : public QMessageBox {
public:
    MessageBox(QWidget* parent, bool mustAnswer) : QMessageBox(parent), mustAnswer_(mustAnswer) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (mustAnswer_ && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        if (mustAnswer_ && !clickedButton()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool mustAnswer_;
};
}  // namespace

int QtPlatform::messageBox(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    MessageBox box(dialogParent(), buttons == Buttons::YesNo);
    box.setWindowTitle(titleOr(title));
    box.setFont(boxFont());
    // A name a pupil typed may be part of the text: it is shown, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? vbYes : vbNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return vbOK;
}

QString QtPlatform::inputBox(const QString& prompt, const QString& title) {
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(titleOr(title));
    dialog.setFont(boxFont());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(false);
    }
    // Room for the prompt on one line, and for a full name.
    const QFontMetrics metrics(dialog.font());
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setMinimumWidth(qMax(metrics.horizontalAdvance(prompt), metrics.averageCharWidth() * 30));
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

void QtPlatform::beep() { QApplication::beep(); }

double QtPlatform::freshRandom() {
    reseed(state_, static_cast<std::uint64_t>(elapsed_.nsecsElapsed()) ^
                       static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    return nextRandom();
}

double QtPlatform::nextRandom() { return fraction(splitmix(state_)); }

double QtPlatform::clock() { return static_cast<double>(elapsed_.nsecsElapsed()) / 1e9; }

// The screen first shows what the handler set before it paused. Then the
// window stays live, painted when uncovered and answering the window manager,
// but no handler runs, for no key, click, close or tick, until the time has
// passed.
void QtPlatform::pause(double seconds) {
    const HandlersHeld holding;
    for (Form* form : FormRuntime::get().loadedForms()) form->Refresh();
    const double until = clock() + seconds;
    QEventLoop loop;
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
    for (double left = seconds; left > 0; left = until - clock()) {
        wake.start(static_cast<int>(std::ceil(left * 1000)));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

PrintResult QtPlatform::printImage(const QImage& image) {
    if (QPrinterInfo::availablePrinters().isEmpty()) return PrintResult::NoPrinter;
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, dialogParent());
    if (dialog.exec() != QDialog::Accepted) return PrintResult::Cancelled;
    return printOnPage(printer, image) ? PrintResult::Printed : PrintResult::Failed;
}

bool printOnPage(QPagedPaintDevice& page, const QImage& image) {
    QPainter painter;
    if (!painter.begin(&page)) return false;
    const QRect area = painter.viewport();
    QSize size = image.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(area.topLeft(), size), image);
    return painter.end();
}

void QtPlatform::quit() {
    QCoreApplication::exit(0);
}

}  // namespace quillory::ui
