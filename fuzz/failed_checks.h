#pragma once

#include <string>

// Every target is built with failed_checks.cpp, which makes each failed check of the game driver
// (a GoogleTest assertion, which no running test holds here) end the process: a replay then fails,
// and libFuzzer keeps the input as a finding. libFuzzer calls this before the first input; the
// replay does the same.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

// Named with a failed check, when it is set: the replay sets it to the file of each input.
std::string& InputUnderTest();
