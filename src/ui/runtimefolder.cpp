#include "ui/runtimefolder.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace quillory::ui {

namespace {
// True when `folder` is a folder, not a link, of `user`'s own; it is then
// closed to everyone else. Opened rather than looked up by name, so the
// folder checked is the folder whose mode is set.
bool ownFolder(const QByteArray& folder, uid_t user) {
    const int opened = open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0) return false;
    struct stat info {};
    const bool own = fstat(opened, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == user &&
                     fchmod(opened, 0700) == 0;
    close(opened);
    return own;
}

QByteArray privateFolder(const QByteArray& usual) {
    QByteArray own = usual + "-XXXXXX";
    return mkdtemp(own.data()) ? own : QByteArray();
}

std::array<char, 4096> pathOnSignal{};

// The folder made for this run alone, removed when the program ends.
struct MadeForRun {
    QByteArray path;
    MadeForRun() = default;
    MadeForRun(const MadeForRun&) = delete;
    MadeForRun& operator=(const MadeForRun&) = delete;
    ~MadeForRun() { clear(); }
    void clear() {
        if (path.isEmpty()) return;
        pathOnSignal[0] = '\0';
        std::error_code ignored;  // nothing is left to tell at the end
        std::filesystem::remove_all(path.constData(), ignored);
        path.clear();
    }
};
MadeForRun madeForRun;

// A signal handler may only make the few calls that are safe there: it
// removes the folder alone (`pathOnSignal`, copied beforehand), which is
// empty, as the program puts nothing in it.
void removeOnSignal(int number) {
    rmdir(pathOnSignal.data());
    // The handler is reset to the default, so this ends the program as the
    // signal would have.
    raise(number);
}
void removeOnSignals() {
    if (madeForRun.path.size() >= qsizetype(pathOnSignal.size())) return;
    std::memcpy(pathOnSignal.data(), madeForRun.path.constData(), std::size_t(madeForRun.path.size()) + 1);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction was {};
        // A signal the program was started to ignore stays ignored.
        if (sigaction(number, nullptr, &was) != 0 || was.sa_handler != SIG_DFL) continue;
        struct sigaction removing {};
        removing.sa_handler = removeOnSignal;
        removing.sa_flags = SA_RESETHAND;
        sigemptyset(&removing.sa_mask);
        sigaction(number, &removing, nullptr);
    }
}
}  // namespace

RuntimeFolder chooseRuntimeFolder(const QByteArray& temporary, const QByteArray& userName, uid_t user) {
    const QByteArray usual = temporary + "/runtime-" + userName;
    if ((mkdir(usual.constData(), 0700) == 0 || errno == EEXIST) && ownFolder(usual, user)) return {usual, false};
    const QByteArray own = privateFolder(usual);
    return {own, !own.isEmpty()};
}

void provideRuntimeFolder(RuntimeFolderKind kind) {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const passwd* user = getpwuid(getuid());
    if (!user) return;
    const QByteArray temporary = qEnvironmentVariableIsEmpty("TMPDIR") ? QByteArray("/tmp") : qgetenv("TMPDIR");
    RuntimeFolder folder;
    if (kind == RuntimeFolderKind::AsTheLoginWould) {
        folder = chooseRuntimeFolder(temporary, user->pw_name, getuid());
    } else {
        folder.path = privateFolder(temporary + "/runtime-" + user->pw_name);
        folder.madeForRun = !folder.path.isEmpty();
    }
    if (folder.path.isEmpty()) return;  // Qt then says so itself
    if (folder.madeForRun) {
        madeForRun.path = folder.path;
        removeOnSignals();
    }
    qputenv("XDG_RUNTIME_DIR", folder.path);
}

void removeRuntimeFolder() { madeForRun.clear(); }

}  // namespace quillory::ui
