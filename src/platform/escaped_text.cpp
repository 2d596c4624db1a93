#include "platform/escaped_text.h"

#include <utility>
#include <vector>

namespace {

struct Utf8Character {
  char32_t code = 0;
  size_t length = 0;
};

// The UTF-8 character that begins the text, which is not empty; nothing when it begins with none.
std::optional<Utf8Character> DecodeUtf8(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return Utf8Character{lead, 1};
  size_t length = 0;
  char32_t code = 0;
  unsigned char low = 0x80;  // the least and the most that the second byte may be
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // no overlong form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return std::nullopt;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    if (!IsUtf8Continuation(text[i])) return std::nullopt;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  return Utf8Character{code, length};
}

struct ShownPiece {
  std::string shown;
  size_t bytes = 0;  // of the text
};

// "\xFF" for each byte.
std::string Escaped(std::string_view bytes) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    escaped.append("\\x").append(1, kDigits[byte >> 4]).append(1, kDigits[byte & 0xF]);
  }
  return escaped;
}

// The character or the byte that begins the text, which is not empty, as it is shown.
ShownPiece ShowFirst(std::string_view text, CharacterForm form) {
  const auto character = DecodeUtf8(text);
  if (!character) return {Escaped(text.substr(0, 1)), 1};
  const std::string_view bytes = text.substr(0, character->length);
  auto shown = form(character->code, bytes);
  return {shown ? std::move(*shown) : Escaped(bytes), character->length};
}

}  // namespace

std::string EscapeText(std::string_view text, CharacterForm form) {
  std::vector<std::string> pieces;
  for (size_t at = 0; at < text.size();) {
    ShownPiece piece = ShowFirst(text.substr(at), form);
    pieces.push_back(std::move(piece.shown));
    at += piece.bytes;
  }
  std::string shown;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const bool followed = i + 1 < pieces.size() && !pieces[i + 1].empty() &&
                          (pieces[i + 1][0] == '\\' || pieces[i + 1][0] == 'x');
    if (pieces[i] == "\\" && followed) shown += '\\';
    shown += pieces[i];
  }
  return shown;
}

size_t EscapedFormLength(std::string_view shown) {
  if (shown.starts_with("\\\\")) return 2;
  if (shown.starts_with("\\x") && shown.size() >= 4) return 4;
  return 0;
}
