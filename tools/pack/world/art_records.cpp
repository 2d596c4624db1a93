// The records that present pictures, apart from the types of map objects.

#include <array>

#include "pack/world/fields.h"
#include "pack/world/records.h"

namespace pack {
namespace {

constexpr auto kTimes = std::to_array<Choice<TimeOfDay>>(
    {{"day", TimeOfDay::Day}, {"twilight", TimeOfDay::Twilight}, {"night", TimeOfDay::Night}});

constexpr auto kMonsterKinds =
    std::to_array<Choice<MonsterKind>>({{"humanoid", MonsterKind::Humanoid},
                                        {"creature", MonsterKind::Creature},
                                        {"undead", MonsterKind::Undead},
                                        {"person", MonsterKind::Person}});

constexpr auto kAttackKinds =
    std::to_array<Choice<AttackKind>>({{"none", AttackKind::None},
                                       {"melee", AttackKind::Melee},
                                       {"missile", AttackKind::Missile},
                                       {"spell", AttackKind::Spell},
                                       {"melee or spell", AttackKind::MeleeOrSpell}});

constexpr auto kAnimations = std::to_array<Choice<SpellAnimation>>(
    {{"looping", SpellAnimation::Looping},
     {"none", SpellAnimation::None},
     {"hit from frame one", SpellAnimation::HitFromFrameOne}});

// Set as fpsKind for hands marked resident; other hands keep the default of the field.
constexpr uint8_t kResidentHandKind = 4;
constexpr int kHighestElevation = 30;

// A missing pair leaves both numbers as the caller had them, so the defaults of the record
// survive. Otherwise exactly two items are needed: [3, -2] gives 3 across and -2 down.
template <class Number>
void ReadPair(const YamlNode& pair, Number& across, Number& down) {
  if (!pair) return;
  const std::vector<YamlNode> items = pair.Items();
  if (items.size() != 2) pair.Fail("expected [across, down]");
  ReadNumber(items[0], across);
  ReadNumber(items[1], down);
}

// Names the holder, notes each picture as used and has the build hold palettes for them. The list
// it returns is never empty, which ReadHand relies on when it works out its last frame.
std::vector<std::string> ReadPictures(const Record& record, SPaletteHolder& holder,
                                      WorldBuild& build) {
  holder.name.Assign(record.name);
  std::vector<std::string> pictures = build.names.UseAll(Kind::Picture, record["pictures"]);
  if (pictures.empty()) record.source.Fail("'pictures' is missing");
  build.HoldPalettes(holder, pictures);
  return pictures;
}

// A sound that is left out reads as the empty name, which the catalogue doesn't count as a use, so
// silence needs no entry of its own.
void ReadCreatureSounds(const YamlNode& sounds, SMonsterBaseType& creature, Catalogue& names) {
  sounds.AllowKeys({"attack", "hurt", "death", "voice"});
  creature.attackSound = names.Use(Kind::Sound, sounds["attack"]);
  creature.hurtSound = names.Use(Kind::Sound, sounds["hurt"]);
  creature.deathSound = names.Use(Kind::Sound, sounds["death"]);
  creature.voiceSound = names.Use(Kind::Sound, sounds["voice"]);
}

// Looks may share a picture, and so its record.
std::string AddItemPicture(const YamlNode& name, bool resident, WorldBuild& build) {
  if (!name) return "";
  // The table is that of the world found for the picture's name, which need not be the one that
  // the look's own record goes to.
  auto& table = build.WorldOf(name.Text(), name.Where()).draft.content.itemTypes.pictures;
  SItemPicture* picture = table.FindByName(name.Text());
  // Only the first look to name a picture inserts its record and holds its palettes; later ones
  // find it here.
  if (picture == nullptr) {
    picture = &table.Insert(SItemPicture{{SName(name.Text())}});
    build.HoldPalettes(*picture, {name.Text()});
  }
  // The flag is only ever cleared, so the order of looks doesn't matter: a picture used as an icon
  // and on the ground ends up with onDemand false whichever comes first. Assigning the opposite of
  // resident would let a later icon undo it.
  if (resident) picture->onDemand = false;
  return build.names.Use(Kind::Picture, name);
}

// An entry is either just pictures or a map that adds a position and a time. Each picture becomes
// a frame of its own with the same settings: two pictures with a time of 5 make two frames of 5
// each.
void AddInteriorFrames(const YamlNode& source, SAnim& interior, Catalogue& names) {
  SAnimFrame frame;
  if (source.IsMap()) {
    source.AllowKeys({"picture", "at", "time"});
    ReadPair(source["at"], frame.x, frame.y);
    ReadNumber(source["time"], frame.duration);
  }
  for (const std::string& picture :
       names.UseAll(Kind::Picture, source.IsMap() ? source["picture"] : source)) {
    interior.frames.push_back(frame);
    interior.frames.back().picture = picture;
  }
}

}  // namespace

// The fallback belongs to the caller because it differs: ReadCreature passes one that depends on
// the kind of creature.
AttackKind ReadAttackKind(const YamlNode& word, AttackKind fallback) {
  return Choose(word, kAttackKinds, fallback);
}

void ReadSky(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"time", "cloud", "fog", "view", "drift"});
  // The record's name is also the name of its picture, so the use is noted at the record itself.
  SSkyType sky{SName(build.names.Use(Kind::Picture, record.name, record.source.Where()))};
  // A sky without a time is shown only by name.
  sky.timeOfDay = Choose(record["time"], kTimes, TimeOfDay{});
  // The keys and the fields differ in name from here on: cloud goes to weather, fog to color, view
  // to light and drift to param.
  ReadNumber(record["cloud"], sky.weather);
  sky.color = ReadColour(record["fog"]);
  ReadNumber(record["view"], sky.light);
  sky.param = record["drift"].Flag() ? 1 : 0;
  build.ContentOf(record).skies.Insert(std::move(sky));
}

