/*
 * Expands a drawing by walking its markup from the root and appending plain SVG to one shared
 * output string. Frames carry the values and parts in force and chain outwards, so a part sees
 * what surrounds its definition, while content handed to it sees what surrounds the call. Imported
 * drawings are expanded apart, and what they draw goes into defs elements ahead of the body.
 * Frames and closures hold bare pointers, so a frame must stay in place while anything still
 * refers to it.
 */
#include "pack/svg/template_expander.h"

#include <cctype>
#include <utility>

#include "pack/expression/expression.h"
#include "pack/source/words.h"

namespace pack {
namespace {

// Parts and included drawings may nest this deep together; the 65th level throws instead of
// exhausting the stack.
constexpr int kDeepestCall = 64;

struct Frame;

// Markup together with the frame that it was written in.
struct Closure {
  const Markup* markup = nullptr;
  Frame* frame = nullptr;
};

// What is in force while one file, part or turn of a loop is expanded.
struct Frame {
  const Drawing* drawing = nullptr;
  Frame* outer = nullptr;
  Scope scope;
  std::map<std::string, Closure, std::less<>> parts;
  Scope::Values arguments;
  Closure content;  // The call whose children <content/> stands for.

  // Values and parts of this frame stay visible through the chain, and content is passed on. The
  // arguments are not, so a param element in an inner frame takes its own value.
  Frame Inner() { return {drawing, this, Scope(&scope), {}, {}, content}; }
  Place PlaceOf(const Markup& markup) const { return {drawing->file, markup.line}; }

  std::string Fill(const std::string& text, const Markup& markup) const {
    return text.find('{') == std::string::npos ? text : Substitute(text, scope, PlaceOf(markup));
  }

  const std::string& Need(const Markup& element, const std::string& attribute) const {
    if (const std::string* value = element.Find(attribute)) return *value;
    throw SourceError(PlaceOf(element), "<" + element.tag + "> needs '" + attribute + "'");
  }

  const Closure* FindPart(std::string_view name) const {
    const auto found = parts.find(name);
    if (found != parts.end()) return &found->second;
    return outer ? outer->FindPart(name) : nullptr;
  }
};

class Expander {
 public:
  Expander(int width, int height) {
    globals_.Set("width", std::to_string(width));
    globals_.Set("height", std::to_string(height));
  }

  // The body comes first because expanding it runs the root's param and let elements, whose values
  // the root's attributes may use, and fills imported_, which has to precede the body.
  std::string Document(const Drawing& drawing, const Scope::Values& arguments) {
    Frame frame = FileFrame(drawing);
    frame.arguments = arguments;
    Children(drawing.root, frame);
    const std::string body = std::exchange(out_, "<svg");
    if (!drawing.root.Find("xmlns")) out_ += R"( xmlns="http://www.w3.org/2000/svg")";
    out_ += Substitute(R"( width="{width}" height="{height}")", globals_, {});
    // The root's own size gives way to the requested one, so the output has each of the two
    // attributes once.
    for (const auto& attribute : drawing.root.attributes) {
      const bool isSize = attribute.name == "width" || attribute.name == "height";
      if (!isSize) WriteAttribute(attribute, drawing.root, frame);
    }
    return out_ + ">" + imported_ + body + "</svg>";
  }

 private:
  // The scope hangs directly on the globals and there is no outer frame, so a file sees neither
  // the values nor the parts of the file that includes or imports it.
  Frame FileFrame(const Drawing& drawing) {
    Frame frame{.drawing = &drawing, .scope = Scope(&globals_)};
    frame.scope.Set("uid", NewUid());
    return frame;
  }

  // Gives u1_, u2_ and so on. Each file frame and each part call draws its own, so ids built from
  // uid don't clash when a part is drawn twice; the turns of a loop share the one around them.
  std::string NewUid() { return "u" + std::to_string(++uids_) + "_"; }

  void Children(const Markup& parent, Frame& frame) {
    for (const Markup& child : parent.children) Expand(child, frame);
  }

  void Expand(const Markup& node, Frame& frame) {
    const std::string& tag = node.tag;
    if (tag.empty()) return void(out_ += frame.Fill(node.text, node));
    if (tag == "param" || tag == "let") return Assign(node, frame);
    if (tag == "if") return Branch(node, frame);
    if (tag == "for") return Repeat(node, frame);
    // Only notes where the part is written; its body is expanded at each call. The element must
    // therefore be reached before the first call, and a later one of the same name in this frame
    // replaces it.
    if (tag == "define") return void(frame.parts[frame.Need(node, "name")] = {&node, &frame});
    if (tag == "import") return Import(node, frame);
    if (tag == "include") return Include(node, frame);
    if (tag == "content") return Content(frame.content);
    if (tag == "draw") return Call(frame.Fill(frame.Need(node, "part"), node), node, frame);
    if (std::isupper(static_cast<unsigned char>(tag[0]))) return Call(tag, node, frame);
    out_ += "<" + tag;
    for (const auto& attribute : node.attributes) WriteAttribute(attribute, node, frame);
    out_ += ">";
    Children(node, frame);
    out_ += "</" + tag + ">";
  }

  void WriteAttribute(const Markup::Attribute& attribute, const Markup& node, const Frame& frame) {
    out_ += " " + attribute.name + "=\"" + frame.Fill(attribute.value, node) + "\"";
  }

  // Attributes are handled in order, so a later value can use an earlier one. Only param looks at
  // the arguments, and a given argument leaves the default unevaluated.
  static void Assign(const Markup& node, Frame& frame) {
    for (const auto& [name, value] : node.attributes) {
      const auto given = frame.arguments.find(name);
      const bool isGiven = node.tag == "param" && given != frame.arguments.end();
      frame.scope.Set(name, isGiven ? given->second : frame.Fill(value, node));
    }
  }

