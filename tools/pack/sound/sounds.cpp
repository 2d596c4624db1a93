/*
 * Renders each sound by running the sox program: every voice becomes a scratch file, and one last
 * run mixes them and applies the effects. MakeSounds reads all recipes before it renders one, so a
 * mistake in a manifest shows before sox starts. The renders then run in parallel and go through
 * the cache under a digest of the recipe. MakeRawSamples takes the same path with other output
 * settings.
 */
#include "pack/sound/sounds.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "pack/output/parallel.h"
#include "pack/source/words.h"

namespace pack {
namespace {

// Change this whenever the same recipes are to give other bytes: it outdates the cache.
constexpr std::string_view kCacheEdition = "sounds 1";
constexpr int kUsualRate = 22050;

using Arguments = std::vector<std::string>;

// A new field that changes the rendered bytes must also go into KeyOf. `place` stays out of the
// key, as it only serves error messages.
struct Recipe {
  std::string rate;
  std::vector<std::string> voices;
  std::string effects;
  Place place;
  std::string bits = "16";
  std::string fileType = "wav";
};

// Holds the files of one Render and removes them when it ends, also by an exception. A copy would
// delete the folder under the other object, hence no copying.
class ScratchFolder {
 public:
  ScratchFolder() { std::filesystem::create_directories(path_); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    // The destructor may run while a SourceError unwinds, so the removal must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  std::string File(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_ =
      ScratchPathBeside(std::filesystem::temp_directory_path() / "valdrune-sound");
};

// `files` also carries format options. No shell is involved: `effects` is split at white space, so
// quotes do not hold words together.
void RunSox(const Arguments& files, const std::string& effects, const Place& place) {
  // Repeatable noise, no dither, and no messages but errors.
  Arguments arguments = {"sox", "-R", "-D", "-V1"};
  arguments.insert(arguments.end(), files.begin(), files.end());
  for (const std::string& word : Words(effects)) arguments.push_back(word);
  // Pointers are taken once `arguments` is complete, since growing it could move the strings.
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, "sox", nullptr, nullptr, pointers.data(), environ) != 0) {
    throw SourceError(place, "sox, which renders the sounds, is not installed");
  }
  int status = 0;
  // A nonzero status covers both an error exit and death by a signal.
  if (waitpid(child, &status, 0) != child || status != 0) {
    throw SourceError(place, "sox refuses '" + effects + "'");
  }
}

Bytes Render(const Recipe& recipe) {
  const ScratchFolder scratch;
  Arguments mix;
  // sox refuses to mix fewer than two inputs, so a single voice goes without -m.
  if (recipe.voices.size() > 1) mix.emplace_back("-m");
  for (size_t i = 0; i < recipe.voices.size(); ++i) {
    const std::string voice = scratch.File(std::to_string(i) + ".wav");
    // -n stands for no input file: the voice's synth effect makes the samples.
    RunSox({"-r", recipe.rate, "-c", "1", "-n", voice}, recipe.voices[i], recipe.place);
    mix.push_back(voice);
  }
  // sox picks the format by the extension: "raw" gives samples without a header.
  const std::string sound = scratch.File("sound." + recipe.fileType);
  mix.insert(mix.end(), {"-c", "1", "-b", recipe.bits, "-e", "signed-integer", sound});
  RunSox(mix, recipe.effects, recipe.place);
  return ReadBytes(sound);
}

Digest KeyOf(const Recipe& recipe) {
  Digest key;
  key.Add(kCacheEdition).Add(recipe.rate).Add(recipe.bits).Add(recipe.fileType).Add(recipe.effects);
  for (const std::string& voice : recipe.voices) key.Add(voice);
  return key;
}

Recipe ReadRecipe(const YamlNode& entry, const Scope& member) {
  Recipe recipe{.rate = std::to_string(entry["rate"].Int(kUsualRate)), .place = entry.Where()};
  for (const YamlNode& voice : entry["voices"].Items()) {
    recipe.voices.push_back(Substituted(voice, member));
    // Tested after substitution, on the text that sox will get. The blank in the prefix refuses a
    // word that merely starts with "synth".
    if (!recipe.voices.back().starts_with("synth ")) voice.Fail("a voice begins with 'synth'");
  }
  if (recipe.voices.empty()) entry.Fail("a sound needs 'voices'");
  if (entry["effects"]) recipe.effects = Substituted(entry["effects"], member);
  return recipe;
}

Bytes RenderCached(const Recipe& recipe, const Cache& cache) {
  // The cache stores lists of records; a sound is a list of one.
  return cache.Fetch(KeyOf(recipe), [&] { return Cache::Records{Render(recipe)}; }).at(0);
}

}  // namespace

std::vector<Asset> MakeSounds(const std::vector<std::filesystem::path>& manifests,
                              const Cache& cache) {
  std::vector<Asset> sounds;
  std::vector<Recipe> recipes;
  for (const std::filesystem::path& file : manifests) {
    for (const YamlNode& entry : YamlNode::Load(file).Items()) {
      entry.AllowKeys({"id", "name", "each", "rate", "voices", "effects"});
      // One namer serves the whole entry, because it counts through the ids from member to member.
      AssetNamer namer(entry["id"], entry["name"]);
      for (const Scope& member : FamilyMembers(entry["each"])) {
        sounds.push_back(namer.Next(member));
        recipes.push_back(ReadRecipe(entry, member));
      }
      namer.CheckAllUsed();
    }
  }
  // Both vectors have their final size by now, and each index writes just its own element, so no
  // lock is needed.
  ForEachInParallel(recipes.size(), [&](size_t index) {
    sounds[index].data = RenderCached(recipes[index], cache);
  });
  return sounds;
}

Bytes MakeRawSamples(const YamlNode& entry, int rate, const Cache& cache) {
  // With an empty scope the entry's expressions get no `each` variables and no `index`. Its own
  // rate must still be a whole number if given, though the next line replaces it.
  Recipe recipe = ReadRecipe(entry, Scope());
  recipe.rate = std::to_string(rate);
  recipe.bits = "8";
  recipe.fileType = "raw";
  return RenderCached(recipe, cache);
}

}  // namespace pack
