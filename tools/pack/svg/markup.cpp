/*
 * Parses the part of XML that drawings need into a tree of Markup. Content and Element call each
 * other, one per level of nesting, and eat the text from the front of `rest_`, while `place_`
 * follows with the line for errors. Comments and <? ?> parts are dropped; values and texts are
 * kept as written, with entities left undecoded.
 */
#include "pack/svg/markup.h"

#include <algorithm>

#include "pack/source/source_error.h"

namespace pack {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

class MarkupParser {
 public:
  MarkupParser(std::string_view text, const std::filesystem::path& file)
      : rest_(text), place_{file, 1} {}

  Markup Root() {
    std::vector<Markup> nodes = Content();
    // Content stops at the end or at a closing tag; at the top level no element is left for such a
    // tag to close.
    if (!rest_.empty()) Fail("this closes an element that is not open");
    if (nodes.size() != 1 || nodes[0].tag != "svg") Fail("a drawing is one <svg> element");
    return std::move(nodes[0]);
  }

 private:
  std::vector<Markup> Content() {
    std::vector<Markup> nodes;
    while (!rest_.empty() && !rest_.starts_with("</")) {
      // The longer openings come first, since a plain "<" would match them too.
      if (Take("<!--")) {
        TakeThrough("-->");
      } else if (Take("<?")) {
        TakeThrough("?>");
      } else if (Take("<")) {
        nodes.push_back(Element());
      } else {
        Markup text{.line = place_.line};
        text.text = Advance(rest_.find('<'));
        // Blank text between elements makes no node, so a line break after </svg> does not count
        // as a second root.
        if (text.text.find_first_not_of(kBlanks) != std::string::npos) nodes.push_back(text);
      }
    }
    return nodes;
  }

  // Expects that "<" has been taken. The line is noted first, so that a missing closing tag can be
  // reported with the line of the opening.
  Markup Element() {
    Markup element{.line = place_.line};
    element.tag = Name();
    while (!Take("/>")) {
      if (Take(">")) {
        element.children = Content();
        // The order matters: each test consumes what it matches. At the end of the text the first
        // one fails.
        if (!Take("</") || Name() != element.tag || !Take(">")) {
          Fail("<" + element.tag + "> of line " + std::to_string(element.line) + " is not closed");
        }
        break;
      }
      const std::string name = Name();
      if (element.Find(name)) Fail("'" + name + "' is given twice");
      if (!Take("=\"")) Fail("expected =\"value\" after '" + name + "'");
      element.attributes.push_back({name, TakeThrough("\"")});
      Advance(rest_.find_first_not_of(kBlanks));
    }
    return element;
  }

  std::string Name() {
    // Also skips the blanks after the name, so callers can test for the next sign at once.
    std::string name = Advance(rest_.find_first_of(" \t\r\n=/<>\""));
    if (name.empty()) Fail("a name is missing");
    Advance(rest_.find_first_not_of(kBlanks));
    return name;
  }

  std::string TakeThrough(std::string_view end) {
    const size_t length = rest_.find(end);
    if (length == std::string_view::npos) Fail(std::string(end) + " is missing");
    std::string taken = Advance(length);
    // The end mark is consumed but not returned.
    Take(end);
    return taken;
  }

  // Does not count lines, so `start` must not contain a line break.
  bool Take(std::string_view start) {
    if (!rest_.starts_with(start)) return false;
    rest_.remove_prefix(start.size());
    return true;
  }

  std::string Advance(size_t length) {
    // substr cuts an excessive length, so callers can pass npos from a failed find to take all the
    // rest.
    std::string taken(rest_.substr(0, length));
    rest_.remove_prefix(taken.size());
    place_.line += static_cast<int>(std::ranges::count(taken, '\n'));
    return taken;
  }

  [[noreturn]] void Fail(const std::string& reason) const { throw SourceError(place_, reason); }

  std::string_view rest_;
  Place place_;
};

}  // namespace

// The pointer leads into this element's attributes and lasts until they change or go away.
const std::string* Markup::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

Markup ParseMarkup(std::string_view text, const std::filesystem::path& file) {
  return MarkupParser(text, file).Root();
}

}  // namespace pack
