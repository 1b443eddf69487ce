// Where a hint's text box goes: over cells the step does not name, as low on the board as may be.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <vector>

#include "solver/Hint.h"

namespace gridon {

struct HintBox {
  // In the board's pixels at 100 %, from the board's outer corner.
  QRect Box;
  QString Text;
};

// The box for `text` (or `shortText`, where `text` takes more than four lines in that width):
// the lowest band of whole rows with no named cell below the named ones, else the highest above
// them, else a block of free cells as wide as may be; and where every row holds a named cell, the
// widest block of free columns. The font is the box's at 100 %.
// The box's font at 100 %.
QFont HintBoxFont();

HintBox PlaceHintBox(const std::vector<BoardCell>& named, const QString& text,
                     const QString& shortText);

}  // namespace gridon
