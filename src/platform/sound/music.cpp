/*
 * Builds a complete module image in memory from a header, patterns and samples, and plays it
 * through libopenmpt. Load checks the parts and joins them into file_; Start parses that image
 * into a new module for each voice, so voices of one song keep separate positions. A failed Load
 * leaves file_ empty, and Start then gives null.
 */
#include "platform/sound/music.h"

#include <libopenmpt/libopenmpt.h>

#include <algorithm>
#include <bit>

namespace {

constexpr int kBytesPerWord = 2;

using Module = std::unique_ptr<openmpt_module, decltype(&openmpt_module_destroy)>;

class ModuleVoice : public Voice {
 public:
  ModuleVoice(Module module, int rate) : module_(std::move(module)), rate_(rate) {}

  size_t Render(std::span<int16_t> frames) override {
    return openmpt_module_read_mono(module_.get(), rate_, frames.size(), frames.data());
  }

 private:
  Module module_;
  int rate_;
};

void Append(std::vector<uint8_t>& to, std::span<const uint8_t> bytes) {
  to.insert(to.end(), bytes.begin(), bytes.end());
}

// Appends the sample's bytes and makes its description agree with them.
void AppendSample(std::vector<uint8_t>& body, ModuleSample& sample, const ModuleSampleData& data) {
  const size_t start = body.size();
  Append(body, data.start);
  Append(body, data.continuation);
  // With a length of 5 words and 7 bytes of data, words is 3 and the resize drops the odd byte, so
  // the next sample starts where the header says.
  const int words = static_cast<int>(
      std::min<size_t>(sample.length.Get(), (body.size() - start) / kBytesPerWord));
  body.resize(start + static_cast<size_t>(words) * kBytesPerWord);

  sample.length.Set(words);
  // The start is cut first, as the length depends on it: with 3 words, start 2 and length 4 become
  // 2 and 1.
  sample.repeatStart.Set(std::min(sample.repeatStart.Get(), words));
  sample.repeatLength.Set(std::min(sample.repeatLength.Get(), words - sample.repeatStart.Get()));
}

}  // namespace

bool hssMusic::Load(ModuleHeader header, std::span<const std::span<const uint8_t>> patterns,
                    std::span<const ModuleSampleData> samples) {
  file_.clear();
  // An unknown signature must stop here: it makes PatternSize 0, and every pattern would pass the
  // size check.
  if (header.ChannelCount() == 0 || header.songLength == 0 ||
      header.songLength > header.order.size()) {
    return false;
  }

  // A module file holds as many patterns as its highest position names, played or not.
  std::fill(header.order.begin() + header.songLength, header.order.end(), 0);
  // Pattern numbers start at 0, so a highest of 2 needs three patterns.
  const size_t patternCount = std::ranges::max(header.order) + 1;
  if (patternCount > patterns.size()) return false;

  std::vector<uint8_t> body;
  for (const std::span<const uint8_t> pattern : patterns.first(patternCount)) {
    if (pattern.size() < header.PatternSize()) return false;
    Append(body, pattern.first(header.PatternSize()));
  }
  for (size_t i = 0; i < ModuleHeader::kSamples; ++i) {
    AppendSample(body, header.samples[i], i < samples.size() ? samples[i] : ModuleSampleData{});
  }

  // The header goes in only now, since AppendSample has been changing its lengths.
  Append(file_, std::bit_cast<std::array<uint8_t, sizeof header>>(header));
  Append(file_, body);
  return true;
}

std::unique_ptr<Voice> hssMusic::Start(int outputRate) const {
  constexpr int kForEver = -1;
  if (file_.empty()) return nullptr;
  Module module(openmpt_module_create_from_memory2(
                    file_.data(), file_.size(), openmpt_log_func_silent, nullptr,
                    openmpt_error_func_ignore, nullptr, nullptr, nullptr, nullptr),
                openmpt_module_destroy);
  if (!module) return nullptr;
  openmpt_module_set_repeat_count(module.get(), loop_ ? kForEver : 0);
  return std::make_unique<ModuleVoice>(std::move(module), outputRate);
}
