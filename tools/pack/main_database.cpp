/*
 * Gathers the interface into one database: the layouts share a single record, while each glyph
 * strip, picture, palette and sound gets a record under its own id. They all draw on one range of
 * ids, so a sound numbered like a picture, or like the layouts' 3002, makes `DatabaseFile::Add`
 * throw.
 */
#include "pack/main_database.h"

#include "pack/font/glyph_strips.h"
#include "pack/layout/layouts.h"
#include "pack/picture/pictures.h"
#include "pack/sound/sounds.h"

namespace pack {
namespace {

constexpr int kLayoutRecordId = 3002;

// Takes the list by value, so that each asset's bytes can be moved into the database.
void AddNumbered(std::vector<Asset> assets, DatabaseFile& database) {
  for (Asset& asset : assets) {
    if (!asset.name.empty()) throw SourceError(asset.place, "the interface goes by ids, not names");
    database.Add(asset.id, std::move(asset.data), asset.place);
  }
}

}  // namespace

DatabaseFile MakeMainDatabase(Workshop& workshop) {
  const std::filesystem::path folder = workshop.content / "interface";
  DatabaseFile database("ValdruneData");
  const auto layouts =
      SolveLayoutFiles(workshop.content, FilesBelow(folder / "layouts", ".layout"));
  database.Add(kLayoutRecordId, EncodeLayouts(layouts), {folder / "layouts"});
  AddNumbered(MakeGlyphStrips(folder / "fonts/fonts.yaml", workshop), database);
  for (PictureGroup& group : MakePictures(FilesBelow(folder / "pictures", ".yaml"), workshop)) {
    AddNumbered(std::move(group.pictures), database);
    AddNumbered(std::move(group.palettes), database);
  }
  AddNumbered(MakeSounds(FilesBelow(folder / "sounds", ".yaml"), workshop.cache), database);
  return database;
}

}  // namespace pack
