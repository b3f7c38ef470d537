#include "support/faulty_disk.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <unistd.h>

#include "support/scoped_variable.h"

namespace crystalhold {

void ExpectOnAFaultyDisk(const std::map<std::string, std::string>& faults, const std::function<std::string()>& body,
                         const std::string& expected) {
    // Only a program that starts loads a preloaded library, and this style of death test starts this one again.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* sanitizer = std::getenv("ASAN_OPTIONS");  // NOLINT(concurrency-mt-unsafe): one thread sets it
    // The sanitizers' runtime wants to be the first library, and is not.
    const ScopedVariable order("ASAN_OPTIONS",
                               std::string(sanitizer != nullptr ? sanitizer : "") + ":verify_asan_link_order=0");
    const ScopedVariable preload("LD_PRELOAD", FAULTY_DISK_LIBRARY);
    std::vector<std::unique_ptr<ScopedVariable>> settings;
    for (const auto& [name, value] : faults) settings.push_back(std::make_unique<ScopedVariable>(name.c_str(), value));
    EXPECT_EXIT(
        {
            alarm(10);
            std::fputs(body().c_str(), stderr);
            _exit(0);
        },
        testing::ExitedWithCode(0), testing::HasSubstr(expected));
    GTEST_FLAG_SET(death_test_style, "fast");
}

}  // namespace crystalhold
