#include "ui/runtimefolder.h"

#include <array>
#include <cerrno>
#include <climits>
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

// A folder made anew beside `usual`, for this run alone.
RuntimeFolder privateFolder(const QByteArray& usual) {
    QByteArray own = usual + "-XXXXXX";
    if (!mkdtemp(own.data())) return {};
    return {own, true};
}

// The folder made for this run alone, empty when none was: a plain buffer, so
// that a signal handler may read it too.
std::array<char, PATH_MAX> madeForRun{};

// A signal handler may only make the few calls that are safe there: it
// removes the folder alone, which is empty, as the program puts nothing in it.
void removeOnSignal(int number) {
    rmdir(madeForRun.data());
    // The handler is reset to the default, so this ends the program as the
    // signal would have.
    raise(number);
}

void removeWhenTheProgramEnds() {
    std::atexit(removeRuntimeFolder);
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
    return privateFolder(usual);
}

void provideRuntimeFolder(RuntimeFolderKind kind) {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const passwd* user = getpwuid(getuid());
    if (!user) return;
    // A relative TMPDIR is taken from where the program started: it goes on to
    // the pupil folder, and the folder must still be found there when it ends.
    std::error_code unknown;
    const std::filesystem::path whole = std::filesystem::absolute(
        qEnvironmentVariableIsEmpty("TMPDIR") ? std::string("/tmp") : qgetenv("TMPDIR").toStdString(), unknown);
    if (unknown) return;  // Qt then says so itself
    const QByteArray temporary = QByteArray::fromStdString(whole.string());
    const RuntimeFolder folder = kind == RuntimeFolderKind::AsTheLoginWould
                                     ? chooseRuntimeFolder(temporary, user->pw_name, getuid())
                                     : privateFolder(temporary + "/runtime-" + user->pw_name);
    if (folder.path.isEmpty()) return;  // Qt then says so itself
    if (folder.madeForRun) {
        // mkdtemp made it, so it fits a path's longest.
        std::memcpy(madeForRun.data(), folder.path.constData(), std::size_t(folder.path.size()) + 1);
        removeWhenTheProgramEnds();
    }
    qputenv("XDG_RUNTIME_DIR", folder.path);
}

void removeRuntimeFolder() {
    if (!madeForRun[0]) return;
    std::error_code ignored;  // nothing is left to tell at the end
    std::filesystem::remove_all(madeForRun.data(), ignored);
    madeForRun[0] = '\0';
}

}  // namespace quillory::ui