void ReadCreature(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"name", "plural", "kind", "pictures", "paralysed", "sounds", "attack",
                           "missile", "anchor", "elevation", "wide", "tall"});
  SMonsterBaseType creature;
  creature.pictureNames = ReadPictures(record, creature, build);
  creature.displayName = ReadShownText(record["name"]);
  creature.pluralName = ReadShownText(record["plural"]);
  creature.kind = Choose(record["kind"], kMonsterKinds);
  // The count must match exactly, as extra pictures are refused as well as missing ones. The kind
  // is set before the creature is asked for its count.
  if (std::ssize(creature.pictureNames) != creature.GetFrameCount()) {
    record["pictures"].Fail("expected " + std::to_string(creature.GetFrameCount()) + " pictures");
  }
  creature.paralysedPalette = build.names.Use(Kind::Palette, record["paralysed"]);
  ReadCreatureSounds(record["sounds"], creature, build.names);
  // The kind decides what a missing 'attack' means: a person then has none, while an undead gets
  // melee.
  const bool person = creature.kind == MonsterKind::Person;
  creature.attackKind =
      ReadAttackKind(record["attack"], person ? AttackKind::None : AttackKind::Melee);
  creature.missileItemName = build.names.Use(Kind::Item, record["missile"]);
  // The anchor may be negative but the field is an unsigned byte, so the value goes through int8_t
  // and keeps its bits: -3 is stored as 253. A reader has to turn it back into a signed number.
  creature.pictureFlag =
      static_cast<uint8_t>(Narrowed<int8_t>(record["anchor"].Int(0), record["anchor"]));
  // Runs from 0 to 30, with 1 for a creature that states none.
  creature.size = static_cast<uint8_t>(ReadInRange(record["elevation"], 0, kHighestElevation, 1));
  creature.placementFlag = record["wide"].Flag() ? 1 : 0;
  creature.pathFlag = record["tall"].Flag() ? 1 : 0;
  build.ContentOf(record).monsterTypes.baseTypes.Insert(std::move(creature));
}

