// What the game in play asks of the window: the drawing shown, events let run, the title, the
// notice, the focus, and the program's end.
#pragma once

#include <QMainWindow>
#include <functional>
#include <string>
#include <utility>

#include "player/SessionWindow.h"
#include "window/access/FocusHolder.h"
#include "window/input/BoundedEventRun.h"
#include "window/view/BoardView.h"
#include "window/view/NoticePanel.h"

namespace gridon {

// Thrown by EndProgram while start-up runs and caught by Display::Load: the one way out of the
// start-up call stack when the program ends at once. Start-up never runs inside a dispatched
// event, so the exception never crosses Qt's event delivery.
struct ProgramEnd {};

class WindowServices : public SessionWindow {
 public:
  WindowServices(QMainWindow& window, BoardView& view, NoticePanel& nag, FocusHolder& myFocus,
                 BoundedEventRun& eventRun)
      : window_(window), view_(view), nag_(nag), myFocus_(myFocus), eventRun_(eventRun) {}

  void ShowDrawing() override { view_.update(); }
  void LetEventsRun() override;
  void SetTitle(const std::string& title) override;
  bool IsNagVisible() const override { return !nag_.isHidden(); }
  void FocusMyFocus() override { myFocus_.setFocus(Qt::OtherFocusReason); }
  void EndProgram() override;
  void StatisticsNotSaved(const std::string& reason) override {
    if (statisticsNotSaved_) statisticsNotSaved_(reason);
  }
  // Where a failed statistics write is shown.
  void ShowStatisticsFaultsWith(std::function<void(const std::string&)> show) {
    statisticsNotSaved_ = std::move(show);
  }

  // Start-up runs: ending the program leaves it at once (ProgramEnd).
  void SetLoading(bool loading) { loading_ = loading; }
  bool Loading() const { return loading_; }
  // A close request went through: the window is closed and the program is to end.
  void MarkClosed() { closed_ = true; }
  bool Closed() const { return closed_; }

 private:
  QMainWindow& window_;
  BoardView& view_;
  NoticePanel& nag_;
  FocusHolder& myFocus_;
  BoundedEventRun& eventRun_;
  bool loading_ = false;
  bool closed_ = false;
  std::function<void(const std::string&)> statisticsNotSaved_;
};

}  // namespace gridon
