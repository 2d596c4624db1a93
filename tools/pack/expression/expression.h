#pragma once

#include <string>
#include <string_view>

#include "pack/expression/scope.h"
#include "pack/source/source_error.h"

// The arithmetic shared by drawings, manifests and layouts; docs/content.md describes it.
// A mistake throws a SourceError for `place`.

namespace pack {

std::string Evaluate(std::string_view expression, const Scope& scope, const Place& place);
// Rounds down.
int EvaluateInt(std::string_view expression, const Scope& scope, const Place& place);
// Everything is true but 0, "false" and the empty text.
bool IsTrue(std::string_view value);

// Replaces each {expression} in `text` by its value. "{{" stands for a brace.
std::string Substitute(std::string_view text, const Scope& scope, const Place& place);

}  // namespace pack
