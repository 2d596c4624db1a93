/*
 * Maps picture ids to record numbers by the current screen type, and gathers frames, panels and
 * bars from single pictures. Each piece goes through `pictures_`, whose Get calls back into
 * RecordOf and, for a handle that is not locked, into Load. Load notes the number of a record that
 * fails, once however often it is asked for.
 */
#include "ui/skin/skin.h"

#include <cstdint>

#include "core/layouts/layouts.h"
#include "core/sound/sound_player.h"

namespace {

constexpr size_t kCentrePiece = 4;

}  // namespace

Skin::Skin(SDatabase& mainDatabase, const Layouts& layouts, SSoundPlayer& soundPlayer)
    : mainDatabase_(mainDatabase), layouts_(layouts), soundPlayer_(soundPlayer) {
  selectClick_.LoadBare(mainDatabase, static_cast<uint16_t>(Click::Select));
  confirmClick_.LoadBare(mainDatabase, static_cast<uint16_t>(Click::Confirm));
}

int Skin::RecordOf(PictureId id) const {
  switch (layouts_.GetScreenType()) {
    case ScreenType::Landscape: return id.wide;
    case ScreenType::Portrait: return id.tall;
    case ScreenType::Square: return id.small;
    case ScreenType::Small: return id.tiny;
  }
  return id.tall;
}

void Skin::Load(SResource& handle, int record) {
  if (!handle.Load(mainDatabase_, static_cast<uint16_t>(record))) missingRecords_.insert(record);
}

FramePieces Skin::Frame(FrameId id) {
  FramePieces pieces;
  int offset = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    // The offset moves on only for a stored piece: piece 5 takes record first + 4, and the centre
    // stays empty.
    if (i != kCentrePiece) pieces[i] = Picture(id.First() + offset++);
  }
  return pieces;
}

FramePieces Skin::Panel(PanelId id) {
  FramePieces pieces;
  int offset = 0;
  for (SPictureData& piece : pieces) piece = Picture(id.First() + offset++);
  return pieces;
}

BarSkin Skin::Bar(const BarId& id) {
  BarSkin bar;
  for (size_t i = 0; i < bar.normal.size(); ++i) {
    // With the default steps the middle piece (i = 1) is first + 2, and its pressed form first +
    // 3.
    const PictureId piece = id.first + static_cast<int>(i) * id.pieceStep;
    bar.normal[i] = Picture(piece);
    bar.pressed[i] = Picture(piece + id.pressedStep);
  }
  return bar;
}

void Skin::Play(Click click) {
  // None picks the confirm sound here too, so the test below has to keep it silent.
  SSoundRes& sound = click == Click::Select ? selectClick_ : confirmClick_;
  if (click != Click::None && sound.IsLoaded()) soundPlayer_.PlaySound(sound);
}
