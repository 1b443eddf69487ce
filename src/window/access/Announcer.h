// Has the screen reader speak a short text now: a change on the board, a verdict, a notice.
#pragma once

#include <QString>
#include <QWidget>

namespace gridon {

// A status bar with no size that paints nothing, holding one notification. Say() names the
// notification with the text and shows it afresh: a screen reader speaks a notification as it
// shows, and one in a status bar as the plain text, without calling it a notification. Both stay
// out of the way of clicks and keys.
class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* parent);

  // Speaks `text` through the screen reader; "" says nothing.
  void Say(const QString& text);

 private:
  QWidget* message_;
};

}  // namespace gridon
