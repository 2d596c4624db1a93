/*
 * Describes the script commands in one constant table and answers questions about it. A row is
 * reached by opcode, by token byte or by name, and the first two turn the number straight into an
 * index. That works only while the rows follow the opcodes without a gap, which is checked when
 * the program is built. The same check ties a row's targets to its group, because the group
 * decides whether a command is run by a handler of its own or by the target it names.
 */
#include "script/commands/command_table.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Short names for the table below. They are flags, so a row can join several with |: "isvisible"
// works on objects and monsters, "hasitem" on the player as well. World commands need no target
// and stand alone.
constexpr uint8_t kWorld = CommandTarget::kWorld;
constexpr uint8_t kObject = CommandTarget::kObject;
constexpr uint8_t kMonster = CommandTarget::kMonster;
constexpr uint8_t kPlayer = CommandTarget::kPlayer;

// The rows keep the order of the Opcode enum, so a command cannot be moved or left out here
// without changing the enum too. A row without a group belongs to CommandGroup::Target and is run
// by the object, monster or player that the script names; a world command has to state its group.
// A new opcode after the last one needs its row at the end and its name in the final test of
// IsWellFormed. Names are in lower case, and the lookup by name relies on it.
constexpr auto kCommands = std::to_array<SScriptCommand>({
    {Opcode::GetGlobal, "getglobal", 1, kWorld, "globalid", CommandGroup::Values},
    {Opcode::SetGlobal, "setglobal", 2, kWorld, "globalid,value (int)", CommandGroup::Values},
    {Opcode::IsOpened, "isopened", 0, kObject, ""},
    {Opcode::Open, "open", 0, kObject, ""},
    {Opcode::Close, "close", 0, kObject, ""},
    {Opcode::GetLockedState, "getlockedstate", 0, kObject, ""},
    {Opcode::SetLockedState, "setlockedstate", 1, kObject, "value (0..101)"},
    {Opcode::GetTrappedState, "gettrappedstate", 0, kObject, ""},
    {Opcode::SetTrappedState, "settrappedstate", 1, kObject, "value (0..101)"},
    {Opcode::IsVisible, "isvisible", 0, kObject | kMonster, ""},
    {Opcode::SetVisible, "setvisible", 0, kObject | kMonster, ""},
    {Opcode::SetHidden, "sethidden", 0, kObject | kMonster, ""},
    {Opcode::IsOn, "ison", 0, kObject, ""},
    {Opcode::SetOn, "seton", 0, kObject, ""},
    {Opcode::SetOff, "setoff", 0, kObject, ""},
    {Opcode::GetState, "getstate", 0, kObject | kMonster, ""},
    {Opcode::SetState, "setstate", 1, kObject | kMonster, "state[int]"},
    {Opcode::IsDaylight, "isdaylight", 0, kWorld, "", CommandGroup::Clock},
    {Opcode::IsNight, "isnight", 0, kWorld, "", CommandGroup::Clock},
    {Opcode::GetTime, "gettime", 0, kWorld, "", CommandGroup::Clock},
    {Opcode::GetDay, "getday", 0, kWorld, "", CommandGroup::Clock},
    {Opcode::GetHour, "gethour", 0, kWorld, "", CommandGroup::Clock},
    {Opcode::GetMinute, "getminute", 0, kWorld, "", CommandGroup::Clock},
    {Opcode::GetDayDiff, "getdaydiff", 1, kWorld, "time", CommandGroup::Clock},
    {Opcode::GetHourDiff, "gethourdiff", 1, kWorld, "time", CommandGroup::Clock},
    {Opcode::GetMinuteDiff, "getminutediff", 1, kWorld, "time", CommandGroup::Clock},
    {Opcode::IsDead, "isdead", 0, kMonster, ""},
    {Opcode::GetDamage, "getdamage", 0, kWorld, "", CommandGroup::Event},
    {Opcode::SetDamage, "setdamage", 1, kWorld, "value (int)", CommandGroup::Event},
    {Opcode::IsSpell, "isspell", 1, kWorld, "spellid", CommandGroup::Event},
    {Opcode::IsWeapon, "isweapon", 1, kWorld, "weaponid", CommandGroup::Event},
    {Opcode::AddQuest, "addquest", 1, kPlayer, "questid"},
    {Opcode::SolveQuest, "solvequest", 1, kPlayer, "questid"},
    {Opcode::FailQuest, "failquest", 1, kPlayer, "questid"},
    {Opcode::HasQuest, "hasquest", 1, kPlayer, "questid"},
    {Opcode::IsQuestSolved, "isquestsolved", 1, kPlayer, "questid"},
    {Opcode::IsQuestFailed, "isquestfailed", 1, kPlayer, "questid"},
    {Opcode::RemoveQuest, "removequest", 1, kPlayer, "questid"},
    {Opcode::FindItem, "finditem", 2, kMonster | kPlayer, "itemtypeid,amount"},
    {Opcode::ReceiveItem, "receiveitem", 2, kObject | kMonster | kPlayer, "itemtypeid,amount"},
    {Opcode::RemoveItem, "removeitem", 2, kObject | kMonster | kPlayer, "itemtypeid,amount"},
    {Opcode::HasItem, "hasitem", 2, kObject | kMonster | kPlayer, "itemtypeid,amount"},
    {Opcode::ItemValue, "itemvalue", 1, kWorld, "itemtypeid", CommandGroup::Values},
    {Opcode::AddXp, "addxp", 1, kPlayer, "value (cannot be negative)"},
    {Opcode::RemoveXp, "removexp", 2, kPlayer, "value (cannot be negative),canberestored (1 | 0)"},
    {Opcode::RestoreSavedXp, "restoresavedxp", 0, kPlayer, ""},
    {Opcode::FindGold, "findgold", 1, kPlayer, "value (int)"},
    {Opcode::ReceiveGold, "receivegold", 1, kPlayer, "value (int)"},
    {Opcode::RemoveGold, "removegold", 1, kPlayer, "value (int)"},
    {Opcode::GetGold, "getgold", 0, kPlayer, ""},
    {Opcode::StealGold, "stealgold", 0, kMonster, ""},
    {Opcode::MoveMode, "movemode", 2, kPlayer,
     R"(mapobjid,movemode )"
     R"(("" or "teleport" or "fall" or "ladderdown" or "ladderup" or "stairdown" or "stairup"))"},
    {Opcode::GetSkillValue, "getskillvalue", 1, kPlayer, "skillid"},
    {Opcode::AddSkillValue, "addskillvalue", 2, kPlayer, "skillid,value (can be negative)"},
    {Opcode::AddSpell, "addspell", 1, kPlayer, "spellid"},
    {Opcode::RemoveSpell, "removespell", 1, kPlayer, "spellid"},
    {Opcode::KnowsSpell, "knowsspell", 1, kMonster | kPlayer, "spellid"},
    {Opcode::AddAbility, "addability", 1, kPlayer, "abilityid"},
    {Opcode::RemoveAbility, "removeability", 1, kPlayer, "abilityid"},
    {Opcode::HasAbility, "hasability", 1, kPlayer, "abilityid"},
    {Opcode::GetAttributeValue, "getattributevalue", 1, kPlayer, "attributeid"},
    {Opcode::AddAttributeValue, "addattributevalue", 2, kPlayer,
     "attributeid,value (can be negative)"},
    {Opcode::Move, "move", 1, kMonster | kPlayer, "mapobjid"},
    {Opcode::MoveQuestion, "movequestion", 2, kPlayer, "mapobjid,question"},
    {Opcode::Turn, "turn", 1, kMonster | kPlayer, "direction (north | west | south | east)"},
    {Opcode::MovePos, "movepos", 2, kMonster | kPlayer, "x,y"},
    {Opcode::GetPosX, "getposx", 0, kMonster | kPlayer, ""},
    {Opcode::GetPosY, "getposy", 0, kMonster | kPlayer, ""},
    {Opcode::IsCurrentMap, "iscurrentmap", 1, kWorld, "mapid", CommandGroup::Surroundings},
    {Opcode::IsCurrentWorld, "iscurrentworld", 1, kWorld, "worldid", CommandGroup::Surroundings},
    {Opcode::AddObjectToList, "addobjecttolist", 2, kWorld, "id,title", CommandGroup::Dialogue},
    {Opcode::ShowObjectList, "showobjectlist", 0, kWorld, "", CommandGroup::Dialogue},
    {Opcode::GetObjectListResult, "getobjectlistresult", 0, kWorld, "", CommandGroup::Dialogue},
    {Opcode::InfectDisease, "infectdisease", 1, kMonster | kPlayer, "diseaseid"},
    {Opcode::CureDisease, "curedisease", 1, kMonster | kPlayer, "diseaseid"},
    {Opcode::IsDiseased, "isdiseased", 1, kMonster | kPlayer, R"(diseaseid (or "" for any))"},
    {Opcode::GetRace, "getrace", 0, kPlayer, ""},
    {Opcode::GetHp, "gethp", 0, kMonster | kPlayer, ""},
    {Opcode::SetHp, "sethp", 1, kMonster | kPlayer, "value (0..max hp)"},
    {Opcode::AddHp, "addhp", 1, kMonster | kPlayer, "value (can be negative)"},
    {Opcode::SetFullHp, "setfullhp", 0, kMonster | kPlayer, ""},
    {Opcode::GetMaxHp, "getmaxhp", 0, kMonster | kPlayer, ""},
    {Opcode::GetSp, "getsp", 0, kPlayer, ""},
    {Opcode::SetSp, "setsp", 1, kPlayer, "value (0..max)"},
    {Opcode::AddSp, "addsp", 1, kPlayer, "value (can be negative)"},
    {Opcode::SetFullSp, "setfullsp", 0, kPlayer, ""},
    {Opcode::GetMaxSp, "getmaxsp", 0, kPlayer, ""},
    {Opcode::Message, "message", 1, kWorld, "string", CommandGroup::Dialogue},
    {Opcode::Random, "random", 1, kWorld, "max (returns 0..max-1)", CommandGroup::Values},
    {Opcode::TalkNpc, "talknpc", 1, kWorld, "npcid", CommandGroup::Dialogue},
    {Opcode::SetMapFog, "setmapfog", 3, kWorld,
     R"(mapid, viewdistance [0..100], fogcolor [f.e. "FF0000" as red])",
     CommandGroup::Surroundings},
    {Opcode::ResetMapFog, "resetmapfog", 1, kWorld, "mapid", CommandGroup::Surroundings},
    {Opcode::IsGood, "isgood", 0, kPlayer, ""},
    {Opcode::IsEvil, "isevil", 0, kPlayer, ""},
    {Opcode::IsUndead, "isundead", 0, kMonster | kPlayer, ""},
    {Opcode::ExecuteSpell, "executespell", 2, kMonster | kPlayer, "spellid,skillvalue"},
    {Opcode::GetFame, "getfame", 0, kPlayer, ""},
    {Opcode::AddFame, "addfame", 1, kPlayer, "value (can be negative)"},
    {Opcode::GetCrime, "getcrime", 0, kPlayer, ""},
    {Opcode::ClearCrime, "clearcrime", 0, kPlayer, ""},
    {Opcode::AddCrime, "addcrime", 1, kPlayer, "value (can be negative)"},
    {Opcode::GetOutfit, "getoutfit", 0, kPlayer, ""},
    {Opcode::GetWeatherCloud, "getweathercloud", 0, kWorld, "", CommandGroup::Surroundings},
    {Opcode::SetWeatherCloud, "setweathercloud", 2, kWorld, "skyid[can be empty],value[0..100]",
     CommandGroup::Surroundings},
    {Opcode::GetWeatherRain, "getweatherrain", 0, kWorld, "", CommandGroup::Surroundings},
    {Opcode::SetWeatherRain, "setweatherrain", 1, kWorld, "value[0..100]",
     CommandGroup::Surroundings},
    {Opcode::RemoveMonsterTypes, "removemonstertypes", 1, kWorld, "monstertypeid",
     CommandGroup::Population},
    {Opcode::CreateMonsterObj, "createmonsterobj", 2, kWorld, "monstertypeid,mapobjid",
     CommandGroup::Population},
    {Opcode::CreateMonsterPos, "createmonsterpos", 3, kWorld, "monstertypeid,x,y",
     CommandGroup::Population},
    {Opcode::CreateMonsterDir, "createmonsterdir", 2, kWorld,
     "monstertypeid,dir (north | west | south | east), distance", CommandGroup::Population},
    {Opcode::GetLevel, "getlevel", 0, kMonster | kPlayer, ""},
    {Opcode::PlaySound, "playsound", 2, kWorld, "soundid,volume[0..10]",
     CommandGroup::Surroundings},
    {Opcode::PlayMusic, "playmusic", 1, kWorld, "soundid", CommandGroup::Surroundings},
    {Opcode::GetAc, "getac", 0, kMonster | kPlayer, ""},
    {Opcode::IsAggressive, "isaggressive", 0, kMonster, ""},
    {Opcode::SetAggressive, "setaggressive", 0, kMonster, ""},
    {Opcode::SetPeaceful, "setpeaceful", 0, kMonster, ""},
    {Opcode::AttractMonsters, "attractmonsters", 1, kWorld, "distance", CommandGroup::Population},
    {Opcode::CalmMonsters, "calmmonsters", 1, kWorld, "distance", CommandGroup::Population},
    {Opcode::PlayScene, "playscene", 1, kWorld, "sceneid", CommandGroup::Dialogue},
    {Opcode::PlayCard, "playcard", 1, kWorld, "opponentcardskill[1..100]", CommandGroup::Dialogue},
    {Opcode::EvtStepOn, "evtstepon", 0, kWorld, "", CommandGroup::Event},
    {Opcode::EvtStepOff, "evtstepoff", 0, kWorld, "", CommandGroup::Event},
    {Opcode::EvtItemChange, "evtitemchange", 0, kWorld, "", CommandGroup::Event},
    {Opcode::EvtHit, "evthit", 0, kWorld, "", CommandGroup::Event},
    {Opcode::EvtSpell, "evtspell", 0, kWorld, "", CommandGroup::Event},
    {Opcode::EvtUse, "evtuse", 0, kWorld, "", CommandGroup::Event},
    {Opcode::EvtDie, "evtdie", 0, kWorld, "", CommandGroup::Event},
    {Opcode::MoveQuestionMode, "movequestionmode", 3, kPlayer,
     R"(mapobjid,question,movemode )"
     R"(("" or "teleport" or "fall" or "ladderdown" or "ladderup" or "stairdown" or "stairup"))"},
    {Opcode::Default, "default", 0, kWorld, "", CommandGroup::Event},
    {Opcode::QuestionYesNo, "questionyesno", 1, kWorld, "question text", CommandGroup::Dialogue},
    {Opcode::QuestionOkCancel, "questionokcancel", 1, kWorld, "question text",
     CommandGroup::Dialogue},
    {Opcode::Answer, "answer", 0, kWorld, "", CommandGroup::Dialogue},
    {Opcode::Goodbye, "goodbye", 0, kWorld, "", CommandGroup::Dialogue},
    {Opcode::MoveToJail, "movetojail", 1, kPlayer, ""},
    {Opcode::MoveBack, "moveback", 0, kPlayer, ""},
    {Opcode::ClearJail, "clearjail", 0, kPlayer, ""},
    {Opcode::IsInJail, "isinjail", 0, kPlayer, ""},
    {Opcode::CreateObjectList, "createobjectlist", 1, kWorld, "title", CommandGroup::Dialogue},
    {Opcode::IsParalyzed, "isparalyzed", 0, kMonster | kPlayer, ""},
    {Opcode::IsPoisoned, "ispoisoned", 0, kMonster | kPlayer, ""},
    {Opcode::IsCursed, "iscursed", 0, kMonster | kPlayer, ""},
    {Opcode::HasSavedXp, "hassavedxp", 0, kPlayer, ""},
    {Opcode::EvtEquip, "evtequip", 0, kWorld, "", CommandGroup::Event},
    {Opcode::PassTime, "passtime", 3, kWorld, "days,hours,minutes", CommandGroup::Clock},
    {Opcode::EvtRemove, "evtremove", 0, kWorld, "", CommandGroup::Event},
    {Opcode::IsMale, "ismale", 0, kPlayer, ""},
    {Opcode::EvtArrive, "evtarrive", 0, kWorld, "", CommandGroup::Event},
    {Opcode::GoNext, "gonext", 0, kWorld, "", CommandGroup::Dialogue},
    {Opcode::PassTimeTo, "passtimeto", 1, kWorld, "time", CommandGroup::Clock},
    {Opcode::GoFirst, "gofirst", 0, kWorld, "", CommandGroup::Dialogue},
    {Opcode::GetHighestSkill, "gethighestskill", 1, kPlayer, "skill list"},
    {Opcode::GetGlobalStr, "getglobalstr", 1, kWorld, "globalid", CommandGroup::Values},
    {Opcode::SetGlobalStr, "setglobalstr", 2, kWorld, "globalid,value (string)",
     CommandGroup::Values},
    {Opcode::MoveByShip, "movebyship", 2, kPlayer, "targetid,text"},
});

