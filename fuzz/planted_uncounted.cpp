// Stands for a target that fuzz/CMakeLists.txt declares to play but whose count was removed: its
// inputs reach play, and nothing counts them (replay_fails.cmake runs it).

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* /*data*/, size_t /*size*/) { return 0; }
