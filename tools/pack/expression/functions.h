#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/source/source_error.h"

namespace pack {

// The number that a value of an expression stands for; throws when it is none.
double AsNumber(const std::string& value, const Place& place);

// Calls one of the functions that expressions may use.
std::string CallFunction(std::string_view name, const std::vector<std::string>& arguments,
                         const Place& place);

}  // namespace pack
