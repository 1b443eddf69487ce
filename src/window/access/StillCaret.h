// Keeps the hidden focus holder's text cursor from blinking.
#pragma once

#include <QObject>

class QWidget;

namespace gridon {

// While `holder` has the keyboard focus the application's cursor flash time is 0, so no timer
// blinks a cursor nobody can see, which would wake the idle game twice a second and draw. Any
// other control that takes the focus (a dialog's field) blinks as the desktop sets it.
class StillCaret : public QObject {
 public:
  explicit StillCaret(QWidget& holder);
  ~StillCaret() override;

  StillCaret(const StillCaret&) = delete;
  StillCaret& operator=(const StillCaret&) = delete;

 private:
  void FollowFocus(QWidget* now);

  QWidget& holder_;
  // The desktop's flash time, while the holder has it set to 0.
  int flashTime_ = 0;
};

}  // namespace gridon
