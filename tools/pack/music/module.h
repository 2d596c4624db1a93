#pragma once

#include <string>
#include <vector>

#include "pack/music/score.h"
#include "pack/output/cache.h"
#include "pack/source/files.h"
#include "platform/sound/module_header.h"

namespace pack {

struct Instrument {
  std::string name;
  int pitch = 0;  // What its samples sound like as they are.
  Bytes samples;
};

// The instruments that several songs share.
struct Bank {
  // A module header with these instruments and no song.
  ModuleHeader Header() const;

  std::string name;
  std::vector<Instrument> instruments;
};

// A song in the module format, without its samples.
struct Module {
  ModuleHeader header;
  std::vector<Bytes> patterns;
};

Bank ReadBank(const YamlNode& source, const Cache& cache);
Module Arrange(const Score& score, const Bank& bank);

}  // namespace pack
