#pragma once

#include <string>

#include "pack/expression/scope.h"
#include "pack/svg/drawing_library.h"

namespace pack {

// Turns a template into plain SVG for a picture of the given size in pixels. Of `arguments`, the
// drawing takes those that it declares with <param>. docs/content.md describes the language.
std::string ExpandTemplate(const Drawing& drawing, const Scope::Values& arguments, int width,
                           int height);

}  // namespace pack
