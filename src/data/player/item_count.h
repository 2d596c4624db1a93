#pragma once

#include <string>

struct SItemType;

// The words for so many items of a type in a sentence: "a potion of Healing", "3 Ruby gems".
std::string DescribeItemCount(const SItemType& type, int count);
