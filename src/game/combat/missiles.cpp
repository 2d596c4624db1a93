/*
 * Builds the missiles of the player and of monsters and carries them through to their harm.
 * Missiles picks the picture and the flight and starts an action; from then on each step moves the
 * flight on, asks in mid-square whether something is hit, and on the step after a hit lands and
 * ends. The two kinds of missile differ in what counts as a hit and in who is harmed. A player's
 * charge is used up at the start, but the item itself is dealt with only when the flight is over.
 */
#include "game/combat/missiles.h"

#include <string>

#include "core/resources/resource_dir.h"
#include "data/items/item_pictures.h"
#include "data/player/player.h"
#include "game/actors/monster_handle.h"
#include "game/combat/action_list.h"
#include "game/combat/flight.h"
#include "game/combat/hands.h"
#include "game/combat/line_of_fire.h"
#include "game/combat/weapon_hits.h"
#include "game/game_context.h"
#include "game/time/weather.h"
#include "world/monsters/monster_attack.h"

namespace {

// A missile in flight. It stays for one step where it has hit, and then does its harm.
class Missile : public SGameAction {
 public:
  Missile(const ActionStage& stage, SViewGrid& grid, const SquareWindow& window, Flight flight,
          HandLook look, int frame)
      : SGameAction(stage),
        grid_(grid),
        window_(window),
        flight_(flight),
        look_(look),
        frame_(frame) {}

  bool Step() override {
    if (!timer_.TakeStep(Now())) return false;
    // Hidden before the flight advances, because the spot is read from the flight and the old
    // place could no longer be found afterwards.
    flight_.Spot().Hide(grid_);
    // The flight has not advanced since the hit was found, so the spot is still the square that
    // was struck.
    if (hit_) {
      Land(flight_.Spot().at);
      return true;
    }
    const Flight::Progress progress = flight_.Advance();
    // A flight that ends without a hit never calls Land, so it harms nothing.
    if (progress == Flight::Progress::Over) return true;
    if (progress == Flight::Progress::MidSquare) hit_ = PassMidSquare();
    // Only a hit on the player's own square is left undrawn; Land still follows on the next step.
    if (!hit_ || !IsAtPlayer()) flight_.Spot().Show(grid_, look_.GetFrame(frame_), look_.palette);
    return false;
  }

 protected:
  // True when it hits there.
  virtual bool PassMidSquare() {
    return FindHitTarget(window_, flight_.Spot().at, flight_.Direction()).has_value();
  }
  virtual void Land(Point at) = 0;

  bool IsAtPlayer() const { return flight_.Spot().at == stage_.position.square; }

  SViewGrid& grid_;
  const SquareWindow& window_;
  Flight flight_;
  HandLook look_;

 private:
  int frame_;
  bool hit_ = false;
  StepTimer timer_;
};

class PlayerMissile final : public Missile {
 public:
  PlayerMissile(const ActionStage& stage, SViewGrid& grid, const SquareWindow& window,
                WeaponHits& hits, const Weather& weather, Flight flight, HandLook look, int frame,
                const SItem& ammunition)
      : Missile(stage, grid, window, flight, look, frame),
        hits_(hits),
        weather_(weather),
        ammunition_(&ammunition) {}

  // The last of a bundle is kept until now, for its damage and its enchantment.
  bool Step() override {
    const bool over = Missile::Step();
    // The item may have left the player during the flight, so IsStillCarried is asked before the
    // pointer is dereferenced. This comes after Missile::Step, so that Land on the final step
    // still finds the item in place.
    if (over && IsStillCarried(ammunition_)) stage_.services.player.RemoveItemIfSpent(*ammunition_);
    return over;
  }

 private:
  // It starts from the right hand, and closes in on the line of sight.
  bool PassMidSquare() override {
    constexpr int kDriftPerSquare = 1000;
    // The drift is applied once for each square crossed, before the hit test.
    flight_.DriftLeft(kDriftPerSquare);
    return Missile::PassMidSquare();
  }

  void Land(Point at) override {
    // The weather's penalty is taken at landing, not at launch. The picture passed as the weapon
    // is null when the worlds lack it.
    hits_.HitSquareAt(at,
                      {.weapon = look_.picture, .reductionPercent = GetMissilePenalty(weather_)});
  }

  WeaponHits& hits_;
  const Weather& weather_;
  const SItem* ammunition_;
};

class MonsterMissile final : public Missile {
 public:
  MonsterMissile(const ActionStage& stage, SViewGrid& grid, const SquareWindow& window,
                 WorldContext& world, WeaponHits& hits, Flight flight, HandLook look,
                 MonsterHandle shooter)
      : Missile(stage, grid, window, flight, look, 0),
        world_(world),
        hits_(hits),
        shooter_(shooter) {}

 private:
  // The player's square counts as a hit whatever else stands there, so FindHitTarget is asked only
  // about other squares.
  bool PassMidSquare() override { return IsAtPlayer() || Missile::PassMidSquare(); }

  void Land(Point at) override {
    // The shooter is looked up again at landing; if it can no longer be found, the missile ends
    // without harm.
    SMonster* monster = shooter_.Find();
    if (monster == nullptr) return;
    const MonsterInPlay shooter{world_, shooter_.Map(), *monster};
    if (IsAtPlayer()) {
      // The player is struck on the side from which the missile came, so the direction of travel
      // is turned round: one flying north hits from the south.
      MonsterAttack(shooter).HitPlayerWithMissile(OppositeDirection(flight_.Direction()));
    } else {
      hits_.MissileHitsMonster(shooter, at);
    }
  }

  WorldContext& world_;
  WeaponHits& hits_;
  MonsterHandle shooter_;
};

}  // namespace

void Missiles::QueuePlayerMissile(SItem& ammunition) {
  const bool thrown = ammunition.type->Is(WeaponType::Throwing);
  // An arrow's first picture is the one on the bow.
  const int frame = thrown ? 0 : 1;
  const int aside = thrown ? 32'767 : 20'384;
  const int direction = position_.Direction();
  const Flight flight(AirSpot{position_.square}.Shifted(RightOf(direction), aside), direction);
  // Only the charge goes now. The item must outlast this call, because the action keeps its
  // address until the flight is over.
  SPlayer::UseItemCharge(ammunition);
  actions_.Start<PlayerMissile>(grid_, window_, hits_, weather_, flight,
                                hands_.LookOf(*ammunition.type), frame, ammunition);
}

void Missiles::QueueMonsterMissile(SMap& map, const SMonster& shooter, Point from, int direction,
                                   const SItemType& missile, std::string_view paletteName) {
  HandLook look = hands_.LookOf(missile);
  // A missile that comes from the side may have a picture for that.
  if (const int side = SideOfShooter(nearby_, shooter, from);
      side != 0 && look.picture != nullptr) {
    // For a picture named "arrow" and a side above 0, the name tried is "arrowleft"; below 0 it is
    // "arrowright". If that picture is missing, the straight one stays.
    const std::string name = look.picture->name.GetText() + (side > 0 ? "left" : "right");
    if (const HandLook angled = hands_.LookNamed(name); !angled.IsMissing()) look = angled;
  }
  // Set after the picture is settled, since taking the angled look replaces the palette as well.
  look.palette = context_.resources.FindPaletteIndex(paletteName);
  actions_.Start<MonsterMissile>(grid_, window_, world_, hits_,
                                 FlightFromMonster(nearby_, shooter, from, direction), look,
                                 MonsterHandle(map, shooter));
}
