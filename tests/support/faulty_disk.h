#pragma once

#include <functional>
#include <map>
#include <string>

namespace crystalhold {

/// Runs `body` in a process of this test program that starts anew, with the test's faulty disk preloaded
/// (tests/preload/faulty_disk.cpp) and `faults` as the settings that it reads, and expects the text that `body` returns
/// to hold `expected`. The process is this program run again up to the call, so `body` sees the same fixture, made
/// anew; it is ended when it runs for more than 10 seconds.
void ExpectOnAFaultyDisk(const std::map<std::string, std::string>& faults, const std::function<std::string()>& body,
                         const std::string& expected);

}  // namespace crystalhold
