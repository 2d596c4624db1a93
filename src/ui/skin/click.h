#pragma once

// The interface's sounds, by their records in the main database.
enum class Click {
  None = 0,
  Select = 4031,   // moving, paging, changing a value
  Confirm = 4032,  // OK, cancel and other decisions
};
