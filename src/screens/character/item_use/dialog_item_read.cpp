/*
 * Shows the text of a readable item on a page that suits its kind. MediumFor sorts the item type
 * into one of three Medium records, and Open takes the layout, the panel, the colours and the
 * sounds from that record, so the steps of building are the same for each. Another kind of page
 * needs a record and a case in MediumFor, while Open can stay as it is.
 */
#include "screens/character/item_use/dialog_item_read.h"

#include <string_view>

#include "core/layouts/control_ids.h"
#include "core/sound/sound_table.h"
#include "data/items/item_type.h"
#include "ui/skin/interface_pictures.h"

namespace {

constexpr int kTextId = BookControls::kText;
constexpr int kPageId = BookControls::kPage;
constexpr int kPreviousPageId = BookControls::kPrevious;
constexpr int kNextPageId = BookControls::kNext;

constexpr ButtonId kCloseButton{Pictures::kPutAwayButton};
constexpr PanelId kSpellbookPage{Pictures::kSpellbookPagePanel};
constexpr Colour kInk{0x151C34};

// What the text is written on.
struct Medium {
  Layout layout;
  PanelId page;
  Colour titleColour;
  Colour pageColour;
  bool hasTitle;
  std::string_view openSound;
  std::string_view closeSound;
};

constexpr Medium kBook{.layout = Layout::Book,
                       .page = kBookPanel,
                       .titleColour = Colour{0xA0DCFA},
                       .pageColour = Colour{0x5A8A87},
                       .hasTitle = true,
                       .openSound = "bsnd_bookopen",
                       .closeSound = "bsnd_bookclose"};
// A book's page in the spellbook's own leather.
constexpr Medium kSpellbook{.layout = Layout::Book,
                            .page = kSpellbookPage,
                            .titleColour = kBook.titleColour,
                            .pageColour = kBook.pageColour,
                            .hasTitle = true,
                            .openSound = kBook.openSound,
                            .closeSound = kBook.closeSound};
// With hasTitle false, Open passes an empty title, so the title colour has nothing to show on. One
// sound serves for both opening and closing.
constexpr Medium kSheet{.layout = Layout::Letter,
                        .page = kPaperPanel,
                        .titleColour = kInk,
                        .pageColour = kPaperColour,
                        .hasTitle = false,
                        .openSound = "bsnd_letteropenclose",
                        .closeSound = "bsnd_letteropenclose"};

// Anything else that is read, as well as a book, goes on a book's page.
const Medium& MediumFor(const SItemType& type) {
  // The answer refers to constants that last as long as the program, so the caller may keep the
  // reference.
  if (type.Is(BookType::Letter) || type.Is(BookType::Map)) return kSheet;
  return type.Is(MagicType::Spellbook) ? kSpellbook : kBook;
}

}  // namespace

void SDialogItemRead::Open(const SItemType& type) {
  const Medium& medium = MediumFor(type);
  // Serves as both the margin and the top offset of the text.
  const int margin = Ui().IsSmallScreen() ? 1 : 2;
  Ui().sounds.PlaySound(medium.openSound);

  BeginFramedLayout(medium.layout, Placement::TopLeft);
  AddPanel(kPageId, medium.page, Transparency::SeeThrough);
  // The text does not fill its area, which would cover the panel placed there just before.
  Place(text_, kTextId)
      .Setup({.titleColour = medium.titleColour,
              .bodyColour = kInk,
              .background = medium.pageColour,
              .fills = false,
              .margin = margin,
              .topOffset = margin});
  // Click::None leaves the turning of the page as the only sound. Key::Forward goes to the
  // previous page and Key::Back to the next, and a text of one page shows no arrows.
  text_.PlaceArrows(kPreviousPageId, kNextPageId,
                    {.previous = kUpButton,
                     .next = kDownButton,
                     .click = Click::None,
                     .sound = "bsnd_bookpage",
                     .previousKey = Key::Forward,
                     .nextKey = Key::Back,
                     .hiddenOnSinglePage = true});
  AddButton(kOkId, kCloseButton, Key::Use);
  // The closing sound takes the place of the click. It is captured by value, so the handler does
  // not depend on the local `medium`, which is gone when the button is pressed.
  On(kOkId, Click::None, [this, sound = medium.closeSound] {
    Ui().sounds.PlaySound(sound);
    return Answer(kOkId);
  });
  text_.SetText(medium.hasTitle ? type.displayName : "", type.readText);
}
