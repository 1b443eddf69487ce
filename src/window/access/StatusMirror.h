// The clock and the level in the accessibility tree: the menu bar's corner, where they show, is
// left out of it by the toolkit, which lists only the menus there.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace gridon {

// A control of no size that a screen reader finds as a label, named as `shown` reads now
// ("Level: Moderate", "Game time: 4:12"), read when asked, so the clock's ticks send nothing.
class StatusMirror : public QWidget {
 public:
  StatusMirror(const QLabel& shown, QWidget* parent);
  QString Text() const;

 private:
  // The label may go first while the window is taken down.
  QPointer<const QLabel> shown_;
};

// Once, before the first mirror is asked for.
void InstallStatusMirrorAccessibility();

}  // namespace gridon
