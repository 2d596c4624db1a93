/*
 * Puts a keyboard under an edit line and keeps a three-state shift for it. Typing, deleting and
 * loading a text change the line first and then call SetWordStart, which chooses the case of the
 * next letter. The shift key steps the state directly. Both ways end in UpdateCaptions, so the
 * letter keys show what they will type.
 */
#include "ui/dialogs/dialog_text_edit.h"

#include <utility>

#include "core/layouts/control_ids.h"
#include "core/sound/sound_table.h"
#include "core/text/text.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr int kLineId = TextEntryControls::kLine;
// Only the first letter and the first digit are named here. The others count up from them, so the
// layout's ids must be consecutive and in the order of the strings below.
constexpr int kFirstLetterId = TextEntryControls::kLetter[0];
constexpr int kFirstDigitId = TextEntryControls::kDigit[0];
constexpr int kSpaceId = TextEntryControls::kSpace;
constexpr int kShiftId = TextEntryControls::kShift;
constexpr int kBackspaceId = TextEntryControls::kBackspace;
constexpr int kIndicatorId = TextEntryControls::kIndicator;
constexpr int kLineFrameId = TextEntryControls::kLineFrame;
constexpr int kKeyFieldId = TextEntryControls::kKeyField;
constexpr int kIndicatorFrameId = TextEntryControls::kIndicatorFrame;

// In the order of their ids.
constexpr std::string_view kLetters = "qwertyuiopasdfghjklzxcvbnm";
constexpr std::string_view kDigits = "1234567890";

constexpr std::string_view kBackspaceGlyph = "\x91";
constexpr std::string_view kShiftGlyph = "\x92";
constexpr std::string_view kCapsLockGlyph = "\x93";

constexpr PictureId kKeyField{Pictures::kOak};
constexpr BarId kKeyBar{.first = Pictures::kKeyBar, .pieceStep = 1, .pressedStep = 3};
constexpr CaptionStyle kKeyCaption{{FontSlot::Normal, kBlack, Colour{0x666E80}},
                                   {FontSlot::Normal, kBlack, Colour{0x8CA5CE}}};
constexpr TextStyle kLineText = kBodyText.On(kBlack);
constexpr Colour kCursorColour{0x20BABA};
constexpr int kLongestText = 50;

constexpr std::string_view kKeySound = "bsnd_clicks";

}  // namespace

void SDialogTextEdit::Open(std::string_view text) {
  BeginFramedLayout(Layout::TextEntry);
  AddFrame(kLineFrameId, kSmallFrame, kBottomSide);
  Add<SFillBmpCtrl>(kKeyFieldId).SetTilePicture(kKeyField, Transparency::SeeThrough);
  AddKeys();
  AddOkCancel();
  Place(line_, kLineId).Setup(kLineText, kCursorColour, kLongestText);
  AddBox(kIndicatorFrameId);
  Place(indicator_, kIndicatorId).Setup({}, kLineText.Centred());
  // Comes last because it rewrites the letter captions and the indicator, which must be placed by
  // then.
  SetText(text);
}

void SDialogTextEdit::AddKeys() {
  int id = kFirstDigitId;
  for (const char digit : kDigits) {
    SetUpKey(Add<SButtonCtrl>(id++), std::string(1, digit), [this, digit] { TypeChar(digit); });
  }
  for (size_t i = 0; i < kLetterCount; ++i) {
    // The letters are members, unlike the other keys, because their captions change with the
    // shift. The handler passes the small letter and TypeChar applies the shift.
    SetUpKey(Place(letters_[i], kFirstLetterId + static_cast<int>(i)), kLetters.substr(i, 1),
             [this, i] { TypeChar(kLetters[i]); });
  }
  SetUpKey(Add<SButtonCtrl>(kBackspaceId), kBackspaceGlyph, [this] { Backspace(); });
  SetUpKey(Add<SButtonCtrl>(kShiftId), "shift", [this] { NextKeyboardMode(); });
  SetUpKey(Add<SButtonCtrl>(kSpaceId), "space", [this] { TypeChar(' '); });
}

void SDialogTextEdit::SetUpKey(SButtonCtrl& key, std::string_view caption, Action action) {
  key.SetupText(kKeyBar, caption, kKeyCaption).SetTransparent();
  // No click here, since TypeChar and Backspace play the key sound themselves. The key must be
  // placed already to have its id.
  On(key.Id(), Click::None, std::move(action));
}

void SDialogTextEdit::SetText(std::string_view text) {
  line_.SetText(text);
  // Releases a caps lock too, which SetWordStart alone would keep.
  shift_ = Shift::Off;
  SetWordStart(text.empty());
}

void SDialogTextEdit::TypeChar(char character) {
  Ui().sounds.PlaySound(kKeySound);
  // The case comes from the state before this character: typing "al b" into an empty line gives
  // "Al B", as the space asks for a capital again.
  line_.InsertChar(shift_ == Shift::Off ? character : CharToUpper(character));
  SetWordStart(character == ' ');
}

void SDialogTextEdit::Backspace() {
  Ui().sounds.PlaySound(kKeySound);
  line_.DeleteChar();
  // Deleting the B of "Al B" leaves a trailing space, so the next letter is a capital again. The
  // test for an empty text must come first, because back() needs a character.
  SetWordStart(GetText().empty() || GetText().back() == ' ');
}

// The choice lasts until the next character is typed or deleted, unless it is the lock.
void SDialogTextEdit::NextKeyboardMode() {
  switch (shift_) {
    case Shift::Off: shift_ = Shift::NextLetter; break;
    case Shift::NextLetter: shift_ = Shift::Locked; break;
    case Shift::Locked: shift_ = Shift::Off; break;
  }
  UpdateCaptions();
}

void SDialogTextEdit::SetWordStart(bool atWordStart) {
  // A lock outlives word starts and ends only by the shift key or by SetText.
  if (shift_ != Shift::Locked) shift_ = atWordStart ? Shift::NextLetter : Shift::Off;
  UpdateCaptions();
}

void SDialogTextEdit::UpdateCaptions() {
  const bool capitals = shift_ != Shift::Off;
  const std::string_view glyph = shift_ == Shift::Locked ? kCapsLockGlyph : kShiftGlyph;
  indicator_.SetText(capitals ? glyph : "");
  for (size_t i = 0; i < kLetterCount; ++i) {
    letters_[i].SetCaption(std::string(1, capitals ? CharToUpper(kLetters[i]) : kLetters[i]));
  }
  Invalidate();
}
