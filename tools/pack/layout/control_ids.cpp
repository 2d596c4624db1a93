#include "pack/layout/control_ids.h"

#include <cctype>
#include <map>
#include <set>
#include <sstream>

namespace pack {
namespace {

// The ids that each name stands for, by layout name and then control name.
using NamedIds = std::map<std::string, std::map<std::string, std::set<int>>>;

bool IsName(const std::string& name) {
  if (name.empty() || std::isalpha(static_cast<unsigned char>(name[0])) == 0) return false;
  for (const char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

std::string Capitalised(std::string name) {
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

NamedIds Gather(const std::vector<SolvedLayout>& layouts) {
  NamedIds named;
  for (const SolvedLayout& layout : layouts) {
    if (!IsName(layout.name)) {
      throw SourceError(layout.place, "a layout needs a name of letters and digits");
    }
    auto& controls = named[layout.name];
    for (const PlacedControl& control : layout.controls) {
      if (!IsName(control.name)) {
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
    text << "\nstruct " << Capitalised(layout) << "Controls {\n";
    for (const auto& [name, ids] : controls) {
      text << "  static constexpr ";
      if (ids.size() == 1) {
        text << "int k" << Capitalised(name) << " = " << *ids.begin() << ";\n";
        continue;
      }
      text << "std::array<int, " << ids.size() << "> k" << Capitalised(name) << "{";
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
