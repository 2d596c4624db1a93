#pragma once

#include <string>
#include <string_view>

struct SItem;

// What the script engine holds for map objects and monsters: the blow or the spell of the event
// that is running, and the text macros.
class ScriptServices {
 public:
  virtual ~ScriptServices() = default;

  [[nodiscard]] virtual int GetDamage() const = 0;
  [[nodiscard]] virtual std::string_view GetSpellName() const = 0;
  // The caster's skill.
  [[nodiscard]] virtual int GetSpellValue() const = 0;
  // The items that dealt the blow; null where there is none.
  [[nodiscard]] virtual const SItem* GetWeaponItem() const = 0;
  [[nodiscard]] virtual const SItem* GetMissileItem() const = 0;

  [[nodiscard]] virtual std::string ExpandTextMacros(std::string_view text) const = 0;
};
