// The window's drawing and host services for tests: records every call with the cursor it saw, and
// can run a scripted "nested event" whenever the code under test lets window events run.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/BoardDrawing.h"
#include "core/GameHost.h"
#include "core/GameState.h"

namespace gridon::testing {

class RecordingWindow : public BoardDrawing, public GameHost {
 public:
  struct Call {
    std::string Name;
    int CursorX = 0;
    int CursorY = 0;
    friend bool operator==(const Call&, const Call&) = default;
  };

  explicit RecordingWindow(GameState& state) : state_(state) {}

  void ClearSurface() override { Record("ClearSurface"); }
  void DrawGrid() override {
    Record("DrawGrid");
    LetEventsRun();
  }
  void DrawCell() override { Record("DrawCell"); }
  void DrawCursor() override {
    Record("DrawCursor");
    LetEventsRun();
  }
  void DrawCellMarked() override { Record("DrawCellMarked"); }
  void ShowSuccess() override { Record("ShowSuccess"); }

  void LetEventsRun() override {
    Record("LetEventsRun");
    if (OnLetEventsRun) {
      // A nested event may itself let events run; run each scripted event once.
      auto handler = std::move(OnLetEventsRun);
      OnLetEventsRun = nullptr;
      handler();
    }
  }
  void SetTitle(const std::string& title) override {
    Title = title;
    Record("SetTitle");
  }
  bool IsNewCluesChecked(int clues) const override {
    const auto it = Checked.find(clues);
    return it != Checked.end() && it->second;
  }
  bool IsNagVisible() const override { return NagVisible; }
  void FocusMyFocus() override { Record("FocusMyFocus"); }
  void EndProgram() override {
    Ended = true;
    Record("EndProgram");
  }

  // Calls with the given name, in order.
  std::vector<Call> CallsNamed(const std::string& name) const {
    std::vector<Call> found;
    for (const auto& call : Calls) {
      if (call.Name == name) found.push_back(call);
    }
    return found;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& call : Calls) names.push_back(call.Name);
    return names;
  }

  std::vector<Call> Calls;
  std::string Title;
  std::map<int, bool> Checked{{36, true}};
  bool NagVisible = false;
  bool Ended = false;
  // Runs once, the next time the code under test lets events run.
  std::function<void()> OnLetEventsRun;

 private:
  void Record(const char* name) { Calls.push_back({name, state_.CursorX, state_.CursorY}); }

  GameState& state_;
};

}  // namespace gridon::testing
