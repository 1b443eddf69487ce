// A game window with no screen, for generating puzzles in batch: it draws nothing, and a stop
// request reaches the generator the way a close request does, through QuitFlag at a yield.
#pragma once

#include <atomic>
#include <string>

#include "core/GameState.h"
#include "core/GameWindow.h"

namespace gridon {

class HeadlessWindow final : public GameWindow {
 public:
  // `stop`, when given, is watched at every yield; once it is true the generator is told to quit.
  explicit HeadlessWindow(GameState& state, const std::atomic<bool>* stop = nullptr)
      : state_(state), stop_(stop) {}

  void ClearSurface() override {}
  void DrawGrid() override {}
  void DrawCell() override {}
  void DrawCursor() override {}
  void DrawCellMarked() override {}
  void ShowSuccess() override {}

  void LetEventsRun() override {
    if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) state_.QuitFlag = true;
  }
  void SetTitle(const std::string&) override {}
  bool IsNewCluesChecked(int) const override { return false; }
  bool IsNagVisible() const override { return false; }
  void FocusMyFocus() override {}
  void EndProgram() override { state_.QuitFlag = true; }

 private:
  GameState& state_;
  const std::atomic<bool>* stop_;
};

}  // namespace gridon
