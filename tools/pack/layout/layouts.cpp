/*
 * Takes layout sources from text to a binary record. Each source is read and arranged anew for
 * every screen, after the common lines, and gives one SolvedLayout for each dialog it describes
 * there. EncodeLayouts turns these into blocks and refuses two that share both id and screen.
 */
#include "pack/layout/layouts.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include "core/layouts/layouts.h"
#include "pack/layout/box_reader.h"

namespace pack {
namespace {

constexpr std::string_view kCommonFile = "interface/layouts/common.layout";

void SolveForScreen(const Outline& common, const Outline& source, const ScreenShape& screen,
                    std::vector<SolvedLayout>& layouts) {
  BoxReader reader(screen);
  // The boxes are dropped: what counts is the variables and definitions that this leaves in the
  // reader for the source.
  reader.Read(common);
  for (const Box& dialog : reader.Read(source)) {
    if (!dialog.id) throw SourceError(dialog.place, "expected 'layout name:id'");
    Box body = dialog;
    // Without its id, the dialog is not placed as one of its own controls.
    body.id.reset();
    layouts.push_back({Arrange(body, screen.width, screen.height), *dialog.id, dialog.name,
                       screen.type, dialog.place});
  }
}

LayoutBlock ToBlock(const SolvedLayout& layout) {
  LayoutBlock block{static_cast<Layout>(layout.id),
                    static_cast<ScreenType>(layout.screenType),
                    {layout.width, layout.height}};
  // The name is left out, so a block knows its controls by id alone.
  for (const auto& [id, name, area] : layout.controls) {
    block.items.push_back({id, {area.x, area.y, area.width, area.height}});
  }
  return block;
}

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
  // A stable sort keeps the layouts of one id in the order of kScreenShapes.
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
    // Layouts are sorted within a file, not across files. Nothing that one file defines reaches
    // the next, since each screen starts a new reader.
    std::ranges::move(SolveLayouts(common, load(file)), std::back_inserter(layouts));
  }
  return layouts;
}

Bytes EncodeLayouts(const std::vector<SolvedLayout>& layouts) {
  std::map<std::pair<int, int>, const SolvedLayout*> placed;
  std::vector<LayoutBlock> blocks;
  for (const SolvedLayout& layout : layouts) {
    const auto [entry, added] = placed.try_emplace({layout.id, layout.screenType}, &layout);
    if (!added) {
      throw SourceError(layout.place, "layout " + std::to_string(layout.id) + " is also at " +
                                          entry->second->place.Text());
    }
    blocks.push_back(ToBlock(layout));
  }
  std::optional<Bytes> record = WriteLayoutRecord(blocks);
  if (!record) throw SourceError(layouts.front().place, "the layouts no longer fit in 64 KB");
  return std::move(*record);
}

}  // namespace pack
