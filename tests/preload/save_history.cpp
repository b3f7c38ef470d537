// Keeps every state that a save puts in place, for a test that checks, after a kill, that the previous file holds the
// state put in place before the current one. Preloaded into the game with LD_PRELOAD, and given a folder as
// CRYSTALHOLD_SAVE_HISTORY, it gives each file that is about to be renamed to preferences.json a second name there
// first: the lowest free whole number, 1 and on, so that the names follow the order of the renames. A kill may come
// between the two, so the highest may never have been in place.
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

#include <dlfcn.h>
#include <unistd.h>

namespace {

template <class Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));  // NOLINT(*-reinterpret-cast): dlsym's only form
}

void Keep(const char* file, const std::string& history) {
    static int number = 1;
    for (;; ++number) {
        if (link(file, (history + '/' + std::to_string(number)).c_str()) == 0 || errno != EEXIST) return;
    }
}

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept {
    static auto* const real = Next<int(const char*, const char*)>("rename");
    // NOLINTNEXTLINE(concurrency-mt-unsafe): the caller sets it before the process starts
    const char* history = std::getenv("CRYSTALHOLD_SAVE_HISTORY");
    if (history != nullptr && std::string_view(to).ends_with("/preferences.json")) Keep(from, history);
    return real(from, to);
}
