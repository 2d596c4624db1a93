#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace pack {

// A line of a source file. Line 0 stands for the file as a whole.
struct Place {
  std::filesystem::path file;
  int line = 0;

  std::string Text() const { return file.string() + (line > 0 ? ":" + std::to_string(line) : ""); }
};

// A mistake in the content. It ends the run with "file:line: reason".
class SourceError : public std::runtime_error {
 public:
  SourceError(const Place& place, const std::string& reason)
      : std::runtime_error(place.Text() + ": " + reason) {}

  // The same mistake, with a remark on the circumstances.
  SourceError Adding(const std::string& remark) const { return SourceError(what() + remark); }

 private:
  explicit SourceError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace pack
