// A disk that fails in the ways that the environment names, for the tests of a save on such a disk. Preloaded into a
// process with LD_PRELOAD, it stands in for the system's calls below, and passes every other call on.
//
//     CRYSTALHOLD_FOLDER_SYNCS_FAIL_WHILE=FILE  while FILE exists, a folder's sync fails with EIO, as on a disk that
//                                               fails to write
//     CRYSTALHOLD_EMPTY_WRITES=1                a write to a regular file writes nothing and reports no error
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// The system's own function of that name, which this library hides.
template <class Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));  // NOLINT(*-reinterpret-cast): dlsym's only form
}

/// A whole number from the environment, 0 when it is not set or is no number.
int Setting(const char* name) {
    const char* text = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): the tests set it before the process starts
    if (text == nullptr) return 0;
    const std::string_view digits(text);
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

bool IsOfKind(int descriptor, mode_t kind) {
    struct stat about{};
    return fstat(descriptor, &about) == 0 && (about.st_mode & S_IFMT) == kind;
}

}  // namespace

extern "C" int fsync(int descriptor) {
    static auto* const real = Next<int(int)>("fsync");
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the tests set it before the process starts
    const char* flag = std::getenv("CRYSTALHOLD_FOLDER_SYNCS_FAIL_WHILE");
    if (flag != nullptr && IsOfKind(descriptor, S_IFDIR) && access(flag, F_OK) == 0) {
        errno = EIO;
        return -1;
    }
    return real(descriptor);
}

extern "C" ssize_t write(int descriptor, const void* data, size_t size) {
    static auto* const real = Next<ssize_t(int, const void*, size_t)>("write");
    if (Setting("CRYSTALHOLD_EMPTY_WRITES") != 0 && IsOfKind(descriptor, S_IFREG)) return 0;
    return real(descriptor, data, size);
}
