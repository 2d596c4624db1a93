#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <span>
#include <string>

// What a run on the headless host showed and saved, for telling whether a change of the code
// changed the game. With VALDRUNE_FINGERPRINT naming a file, each run appends to it a hash of every
// 25th picture shown and of each database of the home folder whenever it has changed. Two builds
// that play alike write the same file.
class Fingerprint {
 public:
  // Null unless VALDRUNE_FINGERPRINT is set.
  static std::unique_ptr<Fingerprint> FromEnvironment(std::filesystem::path home);

  Fingerprint(const std::filesystem::path& file, std::filesystem::path home);
  ~Fingerprint();
  Fingerprint(const Fingerprint&) = delete;
  Fingerprint& operator=(const Fingerprint&) = delete;

  void Shown(std::span<const uint16_t> pixels);

 private:
  static constexpr int kPicturesBetweenHashes = 25;

  void LookAtHome();

  std::ofstream out_;
  std::filesystem::path home_;
  std::map<std::string, uint64_t> saved_;
  int shown_ = 0;
};
