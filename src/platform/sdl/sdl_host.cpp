#include "platform/sdl/sdl_host.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/box_lines.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/window_icon.h"

namespace {

using Kind = HostInput::Kind;

constexpr char kTitle[] = "Valdrune";

// Set, it has every box of the desktop's write its lines to stderr as well, as the box is given
// them, so that a check can read what a box shows where no one can see it.
constexpr char kEchoBoxes[] = "VALDRUNE_ECHO_BOXES";

void ShowBox(SDL_MessageBoxFlags kind, const char* title, const std::string& message,
             SDL_Window* parent) {
  if (SDL_getenv(kEchoBoxes) != nullptr) {
    for (const std::string& line : ParagraphsOf(message)) {
      std::fprintf(stderr, "valdrune box: %s\n", line.c_str());
    }
  }
  SDL_ShowSimpleMessageBox(kind, title, message.c_str(), parent);
}

// The longest that a wait leaves the window unattended.
constexpr uint64_t kLongestNapMilliseconds = 40;

// Keys count by their place, so WASD lie under the left hand on every layout.
std::optional<Button> ButtonOf(SDL_Scancode key) {
  switch (key) {
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W: return Button::Up;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S: return Button::Down;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A: return Button::Left;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D: return Button::Right;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_SPACE: return Button::Select;
    case SDL_SCANCODE_1: return Button::App1;
    case SDL_SCANCODE_2: return Button::App2;
    case SDL_SCANCODE_3: return Button::App3;
    case SDL_SCANCODE_4: return Button::App4;
    case SDL_SCANCODE_Q: return Button::LeftTrigger;
    case SDL_SCANCODE_E: return Button::RightTrigger;
    case SDL_SCANCODE_F: return Button::Function;
    case SDL_SCANCODE_POWER: return Button::Power;
    default: return std::nullopt;
  }
}

// What became of the display, as Xlib tells of it. Xlib calls its handlers in the thread that made
// the call that failed, which is the game's own, in the midst of whatever it was doing: a frame, a
// load, a save. So the handlers only mark what was lost, and the host then hands the game the same
// quit event as a closed window, whose closing save runs from the main loop at a point where the
// game is whole. Saving from within a handler, which Xlib's older rule asks never to return, would
// save a game caught halfway through a step or a load.
//
// A broken connection goes first to the handler of every display, which Xlib then follows with the
// display's own exit handler. That exit handler returns, so Xlib does not end the process: the call
// that failed returns, as every later call on that display does at once, and the host makes none.
// A window that another client destroyed is told of by its DestroyNotify, and by the errors of the
// calls on it that were under way: those errors are ours to take, and any other goes on to the
// handler that was there before. Xlib's handlers are handed no object of ours, so what they learn
// is kept here, for the one display that the game has.
//
// SDL's Wayland driver takes a compositor that went away for its own quit event, once, when the
// connection fails as it reads events: the host cannot tell that from a closed window, and it needs
// nothing more, as calls on a broken Wayland connection fail at once rather than wait.
struct DisplayWatch {
  Display* display = nullptr;
  Window window = 0;
  XIOErrorHandler connectionChained = nullptr;
  XErrorHandler errorChained = nullptr;
  bool lost = false;
};

DisplayWatch watch;

int OnConnectionLost(Display* display) {
  if (display == watch.display) {
    watch.lost = true;
    return 0;
  }
  return watch.connectionChained ? watch.connectionChained(display) : 0;
}

void OnConnectionLostExit(Display* /*display*/, void* /*data*/) {}

int OnError(Display* display, XErrorEvent* error) {
  const bool onOurWindow = display == watch.display && error->resourceid == watch.window;
  if (onOurWindow && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    watch.lost = true;
    return 0;
  }
  return watch.errorChained ? watch.errorChained(display, error) : 0;
}

void WatchDisplay(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  watch.display = info.info.x11.display;
  watch.window = info.info.x11.window;
  watch.connectionChained = XSetIOErrorHandler(OnConnectionLost);
  XSetIOErrorExitHandler(watch.display, OnConnectionLostExit, nullptr);
  watch.errorChained = XSetErrorHandler(OnError);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void TakeWindowManagerEvent(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message.msg.x11.event;
  if (event.type == DestroyNotify && event.xdestroywindow.window == watch.window) {
    watch.lost = true;
  }
}

}  // namespace

SdlHost::Library::~Library() {
  if (quits) SDL_Quit();
}

SdlHost::~SdlHost() {
  if (!DisplayLost()) return;
  window_.Abandon();
  library_.quits = false;
}

bool SdlHost::DisplayLost() const { return watch.lost; }

std::optional<std::string> SdlHost::OpenDisplay() {
  // Left to itself, SDL falls back to a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The window scales its picture itself (see SdlWindow).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SetWindowClass();
  // This also turns SIGINT and SIGTERM into the quit event.
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !window_.Create(kTitle)) return SDL_GetError();
  WatchDisplay(window_.Handle());
  SDL_StopTextInput();
  return std::nullopt;
}

