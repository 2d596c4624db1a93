#pragma once

#include <optional>

#include "screens/town/duel/card_pictures.h"
#include "screens/town/duel/duel.h"
#include "ui/ctrl.h"

// The duel's controls. Each answers a touch with its id.

// A card of a hand. It leaves its home when it flies, or is raised to show that it is picked.
class SCardCtrl : public SCtrl {
 public:
  SCardCtrl() : SCtrl(kPenEvents) {}

  // Takes the present place as its home, and shows no card.
  void Setup(int lift);
  Point Home() const { return home_; }
  void SetCard(const CardFace& face);
  void SetRaised(bool raised);

  int HandlePen(const PenEvent& pen) override { return AnswerTouch(pen, GetRect()); }
  void Draw() override;

 private:
  CardFace face_;
  Point home_;
  int lift_ = 0;
};

// The slot of a lasting card: its bare picture, at times with a mark over it.
class SCardSignCtrl : public SCtrl {
 public:
  SCardSignCtrl() : SCtrl(kPenEvents) {}

  void Setup(const SResource* empty, const SResource* struckMark, const SResource* actedMark);
  void SetPicture(const SResource* picture);
  void SetMark(std::optional<SlotMark> mark);

  int HandlePen(const PenEvent& pen) override { return AnswerTouch(pen, GetRect()); }
  void Draw() override;

 private:
  const SResource* picture_ = nullptr;
  const SResource* empty_ = nullptr;
  const SResource* struckMark_ = nullptr;
  const SResource* actedMark_ = nullptr;
  std::optional<SlotMark> mark_;
};

// A pile of cards, which grows up and to the left with their number.
class SDeckCtrl : public SCtrl {
 public:
  SDeckCtrl() : SCtrl(kPenEvents) {}

  // `empty` shows until the pile has a top card.
  void Setup(const SResource* empty);
  void Set(const CardFace& top, int count = 1);

  int HandlePen(const PenEvent& pen) override { return AnswerTouch(pen, GetRect()); }
  void Draw() override;

 private:
  CardFace top_;
  const SResource* empty_ = nullptr;
  int count_ = 0;
};
