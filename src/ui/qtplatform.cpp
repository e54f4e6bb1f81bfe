#include "ui/qtplatform.h"

#include "ui/displaycause.h"
#include "ui/random.h"
#include "ui/runtime.h"
#include "ui/runtimefolder.h"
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
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#endif

namespace quillory::ui {

QtPlatform::QtPlatform() : state_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())) {
    elapsed_.start();
}

namespace {
// What Qt says while the application object connects to the display, held
// back until it is known which display was reached, if any. Its texts are
// copied: Qt promises nothing of its pointers past the call.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
    long streamAt;  // how much of the held error stream was written before it
};

// The libraries under Qt's platform plugins write some complaints straight to
// the error stream, past Qt's messages (Xlib's refused authorization, libwayland
// when the session gives no runtime folder): the stream itself is held back in
// a file meanwhile, and each message notes how far it had got, so the two are
// shown again in the order they came.
struct Holding {
    std::vector<HeldMessage> messages;
    std::FILE* stream = nullptr;
    int errorStream = -1;  // the real error stream while it is held back
    QStringList platformsAsked;
};
// Qt's other threads (the X event reader, D-Bus) may speak while the
// application object connects, and even while the holding ends: every touch
// of the holding takes this lock.
std::mutex holdingLock;
Holding* holding = nullptr;
QtMessageHandler shownBy = nullptr;  // the handler that shows them afterwards

long streamWritten() {
#if defined(Q_OS_UNIX)
    if (holding->stream) return static_cast<long>(lseek(STDERR_FILENO, 0, SEEK_CUR));
#endif
    return 0;
}

void holdErrorStream(Holding& h) {
#if defined(Q_OS_UNIX)
    h.stream = std::tmpfile();
    if (!h.stream) return;  // nowhere to hold it: shown as it comes
    std::fflush(stderr);
    // Neither is inherited by a program Qt may start meanwhile; the error
    // stream itself, on the file, is.
    fcntl(fileno(h.stream), F_SETFD, FD_CLOEXEC);
    h.errorStream = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (h.errorStream < 0 || dup2(fileno(h.stream), STDERR_FILENO) < 0) {
        if (h.errorStream >= 0) close(h.errorStream);
        h.errorStream = -1;
        std::fclose(h.stream);
        h.stream = nullptr;
    }
#else
    (void)h;
#endif
}

// Gives the error stream back, and returns what was held on it. The caller
// holds the lock.
QByteArray releaseErrorStream(Holding& h) {
    QByteArray written;
#if defined(Q_OS_UNIX)
    if (h.errorStream < 0) return written;
    std::fflush(stderr);
    dup2(h.errorStream, STDERR_FILENO);
    close(h.errorStream);
    h.errorStream = -1;
    std::rewind(h.stream);
    char text[4096];
    for (std::size_t size; (size = std::fread(text, 1, sizeof text, h.stream)) > 0;)
        written.append(text, static_cast<qsizetype>(size));
    std::fclose(h.stream);
    h.stream = nullptr;
#else
    (void)h;
#endif
    return written;
}

// What was said, in order: the stream's lines between the messages' texts.
// `between[i]` is the stream's text written before message i.
QStringList saidInOrder(const Holding& h, const QByteArray& written, QList<QByteArray>* between = nullptr) {
    QStringList said;
    long from = 0;
    auto streamUpTo = [&](long to) {
        to = qBound(from, to, static_cast<long>(written.size()));
        const QByteArray part = written.mid(from, to - from);
        from = to;
        for (const QByteArray& line : part.split('\n'))
            if (!line.isEmpty()) said << QString::fromLocal8Bit(line);
        if (between) between->append(part);
    };
    for (const HeldMessage& m : h.messages) {
        streamUpTo(m.streamAt);
        said << m.text;
    }
    streamUpTo(static_cast<long>(written.size()));
    return said;
}

QString noDisplay(const Holding& h, const QByteArray& written) {
    DisplayPlaces places{qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"), {}};
#if defined(Q_OS_UNIX)
    if (const passwd* user = getpwuid(getuid())) places.user = QString::fromLocal8Bit(user->pw_name);
#endif
    return noDisplayLine(h.platformsAsked, saidInOrder(h, written), places);
}

void holdWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard<std::mutex> lock(holdingLock);
    if (!holding) {
        shownBy(type, context, text);
        return;
    }
    holding->messages.push_back({type, context.file, context.function, context.category, context.line, text,
                                 streamWritten()});
    // Qt ends the program when no platform could be started: one line of our
    // own instead of its advice about plugins, and an ordinary failure rather
    // than an abort.
    if (type == QtFatalMsg) {
        const QByteArray written = releaseErrorStream(*holding);
        const QByteArray line = noDisplay(*holding, written).toLocal8Bit() + '\n';
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
        removeRuntimeFolder();
        std::_Exit(1);
    }
}

}  // namespace

std::unique_ptr<QApplication> openDesktop(int& argc, char** argv) {
#if defined(Q_OS_LINUX)
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
        const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        if (!x && !wayland) {
            std::fputs("quillory needs a graphical desktop: no display was found (DISPLAY and WAYLAND_DISPLAY are "
                       "not set).\n",
                       stderr);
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
    provideRuntimeFolder();
    Holding h;
    h.platformsAsked = qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts);
    holdErrorStream(h);
    {
        const std::lock_guard<std::mutex> lock(holdingLock);
        holding = &h;
    }
    shownBy = qInstallMessageHandler(holdWhileConnecting);
    auto app = std::make_unique<QApplication>(argc, argv);
    QByteArray written;
    {
        const std::lock_guard<std::mutex> lock(holdingLock);
        written = releaseErrorStream(h);
        holding = nullptr;
    }
    qInstallMessageHandler(shownBy);
    // Shown as they came, but nothing about a platform that did not start.
    QList<QByteArray> between;
    const int skip = pastFailedPlatforms(saidInOrder(h, written, &between));
    int index = 0;  // in what was said
    auto showStream = [&](const QByteArray& part) {
        for (const QByteArray& line : part.split('\n')) {
            if (line.isEmpty()) continue;
            if (index++ >= skip) std::fprintf(stderr, "%s\n", line.constData());
        }
    };
    for (std::size_t i = 0; i < h.messages.size(); ++i) {
        showStream(between[static_cast<qsizetype>(i)]);
        const HeldMessage& m = h.messages[i];
        auto kept = [](const QByteArray& text) { return text.isNull() ? nullptr : text.constData(); };
        if (index++ >= skip)
            shownBy(m.type, QMessageLogContext(kept(m.file), m.line, kept(m.function), kept(m.category)), m.text);
    }
    showStream(between.back());
    std::fflush(stderr);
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
    const HandlersHeld handlersHeld;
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
