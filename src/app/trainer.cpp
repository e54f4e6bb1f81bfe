#include "app/trainer.h"

#include "app/addmenu.h"
#include "app/cover.h"
#include "app/divmenu.h"
#include "app/mainmenu.h"
#include "app/mulmenu.h"
#include "app/pairmenu.h"
#include "app/submenu.h"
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
    add<addmenu>();
    add<submenu>();
    add<mulmenu>();
    add<divmenu>();
    add<pairmenu>();
}

void startTrainer() {
    ui::installFontSubstitutions();
    registerForms();
    ui::form<cover>().Show();
}

}  // namespace quillory
