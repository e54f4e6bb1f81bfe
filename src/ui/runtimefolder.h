#pragma once
// The runtime folder a program of ours needs where the session gives none
// (no XDG_RUNTIME_DIR): Qt warns of it on every start, and libwayland finds a
// relative WAYLAND_DISPLAY's socket in it, so it must be the user's alone.

#include <QByteArray>
#include <sys/types.h>

namespace quillory::ui {

struct RuntimeFolder {
    QByteArray path;          // empty when none could be had
    bool madeForRun = false;  // the program's own: removed when it ends
};

// The runtime folder for the user `user` (uid) named `userName`, under the
// folder `temporary`: `runtime-<userName>` there, as the login would make it,
// when it is missing or already a folder (not a link) of the user's own, and
// then left at mode 0700; otherwise, as another user may have made it to
// control what is found in it, a private folder made anew for this run.
RuntimeFolder chooseRuntimeFolder(const QByteArray& temporary, const QByteArray& userName, uid_t user);

enum class RuntimeFolderKind {
    AsTheLoginWould,  // chooseRuntimeFolder's
    ForThisRunAlone,  // always a private one: a build step leaves nothing behind
};

// Sets XDG_RUNTIME_DIR where the session gives none, to a folder for the user
// the program runs as, under TMPDIR (or /tmp), by its whole path, so that it
// is found again from any folder the program moves to. A folder made for this run
// alone is removed when the program ends: normally, by removeRuntimeFolder()
// before a quick exit, or by an interrupt, a hang-up or a request to end.
void provideRuntimeFolder(RuntimeFolderKind kind = RuntimeFolderKind::AsTheLoginWould);
void removeRuntimeFolder();

}  // namespace quillory::ui
