// The clock label: text from the game clock, one single-shot timer for the next change.
#include "window/status/ClockLabel.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>

namespace gridon {

// The label is parented to the bar's owner through `parent`, shows the time at once, and its timer
// stays idle until the first show, because showEvent is what calls Refresh.
ClockLabel::ClockLabel(const GameClock& clock, QWidget* parent)
    : QLabel(parent), clock_(clock), timer_(this) {
  setObjectName(QStringLiteral("GameClock"));
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Right of the menus, clear of the window's edge.
  setContentsMargins(0, 2, 6, 0);
  setAccessibleName(QStringLiteral("Game time"));
  timer_.setObjectName(QStringLiteral("GameClockTimer"));
  // Each Refresh arms the timer once, for the delay the clock reports until its text next changes,
  // so a stopped clock or a hidden label never wakes.
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Refresh(); });
  setText(QString::fromStdString(clock_.Text()));
}

void ClockLabel::Refresh() {
  const QString text = QString::fromStdString(clock_.Text());
  // A wake-up that finds the same text sets nothing, so the label does not repaint.
  if (text != this->text()) setText(text);
  const auto next = clock_.MillisecondsToNextChange();
  // With no change due, or while hidden, the timer stops; hideEvent stops it too, and the next
  // show rearms it.
  if (next && isVisible()) {
    timer_.start(*next);
  } else {
    timer_.stop();
  }
}

QSize ClockLabel::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  int widestDigit = 0;
  for (char digit = '0'; digit <= '9'; ++digit) {
    widestDigit = std::max(widestDigit, metrics.horizontalAdvance(QLatin1Char(digit)));
  }
  // Six digits and two colons, as in "hh:mm:ss": with digits 9 pixels wide and a colon 4, that is
  // 6 * 9 + 2 * 4 = 62.
  const int longest = 6 * widestDigit + 2 * metrics.horizontalAdvance(QLatin1Char(':'));
  const QMargins margins = contentsMargins();
  QSize hint = QLabel::sizeHint();
  // The label's own hint wins when it is wider; the contents margins (6 on the right) and QLabel's
  // margin on both sides are added to the time's width.
  hint.setWidth(std::max(hint.width(), longest + margins.left() + margins.right() + 2 * margin()));
  return hint;
}

void ClockLabel::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  Refresh();
}

void ClockLabel::hideEvent(QHideEvent* event) {
  QLabel::hideEvent(event);
  timer_.stop();
}

}  // namespace gridon
