#include "pack/world/required_names.h"

#include <array>

#include "pack/source/words.h"
#include "pack/world/fields.h"

namespace pack {
namespace {

struct Required {
  Kind kind;
  std::string_view patterns;
};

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
     "base_alc_{moonshinemushies,powerberries,purplefairyring}"},
});

}  // namespace

void UseRequiredNames(WorldBuild& build, const Place& place) {
  const auto use = [&](Kind kind, const std::string& pattern) {
    for (const std::string& name : ExpandName(pattern, place)) build.names.Use(kind, name, place);
  };
  for (const Required& required : kRequired) {
    for (const std::string& pattern : Words(required.patterns)) use(required.kind, pattern);
  }
  for (const MapDraft& draft : build.worlds.back().draft.maps) {
    if (!draft.map.Has(MapFlag::Town)) continue;
    use(Kind::Instance, draft.map.name.GetText() + "{townportal,_jail,_jailentry,_jailexit}");
  }
}

}  // namespace pack
