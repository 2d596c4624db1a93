#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/ctrl.h"
#include "ui/skin/text_styles.h"

// A title above a body text that is cut into pages; the title shows on the first page only.
class STitleTextCtrl : public SCtrl {
 public:
  // The defaults are those of the black description boxes.
  struct Style {
    FontSlot titleFont = FontSlot::Large;
    Colour titleColour = kWhite;
    FontSlot bodyFont = FontSlot::Normal;
    Colour bodyColour = kLightGrey;
    Colour background = kBlack;  // tints the edges of the glyphs even without `fills`
    bool fills = true;
    int margin = 2;
    int topOffset = 2;
    Colour secondTitleColour{0xFF6464};
    Colour thirdTitleColour = kBrass;
    bool titleGap = true;          // gives a title of one line some room below
    bool singleLineTitle = false;  // shows only the title's first line
  };

  enum class TitleColour { First, Second, Third };

  // Empties the control.
  STitleTextCtrl& Setup(const Style& style);
  // Shows the first page.
  void SetText(std::string_view title, std::string_view body,
               TitleColour colour = TitleColour::First);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  int Page() const { return page_; }
  // Stays within the pages.
  void SetPage(int page);

  void Draw() override;
  std::string ShownText() const override;

 protected:
  // Called when the page or the number of pages may have changed.
  virtual void OnPagingChanged() {}

 private:
  int TextWidth() const { return GetRect().width - 2 * style_.margin; }
  int TitleHeight();
  void CutIntoPages(std::string_view body);
  Rect TextBox(int topOffset) const;

  Style style_;
  std::string title_;
  Colour titleColour_;
  int bodyOffset_ = 0;  // on the first page, from the control's top
  std::vector<std::string> pages_;
  int page_ = 0;
};
