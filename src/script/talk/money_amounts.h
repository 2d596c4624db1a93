#pragma once

#include <cstdint>
#include <optional>

// A talk condition has one byte to name an amount of money, so the amounts are numbered: 0 to 20,
// then in ever wider steps up to 1,000,000,000 (number 227). Nothing for a number beyond them.
std::optional<int32_t> GetMoneyAmount(int number);
