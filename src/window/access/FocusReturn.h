// Gives the keyboard back to the board whenever one of the window's menus or dialogs closes.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace gridon {

// Watches every menu and dialog of `window` as it hides. Once nothing pops up any more, the
// focus goes where `focusBoard` puts it: a menu left with Escape would otherwise leave the
// keyboard with the menu bar, and a dialog closed afterwards hands it back there, so arrows and
// digits would reach nothing.
class FocusReturn : public QObject {
 public:
  FocusReturn(QWidget& window, std::function<void()> focusBoard);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool BelongsToWindow(const QWidget& widget) const;

  QWidget& window_;
  std::function<void()> focusBoard_;
};

}  // namespace gridon
