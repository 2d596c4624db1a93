/*
 * Appends one line per recorded frame to the file that the environment names, or does nothing when
 * it names none. The output stream and the counts per drawer live until the process ends, so the
 * numbers run on from one test to the next.
 */
#include "support/frame_hashes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

// FNV-1a, 64 bits, over the pixels row by row, whatever the surface's layout.
uint64_t Hash(const SSurface& frame) {
  uint64_t hash = 0xcbf29ce484222325;
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      const Rgb565 pixel = *frame.At(x, y);
      // Low byte first, so the hash does not depend on the machine's byte order.
      for (const int byte : {pixel & 0xFF, pixel >> 8}) {
        hash = (hash ^ static_cast<uint64_t>(byte)) * 0x100000001b3;
      }
    }
  }
  return hash;
}

const char* HashFile() {
  // Read once: a later change of the variable goes unnoticed, and an empty value counts as unset.
  static const char* const file = std::getenv("VALDRUNE_FRAME_HASHES");
  return file && *file ? file : nullptr;
}

}  // namespace

bool FrameHashesWanted() { return HashFile() != nullptr; }

void RecordFrameHash(std::string_view drawer, const SSurface& frame) {
  if (!FrameHashesWanted()) return;
  static std::ofstream out(HashFile(), std::ios::app);
  static std::map<std::string, int, std::less<>> drawn;
  const int number = drawn[std::string(drawer)]++;
  out << drawer << ' ' << number << ' ' << frame.Width() << 'x' << frame.Height() << ' ' << std::hex
      << Hash(frame) << std::dec << '\n'
      << std::flush;
}

void RecordTestFrameHash(const SSurface& frame) {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  RecordFrameHash(
      test ? std::string(test->test_suite_name()) + "." + test->name() : "(outside a test)", frame);
}
