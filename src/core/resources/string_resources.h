/*
 * Looks up texts by resource number; the object keeps a reference to its Handheld, which must
 * therefore outlive it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/system_types.h"

struct Handheld;

inline constexpr FourCc kStringResourceType = MakeFourCc("tSTR");

// The texts among the application's own resources.
class SStringResources {
 public:
  explicit SStringResources(Handheld& handheld) : handheld_(handheld) {}

  std::optional<std::string> Load(uint16_t id) const;

 private:
  Handheld& handheld_;
};
