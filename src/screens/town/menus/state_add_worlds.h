#pragma once

#include <array>
#include <vector>

#include "ui/helpers/page_arrows.h"
#include "ui/state.h"
#include "world/database/world_db_set.h"

// Lists the additional worlds, page by page. It only shows them: its boxes and delete buttons
// change nothing.
class SStateAddWorlds : public SState {
 public:
  SStateAddWorlds(UiContext& ui, const std::vector<AdditionalWorld>& worlds)
      : SState(ui), worlds_(worlds) {}

  void Enter(const StateParams& params) override;

 private:
  struct Row {
    STextCtrl name;
    STextCtrl type;
    SButtonCtrl enabledBox;
    SButtonCtrl disabledBox;
    SButtonCtrl remove;
  };

  static constexpr int kMostRows = 10;

  int RowsPerPage() const;
  int WorldCount() const { return static_cast<int>(worlds_.size()); }
  void AddTable();
  void ShowPage(int page);

  const std::vector<AdditionalWorld>& worlds_;
  std::array<Row, kMostRows> rows_;
  PageArrows arrows_;
  int page_ = 0;
};
