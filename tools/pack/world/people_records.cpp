// People, and the talks that they share.

#include <array>
#include <memory>

#include "pack/world/effects.h"
#include "pack/world/fields.h"
#include "pack/world/records.h"
#include "pack/world/talk_topics.h"
#include "world/map/bit_field.h"

namespace pack {
namespace {

// Opening hours are bits, which is why "always" is the two others together. ReadPerson passes day
// as the fallback.
constexpr auto kHours =
    std::to_array<Choice<uint8_t>>({{"day", SNpc::kOpenByDay},
                                    {"night", SNpc::kOpenByNight},
                                    {"always", SNpc::kOpenByDay | SNpc::kOpenByNight}});

// The values go straight into talksToUndead, so "undead" is 1 and "living", the fallback in
// ReadPerson, is 0.
constexpr auto kCompany = std::to_array<Choice<uint8_t>>({{"undead", 1}, {"living", 0}});

// Accepts two forms of source: a map with "topics", which may also carry a question under "ask",
// or the topics themselves. The caption comes from the caller, since a subject has it as its key
// and a shared talk as a field; "caption" is allowed below for the latter.
std::shared_ptr<STalk> MakeTalk(const std::string& name, std::string caption,
                                const YamlNode& source, WorldBuild& build) {
  auto talk = std::make_shared<STalk>(STalk{SName(name), std::move(caption)});
  // The test for a map comes first because the short form need not be one. A map without "topics"
  // is itself taken as the topics.
  const bool hasHead = source.IsMap() && source["topics"];
  if (hasHead) {
    source.AllowKeys({"caption", "ask", "topics"});
    talk->question = ReadShownText(source["ask"]);
  }
  talk->topics = ReadTopics(hasHead ? source["topics"] : source, build);
  return talk;
}

// Runs for people without a shop too. Whether the person trades is told by the Shop bit that
// ReadServices sets, not by the values here.
void ReadShop(const YamlNode& shop, SNpc& person, Catalogue& names) {
  shop.AllowKeys({"goods", "class", "pays", "prices", "price global"});
  person.categories = ReadShopMask(shop["goods"]);
  person.lootClass = static_cast<uint8_t>(ReadInRange(shop["class"], 0, kLootClassCount, 0));
  ReadNumber(shop["pays"], person.maxPayment);
  ReadNumber(shop["prices"], person.priceFactor);
  person.priceGlobal = names.Use(Kind::Global, shop["price global"]);
}

// Needs the interior name to be set already. A shop, training, enchanting and cards are offered
// when their key is present, whereas "repairs" and "room" are yes-or-no values, so writing them
// with a no offers nothing.
void ReadServices(const Record& record, SNpc& person, Catalogue& names) {
  ReadShop(record["shop"], person, names);
  // Guarded because a skill has to be named once there is training, and most keys of a person are
  // optional.
  if (const YamlNode training = record["trains"]) {
    training.AllowKeys({"skill", "limit"});
    person.trainedSkill = SkillNamed(training["skill"].Text(), training);
    ReadNumber(training["limit"], person.trainingLimit);
  }
  ReadNumber(record["enchants"], person.enchantPower);
  ReadNumber(record["cards"], person.maxCardBet);
  SetFlag(person.services, Service::Shop, bool(record["shop"]));
  SetFlag(person.services, Service::Training, bool(record["trains"]));
  SetFlag(person.services, Service::Enchanting, bool(record["enchants"]));
  SetFlag(person.services, Service::Cards, bool(record["cards"]));
  SetFlag(person.services, Service::Repair, record["repairs"].Flag());
  SetFlag(person.services, Service::Room, record["room"].Flag());
  if (person.Offers(Service::Room) && person.interiorName.empty()) {
    record["room"].Fail("only a person with an interior can let a room");
  }
}

// Collects what a person can say from three sources: an own greeting, own subjects and shared
// talks. The first two are built here in full; shared ones are added as references by name.
std::unique_ptr<STalkTable> ReadConversation(const Record& record, WorldBuild& build) {
  auto talk = std::make_unique<STalkTable>();
  if (record["greeting"]) {
    talk->openings.push_back(MakeTalk(record.name + "_greeting", "", record["greeting"], build));
  }
  for (const auto& [caption, topics] : record["subjects"].Fields()) {
    // Joins the person's name and the folded caption, so rewording a caption can rename the talk.
    const std::string name = record.name + "_" + Folded(caption);
    talk->subjects.push_back(MakeTalk(name, ShownText(caption, topics), topics, build));
  }
  for (const std::string& name : build.names.UseAll(Kind::Talk, record["talks"])) {
    // The talk's own world is asked whether it is an opening, and the reference goes into the
    // matching list. Shared talks must therefore be read before the people who use them: an
    // opening not yet in the table would be listed as a subject.
    const STalkTable& shared = build.WorldOf(name, record["talks"].Where()).draft.content.talks;
    (shared.FindByName(name) ? talk->openings : talk->subjects).push_back(MakeTalkReference(name));
  }
  return talk;
}

}  // namespace

// A caption makes the talk a subject; without one it is an opening. The demand for "topics" also
// ensures that MakeTalk takes its long form, and so checks the keys, instead of reading the whole
// record as topics.
void ReadTalk(const Record& record, WorldBuild& build) {
  if (!record["topics"]) record.source.Fail("'topics' is missing");
  STalkTable& talks = build.ContentOf(record).talks;
  (record["caption"] ? talks.subjects : talks.openings)
      .push_back(MakeTalk(record.name, ReadShownText(record["caption"]), record.source, build));
}

void ReadPerson(const Record& record, WorldBuild& build) {
  record.source.AllowKeys({"name", "face", "interior", "welcome", "hours", "likes", "shop",
                           "trains", "enchants", "cards", "repairs", "room", "greeting", "subjects",
                           "talks"});
  Catalogue& names = build.names;
  SNpc person;
  person.name.Assign(record.name);
  person.displayName = ShownText(record["name"].Text(), record["name"]);
  // A face may be a creature's. The catalogue is asked first so that the name is noted under the
  // right kind; where both kinds know the name, the creature wins.
  const bool creatureFace = names.Has(Kind::Creature, record["face"].Text(""));
  person.faceName = names.Use(creatureFace ? Kind::Creature : Kind::Face, record["face"]);
  person.interiorName = names.Use(Kind::Interior, record["interior"]);
  person.welcomeText = ReadShownText(record["welcome"]);
  person.openHours = Choose(record["hours"], kHours, SNpc::kOpenByDay);
  person.talksToUndead = Choose(record["likes"], kCompany, uint8_t{0});
  // Must follow the interior, which the check on letting a room looks at.
  ReadServices(record, person, names);
  person.talk = ReadConversation(record, build);
  build.ContentOf(record).people.Insert(std::move(person));
}

}  // namespace pack
