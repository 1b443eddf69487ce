// What a hint shows over the board while it stands: its cells outlined, its picture, and its text
// in a box that covers none of the cells the step names.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "solver/HintStep.h"
#include "solver/StepPicture.h"

namespace gridon {

// Lies over the board's cells, above the drawing and below the notice panel, and lets every
// click through. Hidden while no hint shows, so the board's pixels are then the drawing's alone.
// It paints in the board's pixels at 100 % scaled to the zoom, as the board itself is drawn, so
// outlines, picture and box follow the zoom.
class HintOverlay : public QWidget {
 public:
  explicit HintOverlay(QWidget* boardArea);

  // One stage: `cells` outlined, the step's picture when `picture` is set, and `text`, or
  // `shortText` where `text` would take more than four lines at 100 %. `named` are the cells
  // the box must leave uncovered.
  void Show(const std::vector<BoardCell>& cells, const std::vector<BoardCell>& named,
            const StepPicture* picture, const QString& text, const QString& shortText);

  // The text box, in the drawing area's pixels; empty while hidden.
  QRect TextBox() const;
  // The text the box shows: the whole sentence or its summary.
  const QString& ShownText() const { return shown_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double Zoom() const;

  std::vector<BoardCell> cells_;
  bool hasPicture_ = false;
  StepPicture picture_;
  QString shown_;
  // In the board's pixels at 100 %, from the overlay's corner.
  QRect textBox_;
};

}  // namespace gridon
