/*
 * Fills the column beside a conversation with buttons and passes each click to one of three
 * handlers. Begin has to run first, for it reads the column's rectangle from the layout and keeps
 * the last button's caption. Show then builds from the top down, services before topics, while the
 * goodbye button is placed on its own from the bottom. The controls live in one vector, so
 * clearing it empties the column.
 */
#include "screens/town/talk/topic_column.h"

#include <iterator>
#include <utility>

#include "core/layouts/control_ids.h"
#include "screens/town/talk/person_portrait.h"
#include "ui/dialog.h"

namespace {

constexpr int kColumnId = ConversationControls::kTopics;

struct Spacing {
  int margin;
  int servicePitch;
  // Both from the bottom of the column.
  int goodbye;
  int lineAboveGoodbye;
};

// In both sets the line stands 4 higher than the button it belongs to, which is the separator's
// height, so it ends just where the button begins.
constexpr Spacing kLargeSpacing{10, 22, 22, 26};
constexpr Spacing kSmallSpacing{1, 16, 16, 20};

constexpr int kSeparatorInset = 2;
constexpr int kSeparatorHeight = 4;
constexpr int kGapAtSeparator = 3;
constexpr Point kGoodbyeUnderPortrait{10, 2};

const Spacing& SpacingOf(const UiContext& ui) {
  return ui.IsSmallScreen() ? kSmallSpacing : kLargeSpacing;
}

}  // namespace

int ConversationMargin(const UiContext& ui) { return SpacingOf(ui).margin; }

TopicColumn::TopicColumn(SDialog& screen, Handlers handlers)
    : screen_(screen), handlers_(std::move(handlers)) {}

void TopicColumn::Begin(std::string_view goodbyeCaption) {
  Clear();
  area_ = screen_.LayoutRectOf(kColumnId).value_or(Rect{});
  // Only a view is kept and Show reads it later, so the caller's text has to outlive the column's
  // use.
  goodbyeCaption_ = goodbyeCaption;
}

void TopicColumn::Show(std::span<const ServiceOffer> services,
                       std::span<const SNpcTopicRef> topics) {
  Clear();
  int y = AddServices(services, std::ssize(topics));
  int id = kFirstTopicId;
  for (const SNpcTopicRef& topic : topics) {
    // The handler gets a copy, for it rebuilds the column.
    y += AddButton(id++, topic.talk->caption, LineAt(y), kDarkGrey,
                   [this, topic] { return handlers_.onTopic(topic); });
  }
  AddGoodbye();
}

// The column does not scroll, so the services stand two abreast where the topics need the room.
int TopicColumn::AddServices(std::span<const ServiceOffer> services, ptrdiff_t topicCount) {
  const int pitch = SpacingOf(screen_.Ui()).servicePitch;
  // Takes each topic to be one pitch high. In a column 300 high with a pitch of 22, 4 services and
  // 9 topics need 286 and stand in single file; one more topic makes 308 and pairs the services.
  const int abreast = (std::ssize(services) + topicCount) * pitch > area_.height ? 2 : 1;
  int bottom = area_.y;
  for (int i = 0; i < std::ssize(services); ++i) {
    // With two abreast, service 3 lands in row 1, right half: 3 / 2 = 1 and 3 % 2 = 1.
    Rect place = LineAt(area_.y + i / abreast * pitch);
    place.width /= abreast;
    place.x += i % abreast * place.width;
    AddButton(kFirstServiceId + i, services[i].caption, place, kMidGrey,
              [this, service = services[i].service] { return handlers_.onService(service); });
    bottom = place.y + pitch;
  }
  // Without services the topics start at the very top. A small screen goes without the line to
  // save its height.
  if (services.empty() || screen_.Ui().IsSmallScreen()) return bottom;
  AddSeparator(bottom - kGapAtSeparator);
  return bottom + kGapAtSeparator;
}

void TopicColumn::Disable() {
  for (const auto& ctrl : ctrls_) ctrl->Disable();
}

// A control takes itself off the screen as it goes.
void TopicColumn::Clear() { ctrls_.clear(); }

Rect TopicColumn::LineAt(int y) const {
  const int margin = ConversationMargin(screen_.Ui());
  return {area_.x + margin, y, area_.width - margin, 0};
}

int TopicColumn::AddButton(int id, std::string_view caption, const Rect& place, Colour shade,
                           Action action) {
  auto button = std::make_unique<STopicButtonCtrl>();
  screen_.PlaceAt(*button, id, place)
      .Setup(caption, kBodyText.In(kWhite).On(shade), kYellow,
             id == kGoodbyeId ? Key::Back : Key::None);
  screen_.On(id, Click::None, std::move(action));
  // The height is read back from the button after Setup, because the rectangles passed in have a
  // height of 0.
  return ctrls_.emplace_back(std::move(button))->GetRect().height;
}

void TopicColumn::AddSeparator(int y) {
  auto line = std::make_unique<SBorderCtrl>();
  const Rect place{area_.x + kSeparatorInset, y, area_.width - 2 * kSeparatorInset,
                   kSeparatorHeight};
  screen_.PlaceAt(*line, kNoCommand, place).SetStyle(kSeparatorFrame, kBottomSide);
  // Kept among the buttons so that Clear removes it with them.
  ctrls_.push_back(std::move(line));
}

void TopicColumn::AddGoodbye() {
  const Spacing& spacing = SpacingOf(screen_.Ui());
  Rect place = LineAt(area_.Bottom() - spacing.goodbye);
  if (screen_.Ui().IsTinyScreen()) {
    const Rect portrait = screen_.LayoutRectOf(kPortraitBoxId).value_or(Rect{});
    const int indent = spacing.margin + kGoodbyeUnderPortrait.x;
    place = {portrait.x + indent, portrait.Bottom() + kGoodbyeUnderPortrait.y,
             portrait.width - indent, 0};
  } else {
    AddSeparator(area_.Bottom() - spacing.lineAboveGoodbye);
  }
  // The handler is copied, not moved, as the next Show needs it again.
  AddButton(kGoodbyeId, goodbyeCaption_, place, kMidGrey, handlers_.onGoodbye);
}
