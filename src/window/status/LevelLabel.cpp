// The level label, placed by hand beside the menu bar's corner widget.
#include "window/status/LevelLabel.h"

#include <QString>

namespace gridon {
namespace {

// Between the level and the clock, and from the bar's end when the clock is hidden.
constexpr int kGap = 12;
constexpr int kEndMargin = 6;

}  // namespace

LevelLabel::LevelLabel(QMenuBar* menuBar) : CornerLabel(*menuBar) {
  setObjectName(QStringLiteral("GameLevel"));
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The clock's top margin, so both sit on one line.
  setContentsMargins(0, 2, 0, 0);
  setAccessibleName(QStringLiteral("Level"));
  hide();
}

void LevelLabel::ShowLevel(Level level) {
  if (level == level_) return;
  level_ = level;
  const std::string_view name = LevelName(level);
  const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  setText(level == Level::Ungraded ? QString() : text);
  setAccessibleName(level == Level::Ungraded ? QStringLiteral("Level")
                                             : QStringLiteral("Level: %1").arg(text));
  setVisible(level != Level::Ungraded);
  Place();
}

void LevelLabel::Place() {
  const QSize size = sizeHint();
  const QWidget* clock = ShownNeighbour();
  const int right = clock != nullptr ? clock->geometry().left() - kGap : Bar().width() - kEndMargin;
  const int top = clock != nullptr ? clock->geometry().top() : 0;
  const int height = clock != nullptr ? clock->height() : Bar().height();
  setGeometry(right - size.width(), top, size.width(), height);
}

}  // namespace gridon
