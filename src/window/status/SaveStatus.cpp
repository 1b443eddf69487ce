// The save indicator and its place beside the clock.
#include "window/status/SaveStatus.h"

namespace gridon {
namespace {

constexpr const char* kNotSaved = "not saved";
// Between the indicator and the clock.
constexpr int kSpacing = 8;

}  // namespace

SaveStatus::SaveStatus(QMenuBar& bar, QWidget& neighbour) : CornerLabel(bar, &neighbour) {
  setText(QString::fromUtf8(kNotSaved));
  setObjectName(QStringLiteral("SaveStatus"));
  setAccessibleName(QString::fromUtf8(kNotSaved));
  hide();
}

// An empty reason hides the label and also clears its tooltip and description.
void SaveStatus::ShowFault(const std::string& reason) {
  const QString why = QString::fromStdString(reason);
  setToolTip(why);
  setAccessibleDescription(why);
  setVisible(!reason.empty());
  if (!reason.empty()) Place();
}

void SaveStatus::Place() {
  // A hidden label is not placed; ShowFault places it as it appears.
  if (isHidden()) return;
  adjustSize();
  const QWidget* neighbour = ShownNeighbour();
  const int right = neighbour != nullptr ? neighbour->x() : Bar().width();
  // With the neighbour at x 500 and the label 70 wide, the label's left edge is 500 - 8 - 70 =
  // 422; with a bar 24 high and a label 18 high, it sits at y 3.
  move(right - kSpacing - width(), (Bar().height() - height()) / 2);
  // Raised above the bar's other children, so nothing placed later lies over it.
  raise();
}

}  // namespace gridon
