/*
 * Translates between the packed layout record and a list of blocks, and looks controls up in that
 * list for the screen type in use. The record has three levels joined by offsets: a directory of
 * layouts, a list of screen types for each layout, and the blocks of controls. Reader and writer
 * handle the words in the same order, so a change to one needs its match in the other.
 */
#include "core/layouts/layouts.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

namespace {

// The record is made of 16-bit words, and every offset in it is rounded down to one.
class WordReader {
 public:
  WordReader(std::span<const uint8_t> record, bool& damaged) : record_(record), damaged_(damaged) {}

  int Next() {
    // Past the end a read gives 0 and raises the flag. A count read there ends its loop, so
    // callers need not check each word.
    if (position_ + 2 > record_.size()) {
      damaged_ = true;
      return 0;
    }
    position_ += 2;
    return record_[position_ - 2] | record_[position_ - 1] << 8;
  }

  // A control may lie left of or above its dialog's corner.
  int NextSigned() { return static_cast<int16_t>(Next()); }

  // A reader at the offset that the next word holds.
  WordReader Follow() {
    // The copy shares damaged_, so a bad read at the target is seen by whoever started the walk.
    // Next then moves this reader, not the copy, past the offset word.
    WordReader target = *this;
    target.position_ = Next() & ~1;
    return target;
  }

  bool IsGood() const { return !damaged_; }

 private:
  std::span<const uint8_t> record_;
  bool& damaged_;
  size_t position_ = 0;
};

LayoutBlock ReadBlock(WordReader reader, Layout layout, ScreenType screenType) {
  // Braces evaluate their parts from left to right, which keeps these reads in stored order; call
  // arguments would not promise that.
  LayoutBlock block{layout, screenType, {reader.Next(), reader.Next()}};
  for (int rows = reader.Next(); rows > 0 && reader.IsGood(); --rows) {
    block.items.push_back(
        {reader.Next(), {reader.NextSigned(), reader.NextSigned(), reader.Next(), reader.Next()}});
  }
  return block;
}

// Keeps the low 16 bits, low byte first: -2 becomes FE FF, which NextSigned turns back into -2.
void AppendWord(std::vector<uint8_t>& bytes, int word) {
  bytes.push_back(static_cast<uint8_t>(word));
  bytes.push_back(static_cast<uint8_t>(word >> 8));
}

std::vector<uint8_t> EncodeBlock(const LayoutBlock& block) {
  std::vector<uint8_t> bytes;
  AppendWord(bytes, block.size.width);
  AppendWord(bytes, block.size.height);
  AppendWord(bytes, static_cast<int>(block.items.size()));
  for (const auto& [id, rect] : block.items) {
    for (const int word : {id, rect.x, rect.y, rect.width, rect.height}) AppendWord(bytes, word);
  }
  return bytes;
}

// A count, then an offset and a key for each entry.
size_t DirectorySize(size_t entries) { return 2 + 4 * entries; }

}  // namespace

std::optional<std::vector<LayoutBlock>> ReadLayoutRecord(std::span<const uint8_t> record) {
  std::vector<LayoutBlock> blocks;
  bool damaged = false;
  WordReader directory(record, damaged);
  for (int screens = directory.Next(); screens > 0 && !damaged; --screens) {
    WordReader screen = directory.Follow();
    const auto layout = static_cast<Layout>(directory.Next());
    for (int types = screen.Next(); types > 0 && !damaged; --types) {
      // Taken before the call, since the offset is stored ahead of the screen type and the order
      // of evaluating arguments is not fixed.
      const WordReader block = screen.Follow();
      blocks.push_back(ReadBlock(block, layout, static_cast<ScreenType>(screen.Next())));
    }
  }
  if (damaged) return std::nullopt;
  return blocks;
}

std::optional<std::vector<uint8_t>> WriteLayoutRecord(std::span<const LayoutBlock> blocks) {
  std::map<int, std::map<int, const LayoutBlock*>> layouts;
  for (const LayoutBlock& block : blocks) {
    layouts[static_cast<int>(block.layout)].try_emplace(static_cast<int>(block.screenType), &block);
  }
  // The directory of layouts, then each layout's new blocks followed by its list of screen types.
  std::vector<uint8_t> record;
  std::vector<uint8_t> body;
  // Offsets count from the start of the record. With one layout, one screen type and one control,
  // the directory takes 6 bytes, the block lies at 6 and takes 16, and the list of types lies at
  // 22, so the record has 28 bytes.
  const size_t bodyStart = DirectorySize(layouts.size());
  std::map<std::vector<uint8_t>, size_t> blockOffsets;  // Equal blocks are stored once.
  AppendWord(record, static_cast<int>(layouts.size()));
  for (const auto& [layout, byType] : layouts) {
    std::vector<uint8_t> types;
    AppendWord(types, static_cast<int>(byType.size()));
    for (const auto& [screenType, block] : byType) {
      // The offset is where the block will lie if it is new; an equal block met earlier keeps its
      // own offset and adds nothing to the body.
      const auto [stored, isNew] =
          blockOffsets.try_emplace(EncodeBlock(*block), bodyStart + body.size());
      if (isNew) body.insert(body.end(), stored->first.begin(), stored->first.end());
      AppendWord(types, static_cast<int>(stored->second));
      AppendWord(types, screenType);
    }
    AppendWord(record, static_cast<int>(bodyStart + body.size()));
    AppendWord(record, layout);
    body.insert(body.end(), types.begin(), types.end());
    if (bodyStart + body.size() > std::numeric_limits<uint16_t>::max()) return std::nullopt;
  }
  record.insert(record.end(), body.begin(), body.end());
  return record;
}

Layouts::Layouts(ScreenType screenType, std::vector<LayoutBlock> blocks)
    : screenType_(screenType), blocks_(std::move(blocks)) {}

bool Layouts::Load(std::span<const uint8_t> record) {
  auto blocks = ReadLayoutRecord(record);
  if (!blocks) return false;
  blocks_ = std::move(*blocks);
  return true;
}

const SLayoutItem* Layouts::GetLayout(Layout layout, int controlId) const {
  const LayoutBlock* block = FindBlock(layout);
  if (!block) return nullptr;
  const auto item = std::ranges::find(block->items, controlId, &SLayoutItem::id);
  return item == block->items.end() ? nullptr : &*item;
}

std::optional<Size> Layouts::GetLayoutRect(Layout layout) const {
  const LayoutBlock* block = FindBlock(layout);
  if (!block) return std::nullopt;
  return block->size;
}

// Searches afresh on each call, so a change of screen type takes effect at the next look-up.
const LayoutBlock* Layouts::FindBlock(Layout layout) const {
  const auto block = std::ranges::find_if(blocks_, [&](const LayoutBlock& candidate) {
    return candidate.layout == layout && candidate.screenType == screenType_;
  });
  return block == blocks_.end() ? nullptr : &*block;
}
