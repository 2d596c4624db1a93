/*
 * Makes the names that are written into the game's code count as used, though no content record
 * need mention them. It first checks a few of these records for properties the game relies on,
 * then expands a table of brace patterns and notes each resulting name under its kind, and last
 * adds names built from the town maps. The checks and the towns are read from the world drafts, so
 * all records and maps must be in place before this runs. A failed check throws a SourceError at
 * the given place and ends the work before any name is noted.
 */
#include "pack/world/required_names.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "pack/source/source_error.h"
#include "pack/source/words.h"
#include "pack/world/fields.h"

namespace pack {
namespace {

// One kind with its patterns, separated by spaces. The view points into a string literal, so it
// stays valid for the whole run.
struct Required {
  Kind kind;
  std::string_view patterns;
};

// Braces list alternatives, and two groups multiply: bsnd_switch{large,secret}{on,off} stands for
// four names, among them bsnd_switchlargeon. The compiler joins neighbouring literals without a
// gap, so each line that another follows has to end in a space, or its last pattern would fuse
// with the next one.
constexpr auto kRequired = std::to_array<Required>({
    {Kind::Sound,
     "bmus_{main,fight,dungeon,surfaceday,surfacenight} "
     "bsnd_{alchemyfailed,ambientman4,bagclose,bagopen,bookclose,bookopen,bookpage,card} "
     "bsnd_{carddamage,cardselect,cdoorclose,cdoorclosed,cdooropen,click,clicks,ddoorcloseok} "
     "bsnd_{ddoorlocked,drink,drop,fallfemale,fallmale,fillpotion,fire,hitclub,hitmiss,hitpoison} "
     "bsnd_{ladderdown,ladderup,letteropenclose,lockdisarmok,lockdisarmtry,lockout,lockpicktry} "
     "bsnd_{loselevel,money,newlevel,pickup,rain,rainheavy,repairfail,repairok,shiptravel} "
     "bsnd_{spellcast0,spellteleport,stairdown,stairdownbare,stairup,stairupbare} "
     "bsnd_stepbarefoot-{left,right} bsnd_switch{large,secret}{on,off} "
     "bsnd_{tearflower,thunderclose,thunderfar,trap,trapback,wear}"},
    {Kind::Picture, "bres_headunknown"},
    {Kind::Face, "bres_head34 bres_head00_race{undead,etherim,seiry,derth,nogur}"},
    {Kind::Creature, "bres_cyclops"},
    {Kind::Sky, "bres_sky-thunder"},
    {Kind::Scene, "bres_intro bmus_credits"},
    {Kind::Hand, "bres_fps{fist,throw,castself,casttouch,castother}"},
    {Kind::Object, "base_water bres_animfire bres_doormain"},
    {Kind::Talk, "bres_monster"},
    {Kind::Race, "rasvim etherim seiry derth nogur"},
    {Kind::Instance, "base_startgame{rasvim,etherim,seiry,derth,nogur}"},
    {Kind::Spell,
     "base_spell{curelightwounds,stoneskin,burninghand,curse,drainhealth,feather} "
     "base_spell{fireball,lightningbolt,harmundead,plague,warrt,poisontouch}"},
    {Kind::Item,
     "base_race_{rasvim,etherim,seiry,derth,nogur}_{book,start} base_p{heal,unholy,mana}small "
     "base_boots_fur base_shield_{smallwooden,woodenround} base_mail_{frayedleather,scalecheap} "
     "base_robe_clothcape base_weap_{shortswordcheap,greatcudgel2,dirkcheap,shortbowcheap} "
     "base_spbook{curelightwounds,stoneskin,burninghand,curse,drainhealth,feather} "
     "base_{quiver_cheap,repair_hammerapprentice,money_100,gem_amethyst,key_lockpickbeginner} "
     "base_scrdisarm base_alc_{mortarbeginner,alkieberries,criminivulgaris,ladyslipper} "
     "base_alc_{moonshinemushies,powerberries,purplefairyring} "
     "bres_droprandom{cheap,normal,better,best,super}"},
});

// The credits play from the main menu, when only the music world is loaded.
constexpr std::string_view kCredits = "bmus_credits";
// Serves twice: as the name by which WorldOf finds the music world, and as the beginning that
// everything in the credits must have.
constexpr std::string_view kMusicPrefix = "bmus_";

// Both the condition and the reason are worked out before the call, even when the condition holds.
// A condition on a pointer must therefore test for null itself, and the reason may not read
// through it.
void Require(bool holds, const Place& place, const std::string& reason) {
  if (!holds) throw SourceError(place, reason);
}

// What the game asks of some of the records that it looks up, besides that they exist.
void CheckLookedUpRecords(WorldBuild& build, const Place& place) {
  const GameContent& music = build.WorldOf(std::string(kMusicPrefix), place).draft.content;
  if (const SPicture* credits = music.pictures.FindByName(kCredits)) {
    // Gathers the music and the picture of each page, so that one test covers them all. Empty
    // names pass, as they ask for nothing to be loaded.
    std::vector<std::string> names{credits->music};
    for (const SPictureFrame& page : credits->pages) names.push_back(page.picture);
    for (const std::string& name : names) {
      Require(name.empty() || name.starts_with(kMusicPrefix), place,
              "the credits play before the other worlds are loaded, so '" + name +
                  "' must begin with bmus_");
    }
  }
  const WorldDraft& art = build.WorldOf("bres_", place).draft;
  // Counts filled slots, so a gap between pictures does not pass for one of the three.
  if (const SMapObjectType* fittings = art.objectTypes.FindByName("bres_doormain")) {
    Require(fittings->CountNonEmpty() == 3, place,
            "bres_doormain needs three pictures: a keyhole, a handle and a turned handle");
  }
  if (const SMonsterBaseType* cyclops = art.content.monsterTypes.FindBaseType("bres_cyclops")) {
    Require(!cyclops->palettes.empty(), place,
            "bres_cyclops needs a palette, for the monsters that scripts make of it");
  }
  // The same pattern stands under Kind::Face in the table above; a race added to one has to be
  // added to the other.
  for (const std::string& name :
       ExpandName("bres_head00_race{undead,etherim,seiry,derth,nogur}", place)) {
    const SFace* face = art.content.faces.FindByName(name);
    // An absent face passes here, because this function only judges records that exist.
    Require(face == nullptr || face->selectable, place,
            name + " is a new character's first face, so it must be selectable");
  }
}

}  // namespace

void UseRequiredNames(WorldBuild& build, const Place& place) {
  CheckLookedUpRecords(build, place);
  // Expands before noting, so the catalogue sees whole names and not patterns.
  const auto use = [&](Kind kind, const std::string& pattern) {
    for (const std::string& name : ExpandName(pattern, place)) build.names.Use(kind, name, place);
  };
  for (const Required& required : kRequired) {
    for (const std::string& pattern : Words(required.patterns)) use(required.kind, pattern);
  }
  // Looks only at the maps of the last world, so there must be at least one world.
  for (const MapDraft& draft : build.worlds.back().draft.maps) {
    if (!draft.map.Has(MapFlag::Town)) continue;
    // The map's name is the stem: a town called base_x asks for base_xtownportal, base_x_jail,
    // base_x_jailentry and base_x_jailexit. The first has no underscore of its own.
    use(Kind::Instance, draft.map.name.GetText() + "{townportal,_jail,_jailentry,_jailexit}");
  }
}

}  // namespace pack
