/*
 * Holds a map from feature ids to values, filled at construction from the device's profile and
 * later with blocks taken from the storage heap. Both kinds share the map, and only a block has a
 * pointer. The heaps are kept by reference and must outlive the manager, whose destructor gives
 * remaining blocks back.
 */
#include "platform/system/feature_manager.h"

FeatureManager::FeatureManager(const DeviceProfile& profile, Heaps& heaps) : heaps_(heaps) {
  constexpr Feature kPresent{.value = 1};
  if (profile.isTapwave) features_[kTapwaveFeature] = kPresent;
  if (profile.isGarmin) features_[kGarminFeature] = kPresent;
  if (profile.hasPenInputManager) features_[kPenInputFeature] = kPresent;
  if (profile.isSony) features_[kSonyFeature] = kPresent;
  if (profile.silkVersion) features_[kSilkVersionFeature] = {.value = *profile.silkVersion};
}

FeatureManager::~FeatureManager() {
  for (const auto& [id, feature] : features_) heaps_.MemChunkFree(feature.block);
}

std::optional<uint32_t> FeatureManager::FtrGet(FeatureId id) const {
  const auto found = features_.find(id);
  if (found == features_.end()) return std::nullopt;
  return found->second.value;
}

SysError FeatureManager::FtrPtrNew(FeatureId id, uint32_t size, std::span<uint8_t>& block) {
  // Values that the profile published occupy their ids too. On either failure `block` is left
  // unchanged.
  if (features_.contains(id)) return SysError::InvalidParameter;
  void* chunk = heaps_.MemChunkNew(HeapId::Storage, size, kChunkNonMovable | kChunkAllowLarge);
  if (!chunk) return SysError::NotEnoughSpace;
  features_[id] = {.value = size, .block = chunk};
  block = {static_cast<uint8_t*>(chunk), size};
  return SysError::None;
}

SysError FeatureManager::FtrPtrFree(FeatureId id) {
  const auto found = features_.find(id);
  // A published value has no block, so it cannot be removed this way.
  if (found == features_.end() || !found->second.block) return SysError::NotFound;
  heaps_.MemChunkFree(found->second.block);
  features_.erase(found);
  return SysError::None;
}
