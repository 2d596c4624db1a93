#include "core/layouts/layouts.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace {

// The record is made of 16-bit words, and every offset in it is rounded down to one.
class WordReader {
 public:
  WordReader(std::span<const uint8_t> record, bool& damaged) : record_(record), damaged_(damaged) {}

  int Next() {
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

class WordWriter {
 public:
  void Add(size_t word) {
    bytes_.resize(bytes_.size() + 2);
    Put(bytes_.size() - 2, word);
  }

  // Adds a directory entry, whose offset PointHere fills in later.
  size_t AddEntry(size_t key) {
    const size_t entry = bytes_.size();
    Add(0);
    Add(key);
    return entry;
  }
  void PointHere(size_t entry) { Put(entry, bytes_.size()); }

  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  void Put(size_t offset, size_t word) {
    bytes_[offset] = static_cast<uint8_t>(word);
    bytes_[offset + 1] = static_cast<uint8_t>(word >> 8);
  }

  std::vector<uint8_t> bytes_;
};

LayoutBlock ReadBlock(WordReader reader, Layout layout, ScreenType screenType) {
  LayoutBlock block{layout, screenType, {reader.Next(), reader.Next()}};
  for (int rows = reader.Next(); rows > 0 && reader.IsGood(); --rows) {
    block.items.push_back(
        {reader.Next(), {reader.NextSigned(), reader.NextSigned(), reader.Next(), reader.Next()}});
  }
  return block;
}

void WriteScreen(WordWriter& writer, std::span<const LayoutBlock> blocks) {
  writer.Add(blocks.size());
  std::vector<size_t> entries;
  for (const LayoutBlock& block : blocks) {
    entries.push_back(writer.AddEntry(static_cast<size_t>(block.screenType)));
  }
  for (size_t i = 0; i < blocks.size(); ++i) {
    writer.PointHere(entries[i]);
    writer.Add(blocks[i].size.width);
    writer.Add(blocks[i].size.height);
    writer.Add(blocks[i].items.size());
    for (const auto& [id, rect] : blocks[i].items) {
      for (const int word : {id, rect.x, rect.y, rect.width, rect.height}) writer.Add(word);
    }
  }
}

// Neighbouring blocks of one layout share an entry of the screen directory.
std::vector<std::span<const LayoutBlock>> GroupByLayout(std::span<const LayoutBlock> blocks) {
  std::vector<std::span<const LayoutBlock>> screens;
  while (!blocks.empty()) {
    size_t count = 1;
    while (count < blocks.size() && blocks[count].layout == blocks.front().layout) ++count;
    screens.push_back(blocks.first(count));
    blocks = blocks.subspan(count);
  }
  return screens;
}

}  // namespace

std::optional<std::vector<LayoutBlock>> ReadLayoutRecord(std::span<const uint8_t> record) {
  std::vector<LayoutBlock> blocks;
  bool damaged = false;
  WordReader directory(record, damaged);
  for (int screens = directory.Next(); screens > 0 && !damaged; --screens) {
    WordReader screen = directory.Follow();
    const auto layout = static_cast<Layout>(directory.Next());
    for (int types = screen.Next(); types > 0 && !damaged; --types) {
      const WordReader block = screen.Follow();
      blocks.push_back(ReadBlock(block, layout, static_cast<ScreenType>(screen.Next())));
    }
  }
  if (damaged) return std::nullopt;
  return blocks;
}

std::optional<std::vector<uint8_t>> WriteLayoutRecord(std::span<const LayoutBlock> blocks) {
  const auto screens = GroupByLayout(blocks);
  WordWriter writer;
  writer.Add(screens.size());
  std::vector<size_t> entries;
  entries.reserve(screens.size());
  for (const auto& screen : screens) {
    entries.push_back(writer.AddEntry(static_cast<size_t>(screen.front().layout)));
  }
  for (size_t i = 0; i < screens.size(); ++i) {
    writer.PointHere(entries[i]);
    WriteScreen(writer, screens[i]);
  }
  std::vector<uint8_t> record = writer.Take();
  if (record.size() > std::numeric_limits<uint16_t>::max()) return std::nullopt;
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

const LayoutBlock* Layouts::FindBlock(Layout layout) const {
  const auto block = std::ranges::find_if(blocks_, [&](const LayoutBlock& candidate) {
    return candidate.layout == layout && candidate.screenType == screenType_;
  });
  return block == blocks_.end() ? nullptr : &*block;
}