uint64_t SdlHost::Milliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t SdlHost::UnixSeconds() {
  using std::chrono::system_clock;
  return system_clock::to_time_t(system_clock::now());
}

void SdlHost::Sleep(uint32_t milliseconds) {
  const uint64_t end = Milliseconds() + milliseconds;
  for (uint64_t now = Milliseconds(); now < end; now = Milliseconds()) {
    SDL_Delay(static_cast<Uint32>(std::min(end - now, kLongestNapMilliseconds)));
    PumpEvents();
  }
}

std::optional<HostInput> SdlHost::NextInput() {
  if (input_.empty()) PumpEvents();
  if (input_.empty()) return std::nullopt;
  const HostInput input = input_.front();
  input_.pop_front();
  return input;
}

void SdlHost::ShowPicture(const HostPicture& picture) {
  if (DisplayLost()) return;
  window_.Show(picture);
  PumpEvents();
}

void SdlHost::ShowAlert(std::string_view text) {
  std::fprintf(stderr, "valdrune: %s\n", std::string(text).c_str());
  if (!window_.IsOpen() || DisplayLost()) return;
  const std::string message = ForTheBox(ParagraphsOf(text));
  ShowBox(SDL_MESSAGEBOX_WARNING, kTitle, message, window_.Handle());
}

void SdlHost::Note(std::string_view text) {
  std::fprintf(stderr, "valdrune: %s\n", std::string(text).c_str());
}

void SdlHost::ShowFailure(std::string_view title, std::span<const std::string> paragraphs) {
  // There is no desktop left to show it on; the box would open a connection of its own, and on a
  // display that lives on, wait for a player who has no window of the game's.
  if (DisplayLost()) return;
  window_.Hide();
  const std::string caption(title);
  const std::string message = ForTheBox(paragraphs);
  ShowBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), message, nullptr);
}

std::unique_ptr<AudioOutput> SdlHost::OpenAudio(SoundFormat format, SoundCallback callback) {
  return OpenSdlAudio(format, std::move(callback));
}

void SdlHost::PumpEvents() {
  for (SDL_Event event; !DisplayLost() && SDL_PollEvent(&event) != 0;) Translate(event);
  if (DisplayLost()) return EndWithoutDisplay();
  if (std::exchange(needsRedraw_, false)) window_.Redraw();
}

// The game ends as when its window is closed, and saves a game in progress. No further call goes
// to the display: SDL would wait for its answers for ever.
void SdlHost::EndWithoutDisplay() {
  if (std::exchange(endedWithoutDisplay_, true)) return;
  Note(
      "the game's window is gone (its display ended, or another program took it away), so the "
      "game ends as when its window is closed");
  input_.push_back({Kind::Quit});
}

void SdlHost::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return input_.push_back({Kind::Quit});
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TranslateKey(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateClick(event);
    case SDL_MOUSEMOTION:
      return input_.push_back({Kind::PenMove, window_.ToPicture(event.motion.x, event.motion.y)});
    case SDL_WINDOWEVENT: return FollowWindow();
    case SDL_SYSWMEVENT:
      if (event.syswm.msg) TakeWindowManagerEvent(*event.syswm.msg);
      return;
    default: return;
  }
}

void SdlHost::TranslateKey(const SDL_Event& event) {
  const auto button = ButtonOf(event.key.keysym.scancode);
  if (!button || event.key.repeat != 0) return;
  const Kind kind = event.type == SDL_KEYDOWN ? Kind::ButtonDown : Kind::ButtonUp;
  input_.push_back({.kind = kind, .button = *button});
}

void SdlHost::TranslateClick(const SDL_Event& event) {
  if (event.button.button != SDL_BUTTON_LEFT) return;
  const ScreenPoint point = window_.ToPicture(event.button.x, event.button.y);
  if (event.type == SDL_MOUSEBUTTONUP) {
    input_.push_back({Kind::PenUp, point});
  } else if (window_.Contains(point)) {
    input_.push_back({Kind::PenDown, point});
  }
}

void SdlHost::FollowWindow() {
  needsRedraw_ = true;
  if (window_.IsMinimised() == minimised_) return;
  minimised_ = !minimised_;
  input_.push_back({minimised_ ? Kind::Sleep : Kind::WakeUp});
}
