/*
 * Loads drawings on demand and keeps them by path. Get parses a file, and Scan walks its elements
 * and calls Get again for every import or include, so the drawings it uses are finished before its
 * own digest is made.
 */
#include "pack/svg/drawing_library.h"

#include "pack/output/digest.h"
#include "pack/source/files.h"

namespace pack {

DrawingLibrary::DrawingLibrary(std::filesystem::path contentFolder)
    : contentFolder_(std::move(contentFolder)) {}

const Drawing& DrawingLibrary::Get(const std::string& name, const Place& user) {
  std::filesystem::path file = user.file.parent_path() / name;
  if (!std::filesystem::exists(file)) file = contentFolder_ / name;
  if (!std::filesystem::exists(file)) throw SourceError(user, "there is no drawing '" + name + "'");
  // Different spellings of a path, such as "a/../b.svg" and "b.svg", must meet in one entry.
  file = file.lexically_normal();

  // Held until the drawing is complete, so other threads do not see half of one. It is recursive
  // because Scan comes back here on the same thread.
  const std::lock_guard lock(mutex_);
  if (const auto known = drawings_.find(file); known != drawings_.end()) {
    // A digest of 0 marks a drawing whose Scan is still running, so meeting it means a circle: A
    // uses B, which uses A.
    if (known->second.digest == 0) throw SourceError(user, "'" + name + "' ends up using itself");
    return known->second;
  }
  const std::string text = ReadText(file);
  Markup root = ParseMarkup(text, file);
  // Entered before Scan so that a circle is noticed. References into a std::map survive the
  // insertions that nested calls make.
  Drawing& drawing = drawings_[file] = {.file = file, .root = std::move(root)};
  try {
    Scan(drawing.root, drawing);
  } catch (const SourceError&) {
    // Otherwise a later request would find the unfinished entry and report a circle instead of the
    // real mistake.
    drawings_.erase(file);
    throw;
  }
  Digest digest;
  digest.Add(text);
  for (const auto& [usedName, used] : drawing.uses) digest.Add(used->digest);
  drawing.digest = digest.Value();
  return drawing;
}

void DrawingLibrary::Scan(const Markup& element, Drawing& drawing) {
  if (element.tag == "param") {
    for (const auto& attribute : element.attributes) drawing.parameters.insert(attribute.name);
  } else if (element.tag == "import" || element.tag == "include") {
    const Place place{drawing.file, element.line};
    const std::string* name = element.Find("file");
    if (!name) throw SourceError(place, "<" + element.tag + "> needs a file");
    drawing.uses[*name] = &Get(*name, place);
  }
  for (const Markup& child : element.children) Scan(child, drawing);
}

}  // namespace pack
