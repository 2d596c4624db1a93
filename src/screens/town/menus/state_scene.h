#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "script/roles/script_outputs.h"
#include "ui/controls/pic_ctrl.h"
#include "ui/controls/scene_text_ctrl.h"
#include "ui/state.h"

class SResource;
struct GameContext;
struct SPictureFrame;

// Tells a story page by page, each a picture with a rising text: the intro, the credits, and the
// scenes that scripts start.
class SStateScene : public SState, public SceneOutput {
 public:
  explicit SStateScene(GameContext& context);

  void Enter(const StateParams& params) override;
  void Leave() override;
  StateCode OnCommand(int id) override;
  StateCode HandleKey(Key /*key*/) override { return NextPage(); }
  StateCode HandleTick() override;
  std::string_view MusicName() const override { return musicName_; }

  void ShowText(std::string_view text) override { text_.WrapText(text); }

 private:
  // Null past the last page, and for a scene that the world lacks.
  const SPictureFrame* CurrentPage() const;
  void ShowPage();
  void ShowPicture(std::string_view name);
  void ReleasePicture();
  StateCode NextPage();
  void SetInterval(std::uint32_t milliseconds);
  void SetRunning(bool running);

  GameContext& context_;
  SceneParams scene_;
  size_t pageIndex_ = 0;
  SResource* pagePicture_ = nullptr;
  std::string musicName_;
  std::uint32_t interval_ = 0;
  bool running_ = false;

  SPicCtrl picture_;
  SSceneTextCtrl text_;
  SButtonCtrl faster_;
  SButtonCtrl slower_;
  SButtonCtrl pause_;
};
