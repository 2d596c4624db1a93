/*
 * Plays sounds and music through the simulated handheld and judges them by the samples that the
 * host pulls out. SetUp builds a world of records in memory and loads it into a SSoundTable, which
 * plays through a SSoundPlayer. Listen moves the mixer on by a number of samples, so nothing is
 * heard or ends between calls. Pitch is measured by counting cycles and loudness by the highest
 * sample.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <numbers>
#include <thread>
#include <utility>

#include "core/preferences/preferences.h"
#include "core/sound/sound_table.h"
#include "core/stream/stream.h"
#include "support/test_device.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kVersion = 116;
constexpr int kSecond = 44100;
constexpr int kAmplitude = 20000;

void Put(SStream& stream, std::string_view text) {
  for (char c : text) stream.Value8(c);
}

// A tenth of a second of 500 Hz.
void PutTone(SStream& stream, int rate, int bits) {
  const int frames = rate / 10;
  const int bytes = bits / 8;
  Put(stream, "RIFF....WAVEfmt ");
  // The format chunk as packed 32-bit words: its size of 16, PCM with one channel, the rate, the
  // bytes a second, and the frame size with the bits per sample.
  for (int word : {16, 1 | 1 << 16, rate, rate * bytes, bytes | bits << 16}) stream.Value32(word);
  Put(stream, "data");
  int size = frames * bytes;
  stream.Value32(size);
  for (int i = 0; i < frames; ++i) {
    int value = static_cast<int>(kAmplitude * std::sin(2 * std::numbers::pi * 500 * i / rate));
    // WAV samples of 8 bits are unsigned around 128, so the peak of 20,000 is stored as 206.
    int coarse = value / 256 + 128;
    bits == 8 ? stream.Value8(coarse) : stream.Value16(value);
  }
}

int Peak(const std::vector<int16_t>& heard) { return std::ranges::max(heard); }

int Cycles(const std::vector<int16_t>& heard) {
  int cycles = 0;
  // Each fall from zero or above to below zero ends a cycle, so a tenth of a second at 500 Hz
  // counts 50.
  for (size_t i = 1; i < heard.size(); ++i) cycles += heard[i - 1] >= 0 && heard[i] < 0;
  return cycles;
}

class SoundTest : public testing::Test {
 protected:
  void SetUp() override {
    // One bank, two songs and three sounds. The records below must match these counts and come in
    // this order.
    Add([](SStream& stream) { SoundSectionHeader{1, 2, 3}.Serialize(stream); });
    AddBank();
    AddSong("song", 0);
    // Its order list asks for pattern 1, but only pattern 0 is there.
    AddSong("torn", 1);
    AddSound("fine", [](SStream& stream) { PutTone(stream, 22050, 16); });
    AddSound("coarse", [](SStream& stream) { PutTone(stream, 8000, 8); });
    // The format chunk claims a size of 0x7FFFFFFF, far more than the record holds.
    AddSound("broken", [](SStream& stream) { Put(stream, "RIFF....WAVEfmt \xff\xff\xff\x7f"); });
    database = device.OpenDatabaseOf(records);
    player.Init();
    uint16_t recordId = 1;
    ASSERT_TRUE(sounds.LoadFromWorld(*database, recordId, kVersion));
    ASSERT_EQ(recordId, records.size() + 1);
  }

  void Add(const std::function<void(SStream&)>& write) {
    SStream stream = SStream::OpenWrite();
    write(stream);
    AddBytes({stream.GetBuffer().begin(), stream.GetBuffer().end()});
  }

  void AddBytes(Bytes bytes) {
    // Ids count up from 1 in the order of adding, which is why loading starts at record 1.
    records.push_back(
        {.uniqueId = static_cast<uint32_t>(records.size() + 1), .data = std::move(bytes)});
  }

  void AddSound(const char* name, void (*write)(SStream&)) {
    Add([&](SStream& stream) {
      SoundHeader{SName(name)}.Serialize(stream, kVersion);
      write(stream);
    });
  }

  // One long sample, silent but for a square wave of 32 bytes that lies in its second record.
  // Its loop starts there and claims to reach far beyond the end.
  static ModuleHeader Module() {
    ModuleHeader module{.songLength = 1, .signature = {'M', '.', 'K', '.'}};
    // Lengths and loop points are in words of two bytes: one full record and 16 words more.
    module.samples[0].length.Set(MusicBankHeader::kWordsPerRecord + 16);
    module.samples[0].volume = kFullVolume;
    module.samples[0].repeatStart.Set(MusicBankHeader::kWordsPerRecord);
    module.samples[0].repeatLength.Set(999);
    return module;
  }

  void AddBank() {
    Add([](SStream& s) { MusicBankHeader{SName("bank"), Module(), 1}.Serialize(s, kVersion); });
    AddBytes(Bytes(size_t{2} * MusicBankHeader::kWordsPerRecord));
    Bytes square(32, 100);
    // Stored as the byte 156, which reads as -100 in the signed samples of a module.
    std::fill_n(square.begin(), 16, -100);
    AddBytes(square);
  }

  void AddSong(const char* name, uint8_t firstPattern) {
    ModuleHeader module = Module();
    module.order[0] = firstPattern;
    Add([&](SStream& stream) { SongHeader{SName(name), "bank", 1}.Serialize(stream); });
    Add([&](SStream& stream) { SerializeMusicPart(module, stream); });
    Bytes pattern = {0x00, 214, 0x10, 0x00};  // Sample 1 at 16,574 bytes a second.
    pattern.resize(module.PatternSize());
    AddBytes(pattern);
  }

  std::vector<int16_t> Listen(int samples) { return device.host.PullAudio(samples); }

  TestDevice device;
  std::vector<PdbRecord> records;
  std::unique_ptr<SDatabase> database;
  SPreferences preferences;
  // The player refers to the device and the preferences, and the table to the player, so the
  // members have to be declared in this order.
  SSoundPlayer player{device.handheld.sound, preferences, device.clock};
  SSoundTable sounds{player};
};

TEST_F(SoundTest, AToneKeepsItsPitchAtAnyRateAndEnds) {
  for (const char* name : {"fine", "coarse"}) {
    // The second tone gets channel 3 again, as the first has ended by then.
    EXPECT_EQ(sounds.PlaySound(name), 3);
    const std::vector<int16_t> heard = Listen(kSecond);
    EXPECT_EQ(Cycles(heard), 50) << name;
    EXPECT_NEAR(Peak(heard), kAmplitude, 400) << name;
  }
}

TEST_F(SoundTest, LevelAndVolumeMultiplyAndTheSumSaturates) {
  player.SetVolumes(7, -2);
  EXPECT_EQ(preferences.musicVolume, 0);
  sounds.PlaySound("fine", 4);
  // Level 4 counts as 25/64 and volume 7 as 44/64, so the peak is about 5,371.
  EXPECT_NEAR(Peak(Listen(kSecond)), kAmplitude * (25.0 / 64) * (44.0 / 64), 20);

  player.SetVolumes(10, 10);
  sounds.PlaySound("fine");
  sounds.PlaySound("fine");
  const std::vector<int16_t> heard = Listen(kSecond);
  // Two tones in step add up to about 40,000, which must stop at 32,767. If the sum wrapped round,
  // its sign would flip and the count of cycles would rise.
  EXPECT_EQ(Peak(heard), INT16_MAX);
  EXPECT_EQ(Cycles(heard), 50);
}

TEST_F(SoundTest, ALoopLastsUntilStoppedAndTheNextPlayDoesNotLoop) {
  const ChannelHandle loop = sounds.PlayLoop("fine");
  // A second holds ten rounds of the tone, at 50 cycles each.
  EXPECT_EQ(Cycles(Listen(kSecond)), 500);
  player.PauseChannel(loop);
  EXPECT_EQ(Peak(Listen(kSecond)), 0);
  player.ResumeChannel(loop);
  EXPECT_EQ(Cycles(Listen(kSecond)), 500);
  player.StopSoundChannel(loop);
  sounds.PlaySound("fine");
  EXPECT_EQ(Cycles(Listen(kSecond)), 50);
}

TEST_F(SoundTest, AMapChangeSilencesThePausedSoundsThatItUnloads) {
  const std::string_view mapSounds[] = {"fine"};
  sounds.PreparePreload(mapSounds);
  EXPECT_FALSE(sounds.FindByName("fine")->IsLoaded());
  sounds.PlayLoop("fine");
  // Unloading happens while the loop is paused, so resuming must not bring back a sound whose
  // samples are gone.
  player.Speaker().PauseSounds();
  sounds.ClearNeededFlags();
  sounds.UnloadUnneeded();
  player.Speaker().ResumeSounds();
  EXPECT_EQ(Peak(Listen(kSecond)), 0);
  // It was not among the map's sounds, and stays loaded.
  EXPECT_TRUE(sounds.FindByName("coarse")->IsLoaded());
}

TEST_F(SoundTest, ASongPlaysFromItsRecords) {
  ASSERT_EQ(sounds.PlayMusicByName("song"), 0);
  // Stopping no sound must leave the music playing.
  player.StopSoundChannel(kNoSound);
  // The silent first record has to run out before the square wave begins.
  Listen(4 * kSecond);
  // The wave is 32 bytes long, which gives about 518 cycles a second. The count fits only if the
  // loop is cut to the bytes that exist.
  EXPECT_NEAR(Cycles(Listen(kSecond)), 16574 / 32.0, 5);
  player.StopMusic();
  EXPECT_EQ(Peak(Listen(kSecond)), 0);
}

TEST_F(SoundTest, WhatCannotBePlayedIsRefused) {
  EXPECT_EQ(sounds.PlaySound("unknown"), kNoSound);
  EXPECT_EQ(sounds.PlaySound("broken"), kNoSound);
  EXPECT_EQ(sounds.PlaySound("fine", 11), kNoSound);
  EXPECT_EQ(sounds.PlayMusicByName("torn"), kNoChannel);
  // Without Listen no sound ends, so these plays use up the channels.
  for (int i = 0; i < 64; ++i) sounds.PlaySound("fine");
  EXPECT_EQ(sounds.PlaySound("fine"), kNoChannel);

  device.host.hasSound = false;
  player.Init();
  EXPECT_EQ(sounds.PlaySound("fine"), kNoChannel);
  EXPECT_EQ(sounds.PlayMusicByName("song"), kNoChannel);
}

TEST_F(SoundTest, SoundsComeAndGoWhileTheMixerRuns) {
  std::atomic<int> blocksHeard = 0;
  // Pulls audio on a second thread while the loop below starts, pauses, unloads and changes
  // volumes. The counter is declared first, so it outlives the thread.
  std::jthread mixer([&](const std::stop_token& stop) {
    while (!stop.stop_requested()) blocksHeard += Peak(Listen(64)) > 0;
  });
  // Goes on until 200 blocks were not silent, so the two threads have truly overlapped.
  while (blocksHeard < 200) {
    player.PauseChannel(sounds.PlayLoop("fine"));
    player.Speaker().ResumeSounds();
    sounds.PlayMusicByName("song");
    player.SetVolumes(9, 9);
    // As the handheld does when it goes to sleep and wakes up again.
    player.Speaker().PauseStream();
    player.Speaker().ResumeStream();
    sounds.UnloadUnneeded();
  }
  player.StopMusic();
  // Assigning an empty thread asks the old one to stop and waits for it, so the last Listen runs
  // alone.
  mixer = {};
  EXPECT_EQ(Peak(Listen(kSecond)), 0);
}

}  // namespace