void ReadHand(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"pictures", "rest", "still", "both styles", "offset", "arrow",
                           "paralysed", "sound", "resident"});
  SFpsItem hand;
  hand.pictureNames = ReadPictures(record, hand, build);
  // Frames count from 0, so three pictures allow 'rest' from 0 to 2. 'still' may also be -1, its
  // default, which is why that field is signed.
  const int lastFrame = static_cast<int>(hand.pictureNames.size()) - 1;
  hand.actionFrame = static_cast<uint8_t>(ReadInRange(record["rest"], 0, lastFrame, 0));
  hand.stillFrame = static_cast<int8_t>(ReadInRange(record["still"], -1, lastFrame, -1));
  hand.bothStyles = record["both styles"].Flag();
  ReadPair(record["offset"], hand.horizontalOffset, hand.verticalOffset);
  ReadNumber(record["arrow"], hand.arrowPercent);
  hand.palette2 = build.names.Use(Kind::Palette, record["paralysed"]);
  hand.sound = build.names.Use(Kind::Sound, record["sound"]);
  if (record["resident"].Flag()) hand.fpsKind = kResidentHandKind;
  build.ContentOf(record).itemTypes.fpsItems.Insert(std::move(hand));
}

void ReadSpellEffect(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"pictures", "animation"});
  SSpellEffect effect;
  effect.pictureNames = ReadPictures(record, effect, build);
  // Looping applies when no animation is given, so "none" has to be written out.
  effect.animation = Choose(record["animation"], kAnimations, SpellAnimation::Looping);
  build.ContentOf(record).spellEffects.Insert(std::move(effect));
}

void ReadLook(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"icon", "ground", "hand"});
  SItemLook look{SName(record.name)};
  // Icons leave the picture's onDemand as it is, while ground pictures clear it.
  look.iconPictureName = AddItemPicture(record["icon"], false, build);
  look.groundPictureName = AddItemPicture(record["ground"], true, build);
  // The hand is only named here; its record may come later, since uses are checked at the end.
  look.fpsName = build.names.Use(Kind::Hand, record["hand"]);
  build.ContentOf(record).itemTypes.looks.Insert(std::move(look));
}

void ReadFace(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"selectable"});
  // The returned name is not needed. The call is there to note the use, so that a face without a
  // picture of the same name is reported.
  build.names.Use(Kind::Picture, record.name, record.source.Where());
  build.ContentOf(record).faces.Insert(SFace{SName(record.name), record["selectable"].Flag()});
}

void ReadInterior(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"music", "frames"});
  SAnim interior{SName(record.name)};
  interior.music = build.names.Use(Kind::Sound, record["music"]);
  for (const YamlNode& frame : record["frames"].Items()) {
    AddInteriorFrames(frame, interior, build.names);
  }
  // Checked on the frames and not on the list, so entries that name no picture at all are refused
  // too.
  if (interior.frames.empty()) record.source.Fail("'frames' is missing");
  build.ContentOf(record).anims.Insert(std::move(interior));
}

// A page may carry its script in place. The script is given a name and handed to the build, and
// the page keeps only that name.
void ReadScene(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"music", "pages"});
  SPicture scene{SName(record.name)};
  scene.music = build.names.Use(Kind::Sound, record["music"]);
  for (const YamlNode& source : record["pages"].Items()) {
    source.AllowKeys({"picture", "text", "script"});
    SPictureFrame page{build.names.Use(Kind::Picture, source["picture"]),
                       ReadShownText(source["text"])};
    if (source["script"]) {
      // The page is not yet in the list, so its size plus one is the page's number, counted from
      // 1. Pages without a script count too: if only the third page of "intro" has one, it is
      // named intro_page3.
      page.script = record.name + "_page" + std::to_string(scene.pages.size() + 1);
      // Defining the name makes a clash with another script an error at this page.
      build.names.Define(Kind::Script, page.script, source.Where());
      build.AddScript({page.script, source["script"]});
    }
    scene.pages.push_back(std::move(page));
  }
  if (scene.pages.empty()) record.source.Fail("'pages' is missing");
  build.ContentOf(record).pictures.Insert(std::move(scene));
}

}  // namespace pack
