#include "pack/layout/layouts.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "pack/layout/box_reader.h"

namespace pack {
namespace {

constexpr std::string_view kCommonFile = "interface/layouts/common.layout";
constexpr size_t kLargestRecord = 0xFFFF;

void SolveForScreen(const Outline& common, const Outline& source, const ScreenShape& screen,
                    std::vector<SolvedLayout>& layouts) {
  BoxReader reader(screen);
  reader.Read(common);
  for (const Box& dialog : reader.Read(source)) {
    if (!dialog.id) throw SourceError(dialog.place, "expected 'layout name:id'");
    Box body = dialog;
    body.id.reset();
    layouts.push_back({Arrange(body, screen.width, screen.height), *dialog.id, dialog.name,
                       screen.type, dialog.place});
  }
}

Bytes EncodeTypeBlock(const SolvedLayout& layout) {
  Bytes block;
  AppendLittle16(block, layout.width);
  AppendLittle16(block, layout.height);
  AppendLittle16(block, layout.controls.size());
  for (const auto& [id, name, area] : layout.controls) {
    for (const int value : {id, area.x, area.y, area.width, area.height}) {
      AppendLittle16(block, value);
    }
  }
  return block;
}

// A count, then an offset and a key for each entry.
size_t DirectorySize(size_t entries) { return 2 + 4 * entries; }

}  // namespace

std::vector<SolvedLayout> SolveLayouts(const Outline& common, const Outline& source) {
  std::vector<SolvedLayout> layouts;
  for (const ScreenShape& screen : kScreenShapes) {
    try {
      SolveForScreen(common, source, screen, layouts);
    } catch (const SourceError& error) {
      throw error.Adding(" (on the " + std::string(screen.name) + " screen)");
    }
  }
  std::ranges::stable_sort(layouts, {}, &SolvedLayout::id);
  return layouts;
}

std::vector<SolvedLayout> SolveLayoutFiles(const std::filesystem::path& contentFolder,
                                           const std::vector<std::filesystem::path>& files) {
  const auto load = [](const std::filesystem::path& file) {
    return ParseOutline(ReadText(file), file);
  };
  const Outline common = load(contentFolder / kCommonFile);
  std::vector<SolvedLayout> layouts;
  for (const std::filesystem::path& file : files) {
    std::ranges::move(SolveLayouts(common, load(file)), std::back_inserter(layouts));
  }
  return layouts;
}

Bytes EncodeLayouts(const std::vector<SolvedLayout>& layouts) {
  std::map<int, std::map<int, const SolvedLayout*>> dialogs;
  for (const SolvedLayout& layout : layouts) {
    const auto [entry, added] = dialogs[layout.id].try_emplace(layout.screenType, &layout);
    if (!added) {
      throw SourceError(layout.place, "layout " + std::to_string(layout.id) + " is also at " +
                                          entry->second->place.Text());
    }
  }
  Bytes record;
  Bytes body;
  const size_t bodyStart = DirectorySize(dialogs.size());
  std::map<Bytes, size_t> blockOffsets;  // Equal blocks are stored once.
  AppendLittle16(record, dialogs.size());
  for (const auto& [id, byType] : dialogs) {
    Bytes types;
    AppendLittle16(types, byType.size());
    for (const auto& [type, layout] : byType) {
      const auto [block, isNew] =
          blockOffsets.try_emplace(EncodeTypeBlock(*layout), bodyStart + body.size());
      if (isNew) body.insert(body.end(), block->first.begin(), block->first.end());
      AppendLittle16(types, block->second);
      AppendLittle16(types, type);
    }
    AppendLittle16(record, bodyStart + body.size());
    AppendLittle16(record, id);
    body.insert(body.end(), types.begin(), types.end());
    if (bodyStart + body.size() > kLargestRecord) {
      throw SourceError(byType.begin()->second->place, "the layouts no longer fit in 64 KB");
    }
  }
  record.insert(record.end(), body.begin(), body.end());
  return record;
}

}  // namespace pack
