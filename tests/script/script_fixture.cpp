/*
 * Builds the small world that script tests run in, and lets them compile and attach scripts, set
 * the run context and read values back. SetUp adds the content first, because the guard is made
 * from the rat type stored there. Squares and monsters are tied to their named instances by the
 * instance id.
 */
#include "script/script_fixture.h"

#include "game/time/game_clock.h"
#include "pack/script/script_compiler.h"
#include "world/database/world_db_set.h"

std::vector<uint8_t> Compiled(std::string_view script) {
  pack::CompiledScript compiled = pack::CompileScript(script);
  // The failure is recorded without stopping, so the caller still gets the code.
  if (compiled.mistake) ADD_FAILURE() << compiled.mistake->reason << " in " << script;
  return std::move(compiled.code);
}

void GiveScript(GameContent& content, SResourceEx& instance, std::string_view script) {
  // The name uses the count before the insertion, so scripts given in turn become test5, test6 and
  // so on.
  instance.scriptName = "test" + std::to_string(content.scripts.GetCount());
  content.scripts.Insert({SName(instance.scriptName), Compiled(script)});
}

void ScriptFixture::SetUp() {
  ArenaTest::SetUp();
  Enter(kCellar);
  // Both outputs go to one recorder, which keeps their calls in a single list in the order they
  // came.
  Engine().ConnectConversation(screens);
  Engine().ConnectScene(screens);

  for (const char* name : {"count", "word", "value"}) Content().globals.Insert({SName(name)});
  Content().itemTypes.types.Insert(SItemType{.name = SName("club"), .price = 30});
  SMonsterType ratType = NewMonsterType();
  ratType.name = SName("rat");
  ratType.baseTypeName = "rodent";
  ratType.maxHp = kRatHp;
  const SMonsterType& rat = Content().monsterTypes.monsterTypes.Insert(std::move(ratType));

  PutObject("lever", ObjectKind::Lever, kLeverSquare);
  PutObject("wall", ObjectKind::Wall, kWallSquare);
  AddNamed(Map(kEast), "hatch", InstanceFlag::MapObject, kHatchSquare);
  // No monster is given this id, so the name leads to an instance without a monster.
  AddNamed(Map(kCellar), "ghost", InstanceFlag::Monster, {kOffTheMap, kOffTheMap});
  SMonster& guard = Put(rat, kGuardSquare);
  guard.objectId = AddNamed(Map(kCellar), "guard", InstanceFlag::Monster, kGuardSquare).id;
  guard.SetPeaceful();
}

SResourceEx& ScriptFixture::AddNamed(SMap& map, std::string_view name, InstanceFlag kind,
                                     Point at) {
  SResourceEx& instance = map.AddObject({.name = SName(name),
                                         .id = nextInstanceId_++,
                                         .x = static_cast<uint8_t>(at.x),
                                         .y = static_cast<uint8_t>(at.y)});
  instance.Set(kind);
  return instance;
}

void ScriptFixture::PutObject(std::string_view name, ObjectKind kind, Point at) {
  Square(at).objectType = &NewType(kind);
  Square(at).objectObjectId = AddNamed(Map(kCellar), name, InstanceFlag::MapObject, at).id;
}

SResourceEx& ScriptFixture::Object(std::string_view name) {
  return *Game().worlds.GetCurrentWorld()->FindObjectByName(name).instance;
}

void ScriptFixture::Meet(std::string_view objectName, Trigger trigger) {
  SResourceEx& instance = Object(objectName);
  // The square is found by the instance's own position and passed with the cellar as its map, so
  // the object has to stand there; "hatch" does not.
  const Point at{instance.x, instance.y};
  Engine().SetContext(trigger, &instance, Map(kCellar), &Square(at), Square(at).objectType, {at},
                      OutputMode::Game);
}

void ScriptFixture::MeetGuard(Trigger trigger) {
  Engine().SetContextFromObject(trigger, &Object("guard"), Map(kCellar), Guard(), OutputMode::Game);
}

std::string ScriptFixture::Value(const std::string& expression) {
  EXPECT_TRUE(Run("setglobalstr(\"value\", " + expression + ");")) << expression;
  return std::string(Content().globals.GetText("value"));
}

void ScriptFixture::SetMinutes(int minutes) {
  // Without the reset the minutes would add up over several calls. Minutes beyond an hour or a day
  // carry over.
  Game().clock.Reset();
  Game().clock.PassTimeDHM(0, 0, minutes);
}
