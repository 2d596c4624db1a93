#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/geometry/geometry.h"
#include "core/layouts/screen_type.h"

// Which screen or dialog; the interface names them.
enum class Layout;

// The id of the layout record in the main database.
inline constexpr uint32_t kLayoutRecordId = 3002;

// Where one control lies on one screen type, relative to its dialog.
struct SLayoutItem {
  int id = 0;
  Rect rect;

  friend bool operator==(const SLayoutItem&, const SLayoutItem&) = default;
};

// One screen or dialog on one screen type.
struct LayoutBlock {
  Layout layout{};
  ScreenType screenType{};
  Size size;
  std::vector<SLayoutItem> items;

  friend bool operator==(const LayoutBlock&, const LayoutBlock&) = default;
};

// The blocks of a layout record in stored order; nothing if a count or an offset leaves it.
[[nodiscard]] std::optional<std::vector<LayoutBlock>> ReadLayoutRecord(
    std::span<const uint8_t> record);

// The layout record that holds `blocks`, in the order of layout and screen type; nothing if it
// outgrows its 16-bit offsets. Of blocks for the same layout and screen type the first is kept.
[[nodiscard]] std::optional<std::vector<uint8_t>> WriteLayoutRecord(
    std::span<const LayoutBlock> blocks);

// The places of all controls, and the screen type that is in use.
class Layouts {
 public:
  explicit Layouts(ScreenType screenType, std::vector<LayoutBlock> blocks = {});

  // False, with nothing changed, for a damaged record.
  [[nodiscard]] bool Load(std::span<const uint8_t> record);

  ScreenType GetScreenType() const { return screenType_; }
  void SetScreenType(ScreenType screenType) { screenType_ = screenType; }

  // Null for a control that does not exist on this screen type. Valid until the next Load.
  const SLayoutItem* GetLayout(Layout layout, int controlId) const;

  // The size of the dialog on this screen type.
  std::optional<Size> GetLayoutRect(Layout layout) const;

 private:
  const LayoutBlock* FindBlock(Layout layout) const;

  ScreenType screenType_;
  std::vector<LayoutBlock> blocks_;
};
