// The player's hit points, mana, experience and money.

#include <algorithm>
#include <cstdlib>

#include "core/text/number_text.h"
#include "data/content.h"
#include "data/player/player.h"

namespace {

constexpr int kHpPerEndurance = 4;
constexpr int kManaPerIntelligence = 5;
constexpr int kBargainingDivisor = 14;

// Names the raised skills as a list in prose: three give "A, B and C", two give "A and B". With
// none raised, the sentence about skills is left out.
std::string DescribeNewLevel(int level, std::span<const Skill> raised, const SSkillTable& skills) {
  std::string names;
  for (size_t i = 0; i < raised.size(); ++i) {
    if (i > 0) names += i + 1 == raised.size() ? " and " : ", ";
    names += skills.GetName(raised[i]);
  }
  std::string text = FormatText("You have reached level %u.\r--------------", level);
  if (raised.size() == 1) text += FormatText("\rYour %s skill has been increased.", names);
  if (raised.size() > 1) text += FormatText("\rYour %s skills have been increased.", names);
  return text +
         "\rYou can spend the available points on your attributes and skills, check your status "
         "screen.";
}

}  // namespace

// Endurance 10 gives 40 before effects. An undead race draws its bonus from FortifyUnholy instead
// of FortifyHp, never from both.
Stat SPlayer::GetMaxHpEx() const {
  return WithEffects(
      GetAttribute(Attribute::Endurance) * kHpPerEndurance,
      IsUndeadRace() ? PlayerEffectKind::FortifyUnholy : PlayerEffectKind::FortifyHp);
}

void SPlayer::SetHp(int value, Report report) {
  // Set ignores the maximum but cuts the value to 0..65535, so the message below reads it back
  // through GetHp instead of repeating the argument.
  state_.hp.Set(value);
  links_.Say(report, "Your hp is %ld.", GetHp());
  ShowHpGauge();
}

void SPlayer::ChangeHp(int delta, Report report, Overflow overflow) {
  // This is the change that took place, which may be smaller than delta: 5 hp hit for 20 falls to
  // 0 and is reported as 5 lost.
  const int change = state_.hp.Change(delta, GetMaxHp(), overflow);
  links_.Say(report, "Your hp has been %s by %ld.", ChangeWord(change), std::abs(change));
  ShowHpGauge();
}

void SPlayer::RestoreHp(Report report) {
  state_.hp.Restore(GetMaxHp());
  links_.Say(report, "Your full health has been restored.");
  ShowHpGauge();
}

void SPlayer::ShowHpGauge() const {
  if (links_.gauges) links_.gauges->SetHpGauge(GetHpPercent());
}

Stat SPlayer::GetMaxManaEx() const {
  return WithEffects(GetAttribute(Attribute::Intelligence) * kManaPerIntelligence,
                     PlayerEffectKind::FortifyMana);
}

void SPlayer::SetMana(int value, Report report) {
  state_.mana.Set(value);
  links_.Say(report, "Your mana is %ld.", GetMana());
  ShowManaGauge();
}

void SPlayer::ChangeMana(int delta, Report report, Overflow overflow) {
  const int change = state_.mana.Change(delta, GetMaxMana(), overflow);
  links_.Say(report, "Your mana has been %s by %ld.", ChangeWord(change), std::abs(change));
  ShowManaGauge();
}

void SPlayer::RestoreMana(Report report) {
  state_.mana.Restore(GetMaxMana());
  links_.Say(report, "Your full mana has been restored.");
  ShowManaGauge();
}

void SPlayer::ShowManaGauge() const {
  if (links_.gauges) links_.gauges->SetManaGauge(GetManaPercent());
}

void SPlayer::AddXp(int amount, Report report) {
  state_.experience.Add(amount);
  // A negative amount is announced as a loss. Widening to 64 bits first lets std::abs take even
  // the lowest int, whose positive counterpart an int cannot hold.
  links_.Say(report, "You have %s %ld xp.", amount >= 0 ? "received" : "lost",
             std::abs(int64_t{amount}));
  CheckLevel();
}

void SPlayer::LoseXp(int amount, Report report, XpLoss loss) {
  // Without this check the cast below would turn -1 into 4294967295.
  if (amount <= 0) return;
  const uint32_t lost = state_.experience.Lose(static_cast<uint32_t>(amount), loss);
  links_.Say(report, "You have lost %ld xp.", lost);
  if (loss == XpLoss::Restorable) links_.Say(Report::Yes, "It can be restored somehow.");
  CheckLevel();
}

void SPlayer::RestoreXp(Report report) {
  if (const uint32_t restored = state_.experience.Restore(); restored != 0) {
    links_.Say(report, "%ld xp has been restored.", restored);
  } else {
    links_.Say(report, "You don't have xp to be restored.");
  }
}

// Takes away at most one level per call and then stops, without trying for a gain. Gains are
// looped, since one award can span several levels, and they share a single box that names the last
// level reached.
void SPlayer::CheckLevel() {
  Experience& experience = state_.experience;
  if (experience.TryLoseLevel()) {
    links_.QueueBox("You have lost a level.", "bsnd_loselevel");
    return;
  }

  bool reachedNewLevel = false;
  std::vector<Skill> raised;
  while (experience.TryGainLevel()) {
    // Only a level at the peak brings a grant: one regained below it passes without points, raised
    // skills or a message.
    if (!experience.IsAtPeak()) continue;
    reachedNewLevel = true;
    // A skill that rose has no uses left, so none is listed twice.
    for (const Skill skill : GrantLevel()) raised.push_back(skill);
  }
  if (reachedNewLevel) {
    links_.QueueBox(DescribeNewLevel(GetLevel(), raised, content_.skills), "bsnd_newlevel");
  }
}

std::vector<Skill> SPlayer::GrantLevel() {
  state_.permanentPotionTaken = false;
  state_.attributes.GrantLevel();
  state_.skills.GrantLevel(GetBarredSkill());

  std::vector<Skill> trainable;
  for (const Skill skill : kAllSkills) {
    if (CanTrainSkill(skill)) trainable.push_back(skill);
  }
  // These raises come from use and go through SkillSet::Change, so they cost neither the points
  // nor the allowed raises just granted.
  return state_.skills.RaiseMostUsed(std::move(trainable));
}

void SPlayer::AddMoney(int amount, Report report, MoneySource source) {
  ChangeMoney(amount);
  links_.Say(report, "You have %s %ld%c.", source == MoneySource::Found ? "found" : "received",
             amount, kCoinGlyph);
}

void SPlayer::RemoveMoney(int amount, Report report) {
  // Widened before the sign is turned, because negating the lowest int would overflow.
  ChangeMoney(-int64_t{amount});
  links_.Say(report, "You have lost %ld%c.", amount, kCoinGlyph);
}

void SPlayer::ChangeMoney(int64_t delta) {
  state_.money = static_cast<int32_t>(std::clamp<int64_t>(state_.money + delta, 0, kMostMoney));
}

// Mercantile 50, Persuade 40 and Personality 50 make (100 + 20 + 50) / 14 = 12 percent, so goods
// priced at 200 cost the player 176 and sell for 224. The final max keeps a percentage above 100
// from making a price negative.
int SPlayer::GetTradeValue(int price, Trade trade) const {
  const int percent = (2 * GetSkill(Skill::Mercantile) + GetSkill(Skill::Persuade) / 2 +
                       GetAttribute(Attribute::Personality)) /
                      kBargainingDivisor;
  return std::max(ReduceByPercent(price, trade == Trade::PlayerPays ? percent : -percent), 0);
}