// The opcode of row 0, which every lookup by number subtracts. "open" is the fourth row, so its
// opcode is this value plus 3 and its index is 3.
constexpr size_t kFirstOpcode = static_cast<size_t>(Opcode::GetGlobal);

// Walks the table once during compilation and counts the expected opcode up from the first. It
// costs nothing at run time, and a broken table stops the build before a script can reach the
// wrong command.
constexpr bool IsWellFormed() {
  size_t opcode = kFirstOpcode;
  for (const SScriptCommand& command : kCommands) {
    // A missing, doubled or swapped row shows up at the first place where the count and the row
    // disagree. If "open" were left out, "close" would stand where the count expects Opcode::Open.
    if (static_cast<size_t>(command.opcode) != opcode++) return false;
    // The two sides must differ. Equal and true would be a world command in the Target group,
    // which would wait for a target it does not have. Equal and false would be a command for a
    // target in a handler's group, where DispatchCommand would not look up the target. "gettime"
    // passes with true and false, "addquest" with false and true.
    if ((command.targets == kWorld) == (command.group == CommandGroup::Target)) return false;
  }
  // The walk alone would also accept a table that breaks off early, since the rows before the
  // break are in order. Naming the last opcode rules that out.
  return kCommands.back().opcode == Opcode::MoveByShip;
}
// The lookups below do no checks of their own on the order, so this line is what lets them trust
// an index.
static_assert(IsWellFormed(), "every opcode needs its row, in order, and world commands a group");

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run and copies no
// rows.
std::span<const SScriptCommand> ScriptCommands() { return kCommands; }

