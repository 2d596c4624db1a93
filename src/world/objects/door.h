#pragma once

#include "world/objects/map_object_type.h"

// A door that fills a square, with its lock and its trap. Its state is in the instance's flags, but
// how far its leaf has moved is only in the view record.
class SMapObjectDoor : public SMapObjectType {
 public:
  bool IsBlocking(const SResourceEx* instance) const override;
  void BuildCell(const CellView& view) const override;
  void UpdateCell(const CellView& view) const override;
  std::string_view GetLoopSound(const SoundSource& source) const override;
  void Tick(const CellView& view) const override;
  void ExecCommand(const ObjectTarget& target, CommandCall& call) const override;
  void HandleEvent(ObjectEvent& event) const override;

  // These only start the leaf moving, whatever lock and trap say.
  static void Open(const WorldContext& world, const SMapObjectType& type, SResourceEx& instance,
                   Point at);
  static void Close(const WorldContext& world, const SMapObjectType& type, SResourceEx& instance,
                    Point at);

 private:
  void BuildPanel(const CellView& view) const;
  void DrawMechanism(const CellView& view, bool turned) const;
  void TickOpening(const CellView& view) const;
  void TickClosing(const CellView& view) const;
};
