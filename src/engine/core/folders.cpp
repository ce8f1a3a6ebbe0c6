/*
 * Holds the data, cache and package folders for the whole program. Open settles the first two,
 * creates them and then takes the lock, whose file needs the data folder to exist. The package
 * folder is worked out when first asked for, unless SetPackage came before.
 */
#include "engine/core/folders.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace folders {
namespace {

Path dataFolder;
Path cacheFolder;
Path packageFolder;
int lockDescriptor = -1;

Path Tidy(const Path& folder) {
    // The added empty part ends the path in a slash, which parent_path then takes off: "/a/b/../c"
    // and "/a/c/" both become "/a/c".
    return (absolute(folder) / "").lexically_normal().parent_path();
}

Path UserFolder(const char* variable, const char* belowHome) {
    const char* chosen = std::getenv(variable);
    // A relative path in the variable is passed over, as if it were not set.
    if (chosen && Path(chosen).is_absolute()) return chosen;
    const char* home = std::getenv("HOME");
    if (!home) throw std::runtime_error("cannot find a folder for saves: HOME is not set");
    return Path(home) / belowHome;
}

[[noreturn]] void ThrowUnwritable(const Path& folder, std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot write to the folder {}: {}", folder.string(), reason));
}

void Create(const Path& folder) {
    std::error_code error;
    create_directories(folder, error);
    if (error) ThrowUnwritable(folder, error.message());
    // create_directories is content with a folder that exists already, even one that cannot be
    // written to, so that is asked separately.
    if (access(folder.c_str(), W_OK) != 0) ThrowUnwritable(folder, std::strerror(errno));
}

// The descriptor stays open, and so the lock held, until the run or the process ends.
void Lock(const Path& folder) {
    const int descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) ThrowUnwritable(folder, std::strerror(errno));
    // LOCK_NB makes a second copy fail at once instead of waiting for the first to end.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        lockDescriptor = descriptor;
        return;
    }
    close(descriptor);
    throw std::runtime_error("another copy of the game is using the folder " + folder.string());
}

}  // namespace

void Open(std::string_view appName, const Path& data) {
    dataFolder = Tidy(data.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") / appName : data);
    cacheFolder = Tidy(data.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") / appName : data / "cache");
    Create(dataFolder);
    Create(cacheFolder);
    Lock(dataFolder);
}

void SetPackage(const Path& package) {
    packageFolder = Tidy(package);
}

void ForgetRun() {
    if (lockDescriptor >= 0) close(lockDescriptor);
    lockDescriptor = -1;
    // An empty path makes the next call of Package find the default again.
    packageFolder.clear();
}

const Path& Data() {
    return dataFolder;
}

const Path& Cache() {
    return cacheFolder;
}

const Path& Package() {
    // The link leads to the running program, so the working directory does not matter.
    if (packageFolder.empty()) SetPackage(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "package");
    return packageFolder;
}

}  // namespace folders
