/*
 * Appends a log of hashes to a file: Shown counts the pictures and samples them, and each sampled
 * picture also brings a look through the home folder for changed .pdb files. The destructor looks
 * once more, so that saves made after the last sample are still logged before the closing line.
 */
#include "support/fingerprint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// FNV-1a, 64 bits.
uint64_t Hash(std::span<const std::byte> bytes) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const std::byte b : bytes) hash = (hash ^ std::to_integer<uint64_t>(b)) * 0x100000001b3;
  return hash;
}

std::string TestName() {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  return test ? std::string(test->test_suite_name()) + "." + test->name() : "(outside a test)";
}

}  // namespace

std::unique_ptr<Fingerprint> Fingerprint::FromEnvironment(std::filesystem::path home) {
  const char* file = std::getenv("VALDRUNE_FINGERPRINT");
  if (!file || !*file) return nullptr;
  return std::make_unique<Fingerprint>(file, std::move(home));
}

Fingerprint::Fingerprint(const std::filesystem::path& file, std::filesystem::path home)
    : out_(file, std::ios::app), home_(std::move(home)) {
  out_ << "run " << TestName() << '\n';
}

Fingerprint::~Fingerprint() {
  LookAtHome();
  out_ << "end after " << shown_ << " pictures\n";
}

void Fingerprint::Shown(std::span<const uint16_t> pixels) {
  // Tested before the count goes up, so pictures 1, 26 and 51 are hashed.
  if (shown_++ % kPicturesBetweenHashes != 0) return;
  out_ << "picture " << shown_ << ' ' << std::hex << Hash(std::as_bytes(pixels)) << std::dec
       << '\n';
  LookAtHome();
}

void Fingerprint::LookAtHome() {
  std::error_code error;
  // With an error code given, a home folder that cannot be opened makes the loop empty instead of
  // throwing.
  for (const auto& entry : std::filesystem::directory_iterator(home_, error)) {
    if (entry.path().extension() != ".pdb") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    const uint64_t hash = Hash(std::as_bytes(std::span(bytes)));
    // A name not seen before starts at 0, so its first hash counts as a change.
    auto& known = saved_[entry.path().filename().string()];
    if (known == hash) continue;
    known = hash;
    out_ << "saved " << entry.path().filename().string() << " at picture " << shown_ << ' '
         << std::hex << hash << std::dec << '\n';
  }
}
