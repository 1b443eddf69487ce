// A label of the menu bar that keeps itself left of a neighbour at the bar's right end.
#pragma once

#include <QLabel>
#include <QMenuBar>
#include <QPointer>

namespace gridon {

// The neighbour is the bar's corner widget (the clock) or another such label; the label follows
// the bar and the neighbour as they move, resize, show or hide, and leaves the bar, its corner
// and the menus where they are: it lies over the bar's free middle.
class CornerLabel : public QLabel {
 protected:
  // Left of `neighbour` while it shows, else of the bar's corner widget while that shows.
  explicit CornerLabel(QMenuBar& bar, QWidget* neighbour = nullptr);

  // Where the label goes, from the bar and the neighbour as they stand.
  virtual void Place() = 0;
  // The neighbour or else the corner widget, whichever shows first; null while neither does.
  const QWidget* ShownNeighbour() const;
  const QMenuBar& Bar() const { return bar_; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMenuBar& bar_;
  QPointer<QWidget> neighbour_;
  QPointer<QWidget> corner_;
};

}  // namespace gridon
