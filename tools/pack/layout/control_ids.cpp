/*
 * Writes a C++ header with one struct of constants for each layout name. Gather first merges the
 * layouts of all screens by name, and WriteControlIds prints what it collected. The sorted maps
 * and sets make the text independent of the order in which the layouts come.
 */
#include "pack/layout/control_ids.h"

#include <map>
#include <set>
#include <sstream>

#include "pack/source/words.h"

namespace pack {
namespace {

// The ids that each name stands for, by layout name and then control name.
using NamedIds = std::map<std::string, std::map<std::string, std::set<int>>>;

NamedIds Gather(const std::vector<SolvedLayout>& layouts) {
  NamedIds named;
  for (const SolvedLayout& layout : layouts) {
    if (!IsCodeName(layout.name)) {
      throw SourceError(layout.place, "a layout needs a name of letters and digits");
    }
    // A layout comes once for each screen that has it. The set drops repeated ids, so a control
    // with the same id everywhere becomes a plain int and not an array.
    auto& controls = named[layout.name];
    for (const PlacedControl& control : layout.controls) {
      if (!IsCodeName(control.name)) {
        throw SourceError(layout.place, "control " + std::to_string(control.id) +
                                            " needs a name of letters and digits");
      }
      controls[control.name].insert(control.id);
    }
  }
  return named;
}

}  // namespace

std::string WriteControlIds(const std::vector<SolvedLayout>& layouts) {
  std::ostringstream text;
  text << "#pragma once\n\n"
          "// Made from content/interface/layouts/ when the game is built: the control ids of "
          "every layout,\n// by the names that the layouts give them.\n\n"
          "#include <array>\n";
  for (const auto& [layout, controls] : Gather(layouts)) {
    // The constant's leading k is cut off to make a type name, as in ShopControls.
    text << "\nstruct " << ConstantName(layout).substr(1) << "Controls {\n";
    for (const auto& [name, ids] : controls) {
      text << "  static constexpr ";
      if (ids.size() == 1) {
        text << "int " << ConstantName(name) << " = " << *ids.begin() << ";\n";
        continue;
      }
      text << "std::array<int, " << ids.size() << "> " << ConstantName(name) << "{";
      const char* separator = "";
      for (const int id : ids) {
        text << separator << id;
        separator = ", ";
      }
      text << "};\n";
    }
    text << "};\n";
  }
  return text.str();
}

}  // namespace pack
