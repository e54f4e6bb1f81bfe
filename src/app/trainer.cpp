/*
 * This is the start-up wiring. `registerForms` ties each form name to a factory.
 * `dressApplication` sets the application-wide name, desktop entry and icon. `enterPupilFolder`
 * checks the pupil folder and makes it the working folder, or reports the failure both on a stream
 * and in a message box. `startTrainer` installs font substitutions, registers the forms, then
 * shows the cover.
 */
#include "app/trainer.h"

#include "app/addmenu.h"
#include "app/cover.h"
#include "app/divmenu.h"
#include "app/launch.h"
#include "app/mainmenu.h"
#include "app/mulmenu.h"
#include "app/pairmenu.h"
#include "app/submenu.h"
#include "boardgames/fourinarow.h"
#include "boardgames/twoplayerfourinarow.h"
#include "boardgames/twoplayersnap.h"
#include "column/ADD333.h"
#include "column/ADD333b.h"
#include "column/sub33.h"
#include "column/sub33b.h"
#include "divide/div1into3dec.h"
#include "divide/div1into3frac.h"
#include "divide/div1into3withremsum.h"
#include "darts/dart.h"
#include "darts/darts.h"
#include "darts/doubledarts.h"
#include "darts/quaddarts.h"
#include "drills/factordrills.h"
#include "grid/gridforms.h"
#include "grid/latticeforms.h"
#include "drills/leveldrills.h"
#include "drills/makedrills.h"
#include "drills/timesdrills.h"
#include "multiply/t22.h"
#include "multiply/t32.h"
#include "multiply/times.h"
#include "multiply/times2.h"
#include "levelgames/factor.h"
#include "levelgames/perfection.h"
#include "levelgames/search.h"
#include "levelgames/search2.h"
#include "record/besttimes.h"
#include "record/filesave.h"
#include "record/filesystem.h"
#include "ui/fonts.h"
#include "ui/runtime.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QDir>

namespace quillory {

namespace {
// F must declare a static `formName`. The factory builds a new F with `make_unique` every time the
// runtime calls it.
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
    add<add11>();
    add<sub11>();
    add<mul11>();
    add<mentmul>();
    add<div11>();
    add<maketen>();
    add<makeany>();
    add<maketensub>();
    add<makeanysub>();
    add<maketentimes>();
    add<maketendiv>();
    add<Filesave>();
    add<Filesystem>();
    add<besttimes>();
    add<ADD333>();
    add<ADD333b>();
    add<sub33>();
    add<sub33b>();
    add<grid21>();
    add<grid31>();
    add<grid22>();
    add<grid32>();
    add<italian21>();
    add<italian31>();
    add<italian22>();
    add<italian32>();
    add<times2>();
    add<times>();
    add<t22>();
    add<t32>();
    add<search>();
    add<search2>();
    add<factor>();
    add<perfection>();
    add<div1into3withremsum>();
    add<div1into3dec>();
    add<div1into3frac>();
    add<fourinarow>();
    add<twoplayerfourinarow>();
    add<twoplayersnap>();
    add<dart>();
    add<doubledarts>();
    add<quaddarts>();
    add<darts>();
}

void dressApplication() {
    QApplication::setApplicationName(QStringLiteral("quillory"));
    // Wayland shells find the menu entry, and so its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("quillory"));
    // Once, for every window and box of the program.
    QApplication::setWindowIcon(ui::programIcon());
}

bool enterPupilFolder(const QString& folder, FolderChoice choice, std::FILE* errors) {
    // An empty problem means the folder passed the check, but `setCurrent` can still fail.
    QString problem = pupilFolderProblem(folder, choice);
    if (problem.isEmpty() && QDir::setCurrent(folder)) return true;
    // The built text names the folder and ends with `nameAnotherFolder`'s advice for this choice.
    if (problem.isEmpty())
        problem = QStringLiteral("the pupil folder ") + folder + QStringLiteral(" cannot be opened; ") +
                  nameAnotherFolder(choice);
    // The line first: a terminal user reads it while the box is still up.
    std::fprintf(errors, "quillory: %s\n", qPrintable(problem));
    // The flush puts the line on the stream before the box appears.
    std::fflush(errors);
    // The problem is never empty at this point, so index 0 exists. Only the box text is
    // capitalised; the printed line has already gone out as it was.
    problem[0] = problem[0].toUpper();
    ui::FormRuntime::get().platform().messageBox(problem, ui::Buttons::OK, ui::Icon::Critical, QString());
    return false;
}

void startTrainer() {
    // Fonts are substituted before any form is registered or built.
    ui::installFontSubstitutions();
    registerForms();
    // The forms are registered on the line before this, which this lookup by type follows.
    ui::form<cover>().Show();
}

}  // namespace quillory
