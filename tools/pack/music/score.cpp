/*
 * Spells a song out as one step for each row of each track. `ReadScore` hands every track the same
 * chords and bar length, and `ReadTrack` makes one bar of steps for each chord, which is what
 * keeps the tracks equally long. Written notes get their pitch from `ReadPitch`, while the degrees
 * of a figure go through `ChordPitch` with the chord of the bar.
 */
#include "pack/music/score.h"

#include <algorithm>
#include <map>
#include <regex>

#include "pack/source/words.h"
#include "platform/sound/voice.h"

namespace pack {
namespace {

constexpr int kOctave = 12;
constexpr int kMinorThird = 3;
constexpr int kMajorThird = 4;
constexpr int kFifth = 7;

using Bar = std::vector<std::string>;

// Semitones above c.
int PitchClass(const std::string& letter, const std::string& accidental) {
  // The spaces are the black keys, so a letter's position is its semitone: e is 4 and f is 5.
  // Callers have matched the letter already, so it is found.
  constexpr std::string_view kKeyboard = "c d ef g a b";
  const int natural = static_cast<int>(kKeyboard.find(static_cast<char>(std::tolower(letter[0]))));
  // May leave the octave: cb is -1 and b# is 12.
  return natural + (accidental == "#") - (accidental == "b");
}

// A degree of a chord ("1", "3", "5", "8", "10", "12", "15") whose root is the first of its name at
// or above `floor`.
int ChordPitch(const std::string& chord, const std::string& degree, int floor,
               const YamlNode& source) {
  static const std::regex kChord("([A-G])([#b]?)(m?)");
  std::smatch parts;
  if (!std::regex_match(chord, parts, kChord)) source.Fail("'" + chord + "' is no chord");
  const int third = parts[3] == "m" ? kMinorThird : kMajorThird;
  const std::map<std::string, int> intervals = {{"1", 0},
                                                {"3", third},
                                                {"5", kFifth},
                                                {"8", kOctave},
                                                {"10", kOctave + third},
                                                {"12", kOctave + kFifth},
                                                {"15", 2 * kOctave}};
  if (!intervals.contains(degree)) source.Fail("'" + degree + "' is no degree of a chord");
  // Adding an octave keeps the remainder from going negative, even for Cb. With Am and a floor of
  // e3 (40), a is 9, (9 - 4 + 12) % 12 = 5, and the root is 45. Degree 3 then gives 48, which is
  // c4.
  const int root = floor + (PitchClass(parts[1], parts[2]) - floor % kOctave + kOctave) % kOctave;
  return root + intervals.at(degree);
}

std::vector<Bar> ReadBars(const YamlNode& text, int rowsPerBar) {
  std::vector<Bar> bars;
  for (const std::string& written : Split(text.Text(), '|')) {
    const Bar bar = Words(written);
    // Bar lines may also open and close the text, as the empty pieces they leave are skipped and
    // not counted.
    if (bar.empty()) continue;
    if (std::ssize(bar) != rowsPerBar) {
      text.Fail("bar " + std::to_string(bars.size() + 1) + " has " + std::to_string(bar.size()) +
                " rows instead of " + std::to_string(rowsPerBar));
    }
    bars.push_back(bar);
  }
  if (bars.empty()) text.Fail("there are no bars");
  return bars;
}

// A track has one bar for each chord. It repeats its bars as needed, and is silent outside the
// stretch that `bars` names.
Track ReadTrack(const YamlNode& entry, const std::vector<std::string>& chords, int rowsPerBar) {
  entry.AllowKeys({"instrument", "volume", "notes", "figure", "from", "bars", "transpose"});
  Track track{entry["instrument"].Text(), entry["volume"].Int(kFullVolume), {}, entry.Where()};
  if (track.volume < 0 || track.volume > kFullVolume) entry.Fail("a volume runs from 0 to 64");
  // When an entry has both keys, the figure is used and the notes are passed over.
  const bool isFigure = static_cast<bool>(entry["figure"]);
  const YamlNode text = entry[isFigure ? "figure" : "notes"];
  const std::vector<Bar> bars = ReadBars(text, rowsPerBar);
  const int floor = isFigure ? ReadPitch(entry["from"].Text(), entry) : 0;
  const std::vector<std::string> heard = WordsAndRanges(entry["bars"].Text(""));

  // Counts only the bars that are heard, so a track that enters at the third chord starts with its
  // own first bar. With two bars it repeats them as 1, 2, 1, 2.
  size_t played = 0;
  for (size_t i = 0; i < chords.size(); ++i) {
    if (!heard.empty() && std::ranges::find(heard, std::to_string(i + 1)) == heard.end()) {
      track.steps.insert(track.steps.end(), rowsPerBar, {Step::Kind::Rest});
      continue;
    }
    for (const std::string& word : bars[played++ % bars.size()]) {
      if (word == "." || word == "-") {
        // A dot lets the note ring on, a dash ends it.
        track.steps.push_back({word == "." ? Step::Kind::Hold : Step::Kind::Rest});
        continue;
      }
      const int pitch = isFigure ? ChordPitch(chords[i], word, floor, text) : ReadPitch(word, text);
      track.steps.push_back({Step::Kind::Note, pitch + entry["transpose"].Int(0)});
    }
  }
  return track;
}

}  // namespace

int ReadPitch(std::string_view note, const YamlNode& source) {
  static const std::regex kNote("([a-g])([#b]?)([0-8])");
  const std::string text(note);
  std::smatch parts;
  if (!std::regex_match(text, parts, kNote)) source.Fail("'" + text + "' is no note");
  // "bb2" is 2 * 12 + 11 - 1 = 34. An accidental can cross the octave: "cb4" is 47, the same as
  // "b3".
  return std::stoi(parts[3]) * kOctave + PitchClass(parts[1], parts[2]);
}

Score ReadScore(const YamlNode& song) {
  song.AllowKeys({"name", "bank", "tempo", "bar", "chords", "tracks"});
  Score score{song["name"].Text(), song["bank"].Text(), song["tempo"].Int(), {}, song.Where()};
  const std::vector<std::string> chords = Words(song["chords"].Text());
  for (const YamlNode& entry : song["tracks"].Items()) {
    score.tracks.push_back(ReadTrack(entry, chords, song["bar"].Int()));
  }
  // `Arrange` relies on this, as it takes the song's length from the first track and writes to its
  // first and last rows.
  if (chords.empty() || score.tracks.empty()) song.Fail("a song needs chords and tracks");
  return score;
}

}  // namespace pack
