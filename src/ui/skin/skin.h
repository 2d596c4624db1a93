#pragma once

#include <set>

#include "core/sound/sound_res.h"
#include "graphics/picture/picture_data.h"
#include "ui/skin/click.h"
#include "ui/skin/frames.h"
#include "ui/skin/picture_ids.h"
#include "ui/skin/picture_set.h"

class Layouts;
class SDatabase;
class SSoundPlayer;

struct BarSkin {
  BarPieces normal;
  BarPieces pressed;
};

// The interface's pictures and clicks. It turns a picture's id into the record for the current
// screen type, and holds what it has handed out for the whole run.
class Skin {
 public:
  Skin(SDatabase& mainDatabase, const Layouts& layouts, SSoundPlayer& soundPlayer);

  // A missing record gives an empty picture.
  SPictureData Picture(PictureId id) { return Handle(id); }
  const SResource* Handle(PictureId id) { return pictures_.Get(id); }
  FramePieces Frame(FrameId id);
  FramePieces Panel(PanelId id);
  BarSkin Bar(const BarId& id);

  // Held only while the menus are in use: the game screen releases them.
  PictureSet& TitlePictures() { return titlePictures_; }

  void Play(Click click);

  int RecordOf(PictureId id) const;
  // Fills the handle from the main database.
  void Load(SResource& handle, int record);
  // The pictures that were asked for and that the main database lacks.
  const std::set<int>& MissingRecords() const { return missingRecords_; }

 private:
  SDatabase& mainDatabase_;
  const Layouts& layouts_;
  SSoundPlayer& soundPlayer_;
  PictureSet pictures_{*this};
  PictureSet titlePictures_{*this};
  SSoundRes selectClick_;
  SSoundRes confirmClick_;
  std::set<int> missingRecords_;
};
