/*
 * Lets the player brew from the pack, one attempt after another, until Cancel. The slots hold the
 * chosen ingredients; stepping one of them calls BuildPotionList, which matches recipes into
 * mixes_ and fills the list row for row, and the selected row in turn decides which slots are
 * marked. An attempt goes through TryBrewing, after which the slots are refilled from the changed
 * pack and the list is rebuilt from the slots. The slots point at items in the pack, so they must
 * be refilled after each attempt and are emptied on closing.
 */
#include "screens/character/item_use/dialog_alchemy.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "core/layouts/control_ids.h"
#include "core/sound/sound_table.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "data/player/player.h"
#include "game/game_context.h"
#include "screens/character/item_use/brewing.h"

namespace {

constexpr int kPotionListId = AlchemyControls::kList;
constexpr int kHeadingId = AlchemyControls::kTitle;
constexpr ItemStepper::Ids kMortarIds{.picture = AlchemyControls::kPicture[0],
                                      .text = AlchemyControls::kText[0],
                                      .previous = AlchemyControls::kPrevious[0],
                                      .next = AlchemyControls::kNext[0]};
// Entry 0 of each control array belongs to the mortar, so ingredient slot 0 uses entry 1 and slot
// 2 uses entry 3. The order is that of slots_.
constexpr std::array<ItemStepper::Ids, kRecipeSlotCount> kSlotIds{
    {{AlchemyControls::kPicture[1], AlchemyControls::kText[1], AlchemyControls::kPrevious[1],
      AlchemyControls::kNext[1]},
     {AlchemyControls::kPicture[2], AlchemyControls::kText[2], AlchemyControls::kPrevious[2],
      AlchemyControls::kNext[2]},
     {AlchemyControls::kPicture[3], AlchemyControls::kText[3], AlchemyControls::kPrevious[3],
      AlchemyControls::kNext[3]}}};
constexpr int kMortarPromptId = AlchemyControls::kPrompt[0];
constexpr int kIngredientPromptId = AlchemyControls::kPrompt[1];
constexpr int kPotionPromptId = AlchemyControls::kPrompt[2];
constexpr int kPotionBoxId = AlchemyControls::kPotionBox;
constexpr int kIngredientBoxId = AlchemyControls::kIngredientBox;
constexpr int kMortarBoxId = AlchemyControls::kMortarBox;
constexpr int kPageUpId = AlchemyControls::kUp;
constexpr int kPageDownId = AlchemyControls::kDown;

constexpr TextStyle kPromptText = kBodyText.In(kWhite).Centred();
constexpr STitleTextCtrl::Style kIngredientText{.titleFont = FontSlot::Normal,
                                                .margin = 0,
                                                .topOffset = 0,
                                                .titleGap = false,
                                                .singleLineTitle = true};

// The first item of each type.
std::vector<SItem*> CollectIngredients(SItemContainer& pack) {
  std::vector<SItem*> ingredients;
  for (SItem& item : pack) {
    // FindByType decides which item stands for its type. ShowIngredients looks up a chosen type
    // the same way, so the item it gets is one from this list.
    if (item.type->Is(ItemCategory::Ingredient) && pack.FindByType(item.type) == &item) {
      ingredients.push_back(&item);
    }
  }
  return ingredients;
}

}  // namespace

SDialogAlchemy::SDialogAlchemy(GameContext& context)
    : SDialog(context.ui),
      context_(context),
      mortars_(context),
      slots_{ItemStepper(context), ItemStepper(context), ItemStepper(context)} {}

void SDialogAlchemy::Open(const SItem& mortar, Action onPackChanged) {
  onPackChanged_ = std::move(onPackChanged);
  // Attempts train the skill, but the mixes and the odds go by this value until the next opening.
  skill_ = context_.player.GetSkill(Skill::Alchemy);

  BeginFramedLayout(Layout::Alchemy, Placement::TopLeft);
  AddLabel(kHeadingId, "Alchemy", kTitleText.Centred());
  AddMortarStep(*mortar.type);
  AddIngredientStep();
  AddPotionStep();
  AddButton(kOkId, kOkButton);
  AddButton(kCancelId, kCancelButton);
  On(kOkId, Click::None, [this] { ConfirmPotion(); });
  On(kCancelId, Click::Confirm, [this] { return Close(); });

  // The slots start empty and are set before the list, which is matched from what they hold.
  ShowIngredients({});
  BuildPotionList();
}

// The choice of mortar makes no difference to the brew.
void SDialogAlchemy::AddMortarStep(const SItemType& shown) {
  AddFrame(kMortarBoxId);
  AddLabel(kMortarPromptId, "1. Select the mortar/pestle", kPromptText);
  mortars_.Place(*this, kMortarIds);

  SItemContainer& pack = context_.player.GetInventory();
  // Each mortar gets a place of its own, even when several are of one type. The one shown first is
  // found by type, so it need not be the very item that the dialog was opened with.
  std::vector<SItem*> mortars;
  for (SItem& item : pack) {
    if (item.type->Is(ItemCategory::Alchemy)) mortars.push_back(&item);
  }
  mortars_.SetItems(std::move(mortars), pack.FindByType(&shown));
}

void SDialogAlchemy::AddIngredientStep() {
  AddFrame(kIngredientBoxId);
  AddLabel(kIngredientPromptId,
           Ui().IsSmallScreen() ? "2. Select the ingredients" : "2. Select the alchemy ingredients",
           kPromptText);
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    // A step to another ingredient rebuilds the list at once and names no recipe to select again.
    slots_[slot].Place(*this, kSlotIds[slot], [this] { BuildPotionList(); },
                       {.caption = [this](const SItem& item) { return DescribeIngredient(item); },
                        .canBeEmpty = true,
                        .textStyle = kIngredientText});
  }
}

