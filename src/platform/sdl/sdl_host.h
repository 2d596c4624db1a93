#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "platform/sdl/sdl_window.h"

union SDL_Event;

// The desktop as a host: a window, the mouse as the pen, the keyboard as the buttons.
class SdlHost final : public Host {
 public:
  SdlHost() = default;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;
  ~SdlHost() override;

  // Nothing when all is well, else why the display cannot be used. Call before the game starts.
  [[nodiscard]] std::optional<std::string> OpenDisplay();

  uint64_t Milliseconds() override;
  int64_t UnixSeconds() override;
  void Sleep(uint32_t milliseconds) override;
  std::optional<HostInput> NextInput() override;
  void ShowPicture(const HostPicture& picture) override;
  void ShowAlert(std::string_view text) override;
  void Note(std::string_view text) override;
  std::unique_ptr<AudioOutput> OpenAudio(SoundFormat format, SoundCallback callback) override;

  // Tells a player who may have no terminal to read why the game ends, in a box of the desktop's
  // own, which needs nothing of the game's data; the window goes first. Each paragraph begins a
  // line; what is not UTF-8 in one, and a line break, shows in the form of EscapeForBox. Returns
  // once the box is answered.
  void ShowFailure(std::string_view title, std::span<const std::string> paragraphs);

 private:
  // Shuts SDL down after the window has gone, unless the display went first.
  struct Library {
    Library() = default;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

    bool quits = true;
  };

  // The display's connection broke, or another client took the window away: the game then ends as
  // when the window is closed, and the host shows nothing more.
  bool DisplayLost() const;
  void PumpEvents();
  void Translate(const SDL_Event& event);
  void TranslateKey(const SDL_Event& event);
  void TranslateClick(const SDL_Event& event);
  void FollowWindow();
  void EndWithoutDisplay();

  Library library_;
  SdlWindow window_;
  std::deque<HostInput> input_;
  bool minimised_ = false;
  bool needsRedraw_ = false;
  bool endedWithoutDisplay_ = false;
};
