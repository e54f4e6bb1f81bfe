#include "app/trainer.h"

#include "app/cover.h"
#include "app/mainmenu.h"
#include "column/ADD333.h"
#include "column/ADD333b.h"
#include "column/sub33.h"
#include "column/sub33b.h"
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
    add<ADD333>();
    add<ADD333b>();
    add<sub33>();
    add<sub33b>();
}

void startTrainer() {
    ui::installFontSubstitutions();
    registerForms();
    ui::form<cover>().Show();
}

}  // namespace quillory
