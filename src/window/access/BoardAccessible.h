// The board for assistive technology: a table of 81 cells that screen readers can read, the
// cursor's cell as its focused cell, and the verdict announced.
#pragma once

#include <QWidget>
#include <string>

#include "board/BoardNarration.h"
#include "window/access/Announcer.h"

namespace gridon {

// Announces the verdict to assistive technology. It has no size and paints nothing: it shows,
// and is read, while a verdict stands. It lies in the announcer's status bar, so a screen reader
// speaks it as it shows.
// Tells a screen reader `text` through `notice`: its name, shown, and an alert; an empty text
// hides it. The verdict and a hint's stages are both said this way.
void AnnounceNotice(QWidget& notice, const QString& text);

class VerdictNotice : public QWidget {
 public:
  explicit VerdictNotice(QWidget* parent);
};

// Lies over the board's cells and paints nothing; clicks pass through it to the drawing area.
// Its accessible interface is the table; the cells' names come from the narration, which the
// window keeps told of every drawing. What the player changes, and the verdict, are spoken
// through `announcer`.
class BoardTable : public QWidget, public NarrationListener {
 public:
  BoardTable(const BoardNarration& narration, Announcer& announcer, QWidget* parent);

  const BoardNarration& Narration() const { return narration_; }
  VerdictNotice* Notice() const { return notice_; }
  // The cell's own pixels, from its near edges to its far edges, in the drawing area's
  // coordinates: the table lies over the board at every zoom, so the cells follow its size.
  QRect CellRect(int x, int y) const;

  // The keyboard focus went to the hidden focus holder, which stands for the board: once Qt has
  // reported that, report the cursor's cell as focused.
  void HandFocusToCursorCell();

  // NarrationListener
  void CellFocused(int x, int y) override;
  void CellChanged(int x, int y) override;
  void ChangeSaid(const std::string& words) override;
  void VerdictChanged(const std::string& verdict) override;

 private:
  void ReportFocus(int x, int y);

  const BoardNarration& narration_;
  Announcer& announcer_;
  VerdictNotice* notice_;
};

// Lets Qt's accessibility find the table and the notice; safe to call more than once.
void InstallBoardAccessibility();

}  // namespace gridon
