#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class FormManager;

// The system's own alerts, for failures that the game cannot show by its own means.
void AlertWithNumber(FormManager& forms, std::string_view format, uint32_t number);
void AlertWithTwoNumbers(FormManager& forms, std::string_view format, uint32_t a, uint32_t b);
void AlertWithTextAndNumbers(FormManager& forms, std::string_view format, std::string_view text,
                             uint32_t a, uint32_t b);

// "Please contact us at" the support address, made safe to stand in a format.
std::string ContactRequest();
