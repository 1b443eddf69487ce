// The level label, placed by hand beside the menu bar's corner widget.
#include "window/status/LevelLabel.h"

#include <QEvent>
#include <QString>

namespace gridon {
namespace {

// Between the level and the clock, and from the bar's end when the clock is hidden.
constexpr int kGap = 12;
constexpr int kEndMargin = 6;

}  // namespace

LevelLabel::LevelLabel(QMenuBar* menuBar)
    : QLabel(menuBar), menuBar_(menuBar), corner_(menuBar->cornerWidget(Qt::TopRightCorner)) {
  setObjectName(QStringLiteral("GameLevel"));
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The clock's top margin, so both sit on one line.
  setContentsMargins(0, 2, 0, 0);
  setAccessibleName(QStringLiteral("Level"));
  menuBar->installEventFilter(this);
  if (corner_) corner_->installEventFilter(this);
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

bool LevelLabel::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::LayoutRequest:
      Place();
      break;
    default:
      break;
  }
  return QLabel::eventFilter(watched, event);
}

void LevelLabel::Place() {
  const QSize size = sizeHint();
  const bool beside = corner_ && corner_->isVisible();
  const int right = beside ? corner_->geometry().left() - kGap : menuBar_->width() - kEndMargin;
  const int top = beside ? corner_->geometry().top() : 0;
  const int height = beside ? corner_->height() : menuBar_->height();
  setGeometry(right - size.width(), top, size.width(), height);
}

}  // namespace gridon