  // The branches are siblings divided by empty else elements. With a false test, children are
  // skipped up to the next else, whose own test, or lack of one, decides anew; the first else
  // after a taken branch ends the walk. Children share the caller's frame, so a let inside a
  // branch holds after it.
  void Branch(const Markup& node, Frame& frame) {
    const auto holds = [&](const Markup& branch) {
      return IsTrue(Evaluate(frame.Need(branch, "test"), frame.scope, frame.PlaceOf(branch)));
    };
    bool taken = holds(node);
    for (const Markup& child : node.children) {
      if (child.tag != "else") {
        if (taken) Expand(child, frame);
      } else if (!child.children.empty()) {
        throw SourceError(frame.PlaceOf(child), "write <else/> between the branches");
      } else if (taken) {
        return;
      } else {
        taken = !child.Find("test") || holds(child);
      }
    }
  }

  // Several attributes make nested loops, from the one at `level` on.
  void Repeat(const Markup& node, Frame& frame, size_t level = 0) {
    if (level == node.attributes.size()) return Children(node, frame);
    const auto& [name, values] = node.attributes[level];
    // The values are filled in the frame of the enclosing turn, so a second attribute can depend
    // on the first: x="1 2" y="a b" gives 1a, 1b, 2a, 2b.
    for (const std::string& value : WordsAndRanges(frame.Fill(values, node))) {
      Frame turn = frame.Inner();
      turn.scope.Set(name, value);
      Repeat(node, turn, level + 1);
    }
  }

  void Import(const Markup& node, Frame& frame) {
    const Drawing* drawing = frame.drawing->uses.at(frame.Need(node, "file"));
    // The map never moves its entries, so the closures of a library's parts can keep pointing at
    // its frame. The entry exists before its children are expanded, so a repeated import finds it
    // and does not draw them again.
    const auto [entry, isNew] = libraries_.try_emplace(drawing, FileFrame(*drawing));
    Frame& library = entry->second;
    if (isNew) {
      std::string sofar = std::exchange(out_, "");
      Children(drawing->root, library);
      if (!out_.empty()) imported_ += "<defs>" + out_ + "</defs>";
      out_ = std::move(sofar);
    }
    // The importer keeps its own uid, or its ids would take the library's prefix.
    for (const auto& [name, value] : library.scope.OwnValues()) {
      if (name != "uid") frame.scope.Set(name, value);
    }
    for (const auto& [name, part] : library.parts) frame.parts[name] = part;
  }

  void Include(const Markup& node, Frame& frame) {
    const Drawing& drawing = *frame.drawing->uses.at(frame.Need(node, "file"));
    Frame inner = FileFrame(drawing);
    // The caller's frame travels with the element, since both the transform and the content are to
    // be read there.
    inner.content = {&node, &frame};
    for (const auto& [name, value] : node.attributes) {
      if (drawing.parameters.contains(name)) {
        inner.arguments[name] = frame.Fill(value, node);
      } else if (name != "file" && name != "transform") {
        throw SourceError(frame.PlaceOf(node), "the drawing has no parameter '" + name + "'");
      }
    }
    Body(drawing.root, inner);
  }

  void Call(const std::string& name, const Markup& node, Frame& frame) {
    const Closure* part = frame.FindPart(name);
    if (!part) throw SourceError(frame.PlaceOf(node), "unknown part '" + name + "'");
    for (const auto& given : node.attributes) {
      if (!part->markup->Find(given.name) && given.name != "part" && given.name != "transform") {
        throw SourceError(frame.PlaceOf(node), name + " has no parameter '" + given.name + "'");
      }
    }
    // Nested in the frame of the definition, not of the caller, so a part cannot see the caller's
    // values unless they are passed.
    Frame inner = part->frame->Inner();
    inner.content = {&node, &frame};
    inner.scope.Set("uid", NewUid());
    // Given values are filled in the caller's frame, defaults in the new one, where earlier
    // parameters are already set. With w="4" h="{w}" in the definition, a call with w="6" gets h 6
    // as well.
    for (const auto& [parameter, fallback] : part->markup->attributes) {
      if (parameter == "name") continue;
      const std::string* given = node.Find(parameter);
      inner.scope.Set(parameter,
                      given ? frame.Fill(*given, node) : inner.Fill(fallback, *part->markup));
    }
    Body(*part->markup, inner);
  }

  // Expands what was called, moved by the call's `transform` if it has one.
  void Body(const Markup& body, Frame& frame) {
    // Include and Call must have set the content before this, as it also tells which element made
    // the call.
    const auto [call, caller] = frame.content;
    if (++depth_ > kDeepestCall) throw SourceError(caller->PlaceOf(*call), "the calls never end");
    const std::string* transform = call->Find("transform");
    if (transform) out_ += "<g transform=\"" + caller->Fill(*transform, *call) + "\">";
    Children(body, frame);
    if (transform) out_ += "</g>";
    --depth_;
  }

  void Content(const Closure& call) {
    if (!call.markup) return;
    // Inside the caller's frame, so a content element among these children means the caller's own
    // content, and a let here does not reach the caller.
    Frame inner = call.frame->Inner();
    Children(*call.markup, inner);
  }

  Scope globals_;
  std::map<const Drawing*, Frame> libraries_;
  std::string imported_;
  std::string out_;
  int uids_ = 0;
  int depth_ = 0;
};

}  // namespace

std::string ExpandTemplate(const Drawing& drawing, const Scope::Values& arguments, int width,
                           int height) {
  return Expander(width, height).Document(drawing, arguments);
}

}  // namespace pack