// For opcodes that are known to have a row. The index is not checked, so a value outside GetGlobal
// to MoveByShip would read beyond the table; a number that comes from elsewhere belongs in
// FindScriptCommand, which can answer null.
const SScriptCommand& GetScriptCommand(Opcode opcode) {
  return kCommands[static_cast<size_t>(opcode) - kFirstOpcode];
}

// Tells whether a byte in a script's token stream stands for a command, using the opcode's own
// number as the byte. Null means that it is some other token, so callers have to test the answer.
const SScriptCommand* FindScriptCommand(uint8_t tokenByte) {
  // Both ends are tested before the subtraction below. The arithmetic is unsigned, so a byte under
  // the first opcode would otherwise wrap round to a huge index. The upper end is exclusive: first
  // opcode plus row count is already one too far.
  if (tokenByte < kFirstOpcode || tokenByte >= kFirstOpcode + kCommands.size()) return nullptr;
  return &kCommands[tokenByte - kFirstOpcode];
}

// Goes through the rows from the top and compares whole names exactly, so "GetGold" finds nothing
// where "getgold" does, and "getglobal" does not stop at "getglobalstr". An empty name matches no
// row.
const SScriptCommand* FindScriptCommand(std::string_view name) {
  const auto* found = std::ranges::find(kCommands, name, &SScriptCommand::name);
  // Turns the end of the table into null, so that both lookups report a miss in the same way.
  return found == kCommands.end() ? nullptr : found;
}

bool IsCommandAllowed(uint8_t targetKinds, Opcode opcode) {
  // One shared flag is enough. The world flag is always added, so world commands pass whatever the
  // target is, even with targetKinds at 0. "finditem" is for monsters and the player: asked for
  // kObject it shares no flag and is refused, asked for kObject | kPlayer it is allowed.
  return (GetScriptCommand(opcode).targets & (targetKinds | kWorld)) != 0;
}
