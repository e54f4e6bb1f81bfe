#include "ui/qtplatform.h"

#include "ui/random.h"
#include "ui/runtime.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QInputDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>

namespace quillory::ui {

QtPlatform::QtPlatform() : state_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch())) {
    elapsed_.start();
}

namespace {
QWidget* dialogParent() {
    Form* active = FormRuntime::get().activeForm();
    return active ? active->window() : nullptr;
}
QString titleOr(const QString& title) { return title.isEmpty() ? applicationTitle : title; }
}  // namespace

int QtPlatform::messageBox(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(titleOr(title));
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
    bool ok = false;
    const QString text = QInputDialog::getText(dialogParent(), titleOr(title), prompt, QLineEdit::Normal, {}, &ok);
    return ok ? text : QString();
}

void QtPlatform::beep() { QApplication::beep(); }

double QtPlatform::freshRandom() {
    reseed(state_, static_cast<std::uint64_t>(elapsed_.nsecsElapsed()) ^
                       static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
    return nextRandom();
}

double QtPlatform::nextRandom() { return fraction(splitmix(state_)); }

double QtPlatform::clock() { return static_cast<double>(elapsed_.nsecsElapsed()) / 1e9; }

// The screen first shows what the handler set before it paused; then nothing
// runs, no key, click or tick, until the time has passed.
void QtPlatform::pause(double seconds) {
    for (Form* form : FormRuntime::get().loadedForms()) form->Refresh();
    if (seconds > 0) QThread::usleep(static_cast<unsigned long>(seconds * 1e6));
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
