#include "app/trainer.h"

#include "app/cover.h"
#include "app/mainmenu.h"
#include "record/besttimes.h"
#include "record/filesave.h"
#include "record/filesystem.h"
#include "ui/fonts.h"
#include "ui/runtime.h"

namespace quillory {

namespace {
template <class F>
void add() {
    ui::FormRuntime::get().registerForm(QString::fromUtf8(F::formName), [] { return std::make_unique<F>(); });
}
}  // namespace

void registerForms() {
    add<cover>();
    add<mainmenu>();
    add<Filesave>();
    add<Filesystem>();
    add<besttimes>();
}

void startTrainer() {
    ui::installFontSubstitutions();
    registerForms();
    ui::form<cover>().Show();
}

}  // namespace quillory
