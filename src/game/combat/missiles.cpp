#include "game/combat/missiles.h"

#include <string>

#include "core/resources/resource_dir.h"
#include "data/items/item_pictures.h"
#include "data/player/player.h"
#include "game/actors/monster_handle.h"
#include "game/combat/action_context.h"
#include "game/combat/action_list.h"
#include "game/combat/flight.h"
#include "game/combat/hands.h"
#include "game/combat/line_of_fire.h"
#include "game/combat/weapon_hits.h"
#include "game/time/weather.h"
#include "world/monsters/monster_attack.h"

namespace {

// A missile in flight. It stays for one step where it has hit, and then does its harm.
class Missile : public SGameAction {
 public:
  Missile(ActionContext& game, Flight flight, HandLook look, int frame)
      : SGameAction(game), flight_(flight), look_(look), frame_(frame) {}

  bool Step() override {
    if (!timer_.TakeStep(Now())) return false;
    flight_.Spot().Hide(game_.grid);
    if (hit_) {
      Land(flight_.Spot().at);
      return true;
    }
    const Flight::Progress progress = flight_.Advance();
    if (progress == Flight::Progress::Over) return true;
    if (progress == Flight::Progress::MidSquare) hit_ = PassMidSquare();
    if (!hit_ || !IsAtPlayer())
      flight_.Spot().Show(game_.grid, look_.GetFrame(frame_), look_.palette);
    return false;
  }

 protected:
  // True when it hits there.
  virtual bool PassMidSquare() {
    return FindHitTarget(game_.window, flight_.Spot().at, flight_.Direction()).has_value();
  }
  virtual void Land(Point at) = 0;

  bool IsAtPlayer() const { return flight_.Spot().at == game_.position.square; }

  Flight flight_;
  HandLook look_;

 private:
  int frame_;
  bool hit_ = false;
  StepTimer timer_;
};

class PlayerMissile final : public Missile {
 public:
  PlayerMissile(ActionContext& game, Flight flight, int frame, const SItem& ammunition)
      : Missile(game, flight, game.hands.LookOf(*ammunition.type), frame),
        ammunition_(&ammunition) {}

  // The last of a bundle is kept until now, for its damage and its enchantment.
  bool Step() override {
    const bool over = Missile::Step();
    if (over && IsStillCarried(ammunition_)) game_.player.RemoveItemIfSpent(*ammunition_);
    return over;
  }

 private:
  // It starts from the right hand, and closes in on the line of sight.
  bool PassMidSquare() override {
    constexpr int kDriftPerSquare = 1000;
    flight_.DriftLeft(kDriftPerSquare);
    return Missile::PassMidSquare();
  }

  void Land(Point at) override {
    game_.hits.HitSquareAt(
        at, {.weapon = look_.picture, .reductionPercent = GetMissilePenalty(game_.weather)});
  }

  const SItem* ammunition_;
};

class MonsterMissile final : public Missile {
 public:
  MonsterMissile(ActionContext& game, Flight flight, HandLook look, MonsterHandle shooter)
      : Missile(game, flight, look, 0), shooter_(shooter) {}

 private:
  bool PassMidSquare() override { return IsAtPlayer() || Missile::PassMidSquare(); }

  void Land(Point at) override {
    SMonster* monster = shooter_.Find();
    if (monster == nullptr) return;
    const MonsterInPlay shooter{game_.world, shooter_.Map(), *monster};
    if (IsAtPlayer()) {
      MonsterAttack(shooter).HitPlayerWithMissile(OppositeDirection(flight_.Direction()));
    } else {
      game_.hits.MissileHitsMonster(shooter, at);
    }
  }

  MonsterHandle shooter_;
};

}  // namespace

void QueuePlayerMissile(ActionContext& game, SItem& ammunition) {
  const bool thrown = ammunition.type->Is(WeaponType::Throwing);
  // An arrow's first picture is the one on the bow.
  const int frame = thrown ? 0 : 1;
  const int aside = thrown ? 32'767 : 20'384;
  const int direction = game.position.Direction();
  const Flight flight(AirSpot{game.position.square}.Shifted(RightOf(direction), aside), direction);
  SPlayer::UseItemCharge(ammunition);
  game.actions.Start<PlayerMissile>(flight, frame, ammunition);
}

void QueueMonsterMissile(ActionContext& game, SMap& map, const SMonster& shooter, Point from,
                         int direction, const SItemType& missile, std::string_view paletteName) {
  HandLook look = game.hands.LookOf(missile);
  // A missile that comes from the side may have a picture for that.
  if (const int side = SideOfShooter(game.nearby, shooter, from);
      side != 0 && look.picture != nullptr) {
    const std::string name = look.picture->name.GetText() + (side > 0 ? "left" : "right");
    if (const HandLook angled = game.hands.LookNamed(name); !angled.IsMissing()) look = angled;
  }
  look.palette = game.resources.FindPaletteIndex(paletteName);
  game.actions.Start<MonsterMissile>(FlightFromMonster(game.nearby, shooter, from, direction), look,
                                     MonsterHandle(map, shooter));
}
