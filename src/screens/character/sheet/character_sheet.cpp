/*
 * Builds the player's page: a header with portrait, name and tab buttons, then the tab that
 * `parts_.view.tab` names. A click on a tab button only writes that field and runs `rebuild_`; the
 * page changes when the screen takes the new TabLayout and calls Build again. The name and face
 * dialogs end in the same rebuild, which reads the new name or face back from the player.
 */
#include "screens/character/sheet/character_sheet.h"

#include <iterator>
#include <string_view>
#include <utility>

#include "core/layouts/control_ids.h"
#include "data/content.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "game/widgets/face_ctrl.h"
#include "screens/character/sheet/sheet_styles.h"
#include "ui/skin/interface_pictures.h"
#include "ui/skin/skin.h"

namespace {

// These ids come from the main tab's set, yet the header is built whichever tab is on view, so the
// layouts of all five tabs have to know the controls by the same ids.
constexpr int kPortraitId = SheetMainControls::kPortrait;
constexpr int kRenameId = SheetMainControls::kRename;
constexpr int kChangeFaceId = SheetMainControls::kFace;
constexpr int kPortraitFrameId = SheetMainControls::kPortraitFrame;
constexpr int kNameId = SheetMainControls::kName;
constexpr int kHeaderEdgeId = SheetMainControls::kEdge[2];
constexpr int kTabsEdgeId = SheetMainControls::kEdge[4];

constexpr ButtonId kRenameButton{Pictures::kQuillButton.wide, Pictures::kQuillButton.small,
                                 Pictures::kQuillButton.small, Pictures::kQuillButton.tiny};
constexpr ButtonId kChangeFaceButton{Pictures::kBustButton.wide, Pictures::kBustButton.small,
                                     Pictures::kBustButton.small, Pictures::kBustButton.tiny};

struct Tab {
  int id;
  std::string_view caption;
  Layout layout;
};

// In the order of SheetTab.
constexpr Tab kTabs[] = {{SheetMainControls::kMain, "Main", Layout::SheetMain},
                         {SheetMainControls::kSkills, "Skills", Layout::SheetSkills},
                         {SheetMainControls::kAbilities, "Abilities", Layout::SheetAbilities},
                         {SheetMainControls::kDiseases, "Diseases", Layout::SheetDiseases},
                         {SheetMainControls::kEffects, "Active effects", Layout::SheetEffects}};

}  // namespace

// `skills_`, `traits_` and `effects_` are built from `parts_` by their default initialisers, so
// `parts_` has to stay declared ahead of them in the class.
CharacterSheet::CharacterSheet(const InventoryParts& parts, Action rebuild, Action onRaise)
    : parts_(parts),
      rebuild_(std::move(rebuild)),
      main_(parts, std::move(onRaise)),
      nameEdit_(parts.context.ui),
      faceSelect_(parts.context) {}

// The index is not checked: a new SheetTab value needs its entry at the same position in kTabs,
// and a case in Build.
Layout CharacterSheet::TabLayout() const {
  return kTabs[static_cast<size_t>(parts_.view.tab)].layout;
}

void CharacterSheet::Build() {
  AddHeader();
  AddTabs();
  switch (parts_.view.tab) {
    case SheetTab::Main: return main_.Build();
    case SheetTab::Skills: return skills_.Build();
    case SheetTab::Abilities: return traits_.BuildAbilities();
    case SheetTab::Diseases: return traits_.BuildDiseases();
    case SheetTab::Effects: return effects_.Build();
  }
}

// Each of the two tabs keeps its own list of raises, so both are told, whichever is on view.
void CharacterSheet::CommitRaises() {
  main_.CommitRaises();
  skills_.CommitRaises();
}

void CharacterSheet::AddHeader() {
  SDialog& screen = parts_.screen;
  const GameContext& context = parts_.context;
  screen.AddBox(kPortraitFrameId, kPortraitFrame, kLeftSide | kBottomSide);
  screen.Add<SFaceCtrl>(kPortraitId).SetFace(context, context.player.GetFaceName());
  screen.AddLabel(kNameId, context.player.GetName(), kBodyText.Centred().Middle());
  screen.AddButton(kRenameId, kRenameButton);
  screen.On(kRenameId, Click::Select, [this] { OpenNameEdit(); });
  screen.AddButton(kChangeFaceId, kChangeFaceButton);
  screen.On(kChangeFaceId, Click::Select, [this] { OpenFaceSelect(); });
}

void CharacterSheet::AddTabs() {
  SDialog& screen = parts_.screen;
  const auto showTab = [this](int tab) {
    parts_.view.tab = static_cast<SheetTab>(tab);
    return rebuild_();
  };
  tabs_.Begin(screen, showTab, Click::Confirm);
  // The index serves as the button's value in the group, and showTab casts it back to a SheetTab.
  for (int tab = 0; tab < std::ssize(kTabs); ++tab) {
    tabs_.Add(AddChoice(screen, kTabs[tab].id, kTabs[tab].caption), tab);
  }
  // Comes after the loop, since the button to select has to be in the group first.
  tabs_.Select(static_cast<int>(parts_.view.tab));
  screen.AddFrame(kHeaderEdgeId, kOuterFrame, kBottomSide);
  screen.AddFrame(kTabsEdgeId, kOuterFrame, screen.Ui().IsTinyScreen() ? kBottomSide : kLeftSide);
}

void CharacterSheet::OpenNameEdit() {
  nameEdit_.Open(parts_.context.player.GetName());
  // The callback reads the text out of `nameEdit_`, so the dialog has to be alive when the answer
  // comes. As a member it lasts as long as the sheet.
  parts_.screen.OpenSubDialog(nameEdit_, [this](int answer) {
    // Any answer but OK leaves the name as it was, though the page is still rebuilt.
    if (answer == kOkId) parts_.context.player.SetName(nameEdit_.GetText());
    return rebuild_();
  });
}

void CharacterSheet::OpenFaceSelect() {
  faceSelect_.Open();
  parts_.screen.OpenSubDialog(faceSelect_, [this](int answer) {
    if (answer == kOkId) parts_.context.player.SetFaceName(faceSelect_.GetFaceName());
    return rebuild_();
  });
}
