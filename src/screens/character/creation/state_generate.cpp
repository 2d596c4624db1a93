/*
 * Runs the screen on which a new player is put together. Enter resets the choices and builds the
 * controls; after that, each button changes the choices, mostly through a sub-dialog, and
 * ShowChoices copies them back to the controls. The controls are never the source of a choice once
 * it is made, so the record in choices_ is what StartGame hands over. OK leads to the game, Cancel
 * to the main menu.
 */
#include "screens/character/creation/state_generate.h"

#include <utility>

#include "core/layouts/control_ids.h"
#include "data/content.h"
#include "game/game_context.h"
#include "game/roles/screen_roles.h"
#include "game/saved_games.h"

namespace {

constexpr int kFirstSkillId = CreationControls::kSkill[0];
constexpr int kNameLabelId = CreationControls::kLabel[0];
constexpr int kNameId = CreationControls::kName;
constexpr int kRenameId = CreationControls::kRename;
constexpr int kRaceLabelId = CreationControls::kLabel[1];
constexpr int kRaceNameId = CreationControls::kRace;
constexpr int kChangeRaceId = CreationControls::kChange;
constexpr int kGenderLabelId = CreationControls::kLabel[2];
constexpr int kFemaleId = CreationControls::kFemale;
constexpr int kMaleId = CreationControls::kMale;
constexpr int kFaceLabelId = CreationControls::kLabel[3];
constexpr int kPortraitId = CreationControls::kPortrait;
constexpr int kSkillsLabelId = CreationControls::kLabel[4];
constexpr int kChooseClassId = CreationControls::kSelect;
constexpr int kClassHintId = CreationControls::kHint[0];
constexpr int kPreviousFaceId = CreationControls::kPrevious;
constexpr int kNextFaceId = CreationControls::kNext;
constexpr int kNameBoxId = CreationControls::kBox;
constexpr int kSkillHintId = CreationControls::kHint[1];

// A frame's control id with the sides of it that are drawn.
struct Frame {
  int id;
  FrameSides sides;
};
constexpr Frame kFrames[] = {{CreationControls::kFrame[1], kAllSides},
                             {552, kLeftSide | kBottomSide},
                             {CreationControls::kFrame[3], kLeftSide},
                             {559, kLeftSide | kRightSide},
                             {CreationControls::kFrame[2], kAllSides}};

constexpr TextStyle kLabelText = kBodyText.Right();
constexpr CaptionStyle kButtonText{kBodyText, kBodyText.In(kYellow)};

}  // namespace

SStateGenerate::SStateGenerate(GameContext& context, SavedGames& savedGames)
    : SState(context.ui),
      context_(context),
      savedGames_(savedGames),
      nameEntry_(context.ui),
      raceChooser_(context.ui, context.content),
      classChooser_(context.ui, context.content.skills),
      skillChooser_(context.ui, context.content.skills),
      loading_(context.ui) {}

// Builds the screen afresh at each visit, so nothing chosen on an earlier visit carries over.
void SStateGenerate::Enter(const StateParams& params) {
  SState::Enter(params);
  choices_ = {};
  // Must follow the reset, because the position is looked up from the default face name.
  faces_ = FaceList(context_.content.faces, choices_.Get().faceName);

  BeginFramedLayout(Layout::Creation, Placement::TopLeft);
  for (const Frame& frame : kFrames) AddFrame(frame.id, kSmallFrame, frame.sides);
  AddTitle("Create new player");
  AddName();
  AddGender();
  AddRace();
  AddFace();
  AddSkills();
  AddButton(kOkId, kOkButton);
  On(kOkId, Click::Confirm, [this] { return StartGame(); });
  AddButton(kCancelId, kCancelButton);
  On(kCancelId, Click::Confirm, [this] { return LeaveFor(StateCode::MainMenu); });
  // The name, race, portrait and skills were set up without content, and get it here.
  ShowChoices();
  Draw();
}

void SStateGenerate::AddName() {
  AddLabel(kNameLabelId, "Name:", kLabelText);
  AddBox(kNameBoxId, kSmallFrame, kNoSides);
  Place(name_, kNameId).Setup({}, kBodyText.On(kBlack));
  AddTextButton(kRenameId, "Rename", [this] { Rename(); });
}

void SStateGenerate::AddGender() {
  AddLabel(kGenderLabelId, "Gender:", kLabelText);
  // The gender goes straight into the choices. No redraw follows, as no other control on the
  // screen depends on it.
  gender_.Begin(*this, [this](int gender) { choices_.SetGender(static_cast<Gender>(gender)); });
  gender_.Add(Add<STopicButtonCtrl>(kFemaleId).Setup("Female", kBodyText),
              static_cast<int>(Gender::Female));
  gender_.Add(Add<STopicButtonCtrl>(kMaleId).Setup("Male", kBodyText),
              static_cast<int>(Gender::Male));
  // Checks the button of the default gender, once both buttons are in the group.
  gender_.Select(static_cast<int>(choices_.Get().gender));
}

void SStateGenerate::AddRace() {
  AddLabel(kRaceLabelId, "Race:", kLabelText);
  Place(raceName_, kRaceNameId).Setup({}, kBodyText.Centred().In(kYellow).On(kBlack));
  AddTextButton(kChangeRaceId, "Change", [this] { ChooseRace(); });
}

void SStateGenerate::AddFace() {
  AddLabel(kFaceLabelId, "Face:", kLabelText);
  Place(portrait_, kPortraitId);
  faceArrows_.Place(*this, kPreviousFaceId, kNextFaceId, {},
                    [this](int direction) { TurnFace(direction); });
}

