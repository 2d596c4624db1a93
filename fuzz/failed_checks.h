#pragma once

#include <string>

// The game driver checks what it does with GoogleTest's assertions, as a test does, but no test
// runs here to hold them. From this call on, a failed check prints what failed and ends the
// process, so that a replay fails and libFuzzer keeps the input as a finding.
void EndAtFailedChecks();

// libFuzzer calls it before the first input, and the replay does the same. Every target is built
// with failed_checks.cpp, where it calls EndAtFailedChecks.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

// Named with a failed check, when it is set: the replay sets it to the file of each input.
std::string& InputUnderTest();