void SDialogAlchemy::AddPotionStep() {
  AddFrame(kPotionBoxId);
  AddLabel(kPotionPromptId,
           Ui().IsSmallScreen() ? "3. Select the potion" : "3. Select the potion to be created",
           kPromptText);
  Place(potions_, kPotionListId).Setup(kBodyText.On(kBlack)).SetNoFrame();
  potions_.PlaceArrows(kPageUpId, kPageDownId).OnSelect([this] { MarkUsedIngredients(); });
}

ItemStepper::Caption SDialogAlchemy::DescribeIngredient(const SItem& ingredient) const {
  const SItemType& type = *ingredient.type;
  const SPlayer& player = context_.player;
  std::string effects;
  // An ingredient without effects gets an empty text. The count covers the whole pack, because a
  // slot offers just one item for each type.
  if (type.effects) {
    effects = type.effects->Describe(context_.content, DescriptionMode::Ingredient,
                                     player.GetSkill(Skill::Alchemy), /*joinWithComma=*/true);
  }
  // Keeps the caption short: two unknown effects become two question marks with the separator
  // between them.
  ReplaceAllText(effects, "Unknown effect", "?");
  return {effects, player.GetInventory().CountType(&type)};
}

// Answers types rather than items, so the choice outlives the items that an attempt uses up. An
// empty slot gives null in its own place, which keeps entry and slot numbers equal.
Ingredients SDialogAlchemy::ChosenIngredients() const {
  Ingredients chosen{};
  std::ranges::transform(slots_, chosen.begin(), [](const ItemStepper& slot) {
    return slot.Current() ? slot.Current()->type : nullptr;
  });
  return chosen;
}

// The row number is the index into mixes_, which holds because BuildPotionList fills both in the
// same order. The pointer goes stale as soon as mixes_ is assigned again.
const SPotionMix* SDialogAlchemy::SelectedMix() const {
  return potions_.SelectedRow() ? &mixes_[static_cast<size_t>(potions_.Selection())] : nullptr;
}

void SDialogAlchemy::ShowIngredients(const Ingredients& chosen) {
  SItemContainer& pack = context_.player.GetInventory();
  const std::vector<SItem*> ingredients = CollectIngredients(pack);
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    slots_[slot].SetItems(ingredients, pack.FindByType(chosen[slot]));
  }
}

void SDialogAlchemy::BuildPotionList(const SPotionRecipe* selected) {
  mixes_ = FindMixes(context_.content, skill_, ChosenIngredients());
  potions_.Clear();
  for (const SPotionMix& mix : mixes_) potions_.AddRow({.text = mix.shownName});
  potions_.Refresh();
  // Finds the former recipe by its address, since its row may have moved. If the ingredients no
  // longer allow it, nothing is selected again here.
  const auto kept = std::ranges::find(mixes_, selected, &SPotionMix::recipe);
  if (kept != mixes_.end()) potions_.SetSelection(static_cast<int>(kept - mixes_.begin()));
  // The slots may hold other ingredients now, so the marks are worked out anew even for the same
  // potion.
  MarkUsedIngredients();
}

// The marks would give away what a potion beyond the player's skill is made of.
void SDialogAlchemy::MarkUsedIngredients() {
  // Starts as all false, so the old marks are cleared when nothing is selected or the potion is
  // beyond the skill.
  std::array<bool, kRecipeSlotCount> used{};
  if (const SPotionMix* mix = SelectedMix(); mix && !IsBeyondSkill(*mix, skill_)) {
    used = FindUsedSlots(*mix, ChosenIngredients());
  }
  for (size_t slot = 0; slot < slots_.size(); ++slot) slots_[slot].Picture().SetMark(used[slot]);
}

void SDialogAlchemy::ConfirmPotion() {
  const SPotionMix* mix = SelectedMix();
  if (!mix) return;
  // A known potion whose difficulty equals the skill is brewed without a question; one point more,
  // or an unknown potion, asks first.
  if (!IsBeyondSkill(*mix, skill_)) return CreatePotion();
  PlayClick(Click::Confirm);
  AskYesNo("Your alchemy skill seems too low to create this potion. Do you want to try it anyway?",
           [this] { CreatePotion(); });
}

// Reached only through ConfirmPotion, which has made sure that a row is selected, so the mix is
// not tested for null again.
void SDialogAlchemy::CreatePotion() {
  // Copies, because the items in the slots are about to be used up and the list to be rebuilt.
  const SPotionMix mix = *SelectedMix();
  const Ingredients chosen = ChosenIngredients();
  const SItemType* potion =
      TryBrewing(context_.player, mix, skill_, context_.content, context_.random);
  // Until this runs the slots may point at destroyed items, and BuildPotionList reads them, so the
  // order of these two matters. When the last of an ingredient is gone, its slot ends up empty and
  // the list is matched without it.
  ShowIngredients(chosen);
  BuildPotionList(mix.recipe);
  onPackChanged_();

  context_.sounds.PlaySound(potion ? "bsnd_fillpotion" : "bsnd_alchemyfailed");
  ShowMessageBox(
      potion ? FormatText("You have successfully created a potion of %s.", potion->displayName)
             : "You have failed to create the potion.");
}

// The items and the recipes may be gone by the next opening.
StateCode SDialogAlchemy::Close() {
  mortars_.SetItems({}, ItemStepper::kNoPosition);
  for (ItemStepper& slot : slots_) slot.SetItems({}, ItemStepper::kNoPosition);
  // Reads the slots, so it follows their emptying; mixes_ then no longer reflects the former
  // choice.
  BuildPotionList();
  return Answer(kCancelId);
}