void SStateGenerate::AddSkills() {
  AddLabel(kSkillsLabelId, "Skills:", kLabelText);
  AddLabel(kClassHintId,
           Ui().IsTinyScreen() ? "a pre-defined class," : "select a pre-defined class:");
  AddTextButton(kChooseClassId, "Select", [this] { ChooseClass(); });
  AddLabel(kSkillHintId, "and/or modify the primary skills:");
  for (int slot = 0; slot < kPrimarySkillCount; ++slot) {
    // The six skill controls have consecutive ids in the layout, so slot 3 is kFirstSkillId + 3.
    // Inserting another id among them would break this.
    Place(skills_[slot], kFirstSkillId + slot).Setup({});
    // The slot is captured by value, since the handler runs long after the loop has ended.
    On(kFirstSkillId + slot, Click::Select, [this, slot] { ChooseSkill(slot); });
  }
}

// Adds a caption button and ties its action to a click.
void SStateGenerate::AddTextButton(int id, std::string_view caption, Action action) {
  Add<SButtonCtrl>(id).SetupText(kTextButtonBar, caption, kButtonText);
  On(id, Click::Select, std::move(action));
}

void SStateGenerate::Rename() {
  // Starts from the present name, so that OK without an edit changes nothing.
  nameEntry_.Open(choices_.Get().name);
  OpenChooser(nameEntry_, [this] { choices_.SetName(nameEntry_.GetText()); });
}

// Doesn't go through OpenChooser, because the pictures must be released after Cancel too, not only
// after OK.
void SStateGenerate::ChooseRace() {
  raceChooser_.Open(choices_.Get().race);
  OpenSubDialog(raceChooser_, [this](int answer) {
    raceChooser_.FreePictures();
    if (answer != kOkId) return;
    // The list in the closed dialog still has its selected row, so the race can be read here.
    const Race race = raceChooser_.GetRace();
    // Also replaces the face and may exchange Heal Magic and Undead Magic, which is why the whole
    // screen is shown again.
    choices_.SetRace(race, context_.content.races.GetName(race));
    ShowChoices();
  });
}

// A change of race changes the face, but not the position in the list.
void SStateGenerate::TurnFace(int direction) {
  faces_.Step(direction);
  // With no listed face to show, the present one is kept.
  if (faces_.Current().empty()) return;
  choices_.SetFaceName(faces_.Current());
  // The arrow back is enabled after any turn, and the arrow ahead only while a face remains there.
  // Of three faces, a turn from position 1 to 2 leaves the previous arrow on and switches the next
  // one off, as 2 + 1 is not below 3.
  faceArrows_.Update(direction > 0 || faces_.HasPrevious(), direction < 0 || faces_.HasNext());
  ShowChoices();
}

void SStateGenerate::ChooseClass() {
  classChooser_.Open();
  // A class overwrites all six skills, including those picked singly before it.
  OpenChooser(classChooser_, [this] { choices_.ApplyClass(classChooser_.GetClass()); });
}

void SStateGenerate::ChooseSkill(int slot) {
  // Opens at the skill that the slot holds now. Choosing one that another slot holds makes the two
  // slots swap, so ShowChoices has to redraw every slot and not just this one.
  skillChooser_.Open(choices_.Get().majorSkills[slot]);
  OpenChooser(skillChooser_,
              [this, slot] { choices_.SetPrimarySkill(slot, skillChooser_.GetSkill()); });
}

// Opens a chooser that the caller has already filled, and applies its result only on OK.
void SStateGenerate::OpenChooser(SDialog& chooser, const Action& onOk) {
  // `onOk` is copied into the handler. The callers pass a temporary, and a reference to it would
  // dangle by the time the chooser closes.
  OpenSubDialog(chooser, [this, onOk](int answer) {
    if (answer != kOkId) return;
    onOk();
    ShowChoices();
  });
}

// Brings the controls into line with the choices. Gender is left out, because its radio buttons
// already show it.
void SStateGenerate::ShowChoices() {
  const NewCharacter& character = choices_.Get();
  name_.SetText(character.name);
  raceName_.SetText(context_.content.races.GetName(character.race));
  portrait_.SetPicture(context_, character.faceName);
  for (int slot = 0; slot < kPrimarySkillCount; ++slot) {
    skills_[slot].SetCaption(context_.content.skills.GetShortName(character.majorSkills[slot]));
  }
  Invalidate();
}

// Starts the new game behind a loading dialog. The portrait gives up its picture first, the dialog
// is opened before the long work and closed before either way out, and a failure is reported in a
// message box.
StateCode SStateGenerate::StartGame() {
  context_.gameSound.StopMusicStream();
  // The portrait's picture goes when the worlds are loaded anew.
  portrait_.SetHandle(nullptr);
  loading_.Open();
  OpenSubDialog(loading_);
  // NewGame gets the choices as they stand, and the loading dialog along with them.
  const GameStart start = savedGames_.NewGame(choices_.Get(), loading_);
  CloseSubDialog();
  if (start.Ok()) return LeaveFor(StateCode::Game, NewGameParams{});
  // The answer leads to the main menu and not back to this screen, whose portrait and music are
  // already gone.
  ShowMessageBox(
      start.error, kAnswerOk, [this](int) { return LeaveFor(StateCode::MainMenu); },
      Opening::Unasked);
  // Stays only for as long as the message is open; its handler then changes the state.
  return StateCode::Stay;
}
