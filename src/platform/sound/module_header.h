#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A 16-bit number kept as the module format stores it, high byte first.
struct ModuleWord {
  int Get() const { return bytes[0] << 8 | bytes[1]; }
  void Set(int value) { bytes = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)}; }

  std::array<uint8_t, 2> bytes{};
};

// Lengths and positions count words of two sample bytes.
struct ModuleSample {
  std::array<uint8_t, 22> name{};
  ModuleWord length;
  uint8_t finetune = 0;
  uint8_t volume = 0;
  ModuleWord repeatStart;
  ModuleWord repeatLength;
};

// The first bytes of a 31-sample module file, byte for byte.
struct ModuleHeader {
  static constexpr size_t kSamples = 31;
  static constexpr size_t kRowsPerPattern = 64;
  static constexpr size_t kBytesPerNote = 4;

  // As the signature gives it ("M.K.", "6CHN", "12CH"); 0 for a signature that is not known.
  int ChannelCount() const;
  size_t PatternSize() const { return kRowsPerPattern * kBytesPerNote * ChannelCount(); }

  std::array<uint8_t, 20> title{};
  std::array<ModuleSample, kSamples> samples{};
  uint8_t songLength = 0;
  uint8_t restartPosition = 0;
  std::array<uint8_t, 128> order{};
  std::array<uint8_t, 4> signature{};
};
static_assert(sizeof(ModuleHeader) == 1084);
