#pragma once
// What every screen test starts from: a scripted platform installed, every
// form discarded, the shared cells empty.

#include "app/mainmenu.h"
#include "record/module1.h"
#include "scriptedplatform.h"
#include "ui/runtime.h"

#include <QLineEdit>
#include <QTest>
#include <memory>

namespace quillory::test {

class Screens {
public:
    Screens() { restart(); }
    ~Screens() {
        ui::FormRuntime::get().reset();
        ui::FormRuntime::get().setPlatform(nullptr);
    }
    // A fresh run: forms discarded, cells empty, a new script.
    void restart();

    ScriptedPlatform& platform() { return *platform_; }

private:
    std::unique_ptr<ScriptedPlatform> platform_;
};

// A QtTest suite that starts every test function from a fresh run.
class ScreenTest : public QObject {
    Q_OBJECT
protected:
    Screens& screens() { return *screens_; }
    ScriptedPlatform& platform() { return screens_->platform(); }

private Q_SLOTS:
    void init() { screens_ = std::make_unique<Screens>(); }
    void cleanup() { screens_.reset(); }

private:
    std::unique_ptr<Screens> screens_;
};

// Real clicks and keys on a form's controls.
void click(ui::Control& control);
void typeInto(ui::Control& box, const QString& keys);
void pressEnter(ui::Control& box);

// The program started as a pupil starts it, the cover's button clicked: the main menu.
mainmenu& openMenu();

}  // namespace quillory::test
