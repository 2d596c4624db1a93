#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>

#include "platform/device_profile.h"
#include "platform/memory/heaps.h"

struct FeatureId {
  FourCc creator = 0;
  uint16_t number = 0;

  auto operator<=>(const FeatureId&) const = default;
};

inline constexpr FeatureId kTapwaveFeature{MakeFourCc("Tpwv"), 0};
inline constexpr FeatureId kGarminFeature{MakeFourCc("GRMN"), 0};
inline constexpr FeatureId kPenInputFeature{MakeFourCc("pins"), 1};
inline constexpr FeatureId kSonyFeature{MakeFourCc("SoNy"), 1};
inline constexpr FeatureId kSilkVersionFeature{MakeFourCc("SoNy"), 258};

// Features: values that the device publishes about itself, and numbered blocks of the storage heap.
class FeatureManager {
 public:
  FeatureManager(const DeviceProfile& profile, Heaps& heaps);
  FeatureManager(const FeatureManager&) = delete;
  FeatureManager& operator=(const FeatureManager&) = delete;
  ~FeatureManager();

  // The value of a block is its size.
  std::optional<uint32_t> FtrGet(FeatureId id) const;
  // NotEnoughSpace when the storage heap is full; InvalidParameter when the number is in use.
  [[nodiscard]] SysError FtrPtrNew(FeatureId id, uint32_t size, std::span<uint8_t>& block);
  SysError FtrPtrFree(FeatureId id);

 private:
  struct Feature {
    uint32_t value = 0;
    void* block = nullptr;
  };

  Heaps& heaps_;
  std::map<FeatureId, Feature> features_;
};
