// `MyFocus`: the hidden one-line text box that holds the keyboard focus for the board.
#pragma once

#include <QLineEdit>

namespace gridon {

// Arrow keys move its caret and letters may land in it, but its text means nothing to the
// player: assistive technology meets it as "board", with no text and a caret that never moves,
// so a screen reader reads no stray character while it keeps the focus.
class FocusHolder : public QLineEdit {
 public:
  explicit FocusHolder(QWidget* parent);
};

}  // namespace gridon
