#pragma once

#include "world/world_fixture.h"

// One map object with its instance, on the square north of the player. It is underground.
class ObjectFixture : public WorldFixture {
 protected:
  static constexpr Point kAt{5, 5};
  static constexpr int kSide = 2;  // Of the wall; the square in front shows it as its side 0.

  // Puts it on the square and on its side, with the pictures 100, 101 and so on.
  SMapObjectType& Put(ObjectKind kind, int pictureCount = 1) {
    type = &DefineType(kind, pictureCount);
    square.objectType = square.sideType[kSide] = type;
    return *type;
  }

  // True when the object wants to be drawn anew.
  bool Fire(Trigger trigger) {
    ObjectEvent event{world, trigger, map, &instance, &square, kAt};
    type->HandleEvent(event);
    return event.changed;
  }

  CommandCall Run(CommandCall call) {
    type->ExecCommand({world, map, instance, kAt}, call);
    return call;
  }
  int Ask(CommandCall query) { return Run(std::move(query)).result.value().GetNumber(); }

  CellView View() { return {world, &instance, square, kAt, cell}; }
  SideView Side() { return {world, &instance, square, kSide, cell}; }
  std::string_view LoopSound() { return type->GetLoopSound({world, &instance, square}); }

  const SViewObject& Build() {
    cell = {};
    cell.light = kNormalLight;
    type->BuildCell(View());
    type->BuildSide(Side());
    return cell.object;
  }
  const ViewSide& BuiltSide() const { return cell.sides[0]; }

  SMap map{MapHeader{}};
  SResourceEx instance;
  SMapSquare& square = stage.grid->At(kAt.x, kAt.y);
  SViewCell2 cell;
  SMapObjectType* type = nullptr;
};
