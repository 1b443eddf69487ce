// The save indicator and its place beside the clock.
#include "window/status/SaveStatus.h"

#include <QEvent>
#include <algorithm>

namespace gridon {
namespace {

constexpr const char* kNotSaved = "not saved";
// Between the indicator and the clock.
constexpr int kSpacing = 8;

}  // namespace

SaveStatus::SaveStatus(QMenuBar& bar) : QLabel(QString::fromUtf8(kNotSaved), &bar), bar_(bar) {
  setObjectName(QStringLiteral("SaveStatus"));
  setAccessibleName(QString::fromUtf8(kNotSaved));
  hide();
  bar.installEventFilter(this);
  if (QWidget* corner = bar.cornerWidget(Qt::TopRightCorner)) corner->installEventFilter(this);
}

void SaveStatus::ShowFault(const std::string& reason) {
  const QString why = QString::fromStdString(reason);
  setToolTip(why);
  setAccessibleDescription(why);
  setVisible(!reason.empty());
  if (!reason.empty()) Place();
}

void SaveStatus::StayLeftOf(QWidget& neighbour) {
  neighbour_ = &neighbour;
  neighbour.installEventFilter(this);
  if (!isHidden()) Place();
}

bool SaveStatus::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      if (!isHidden()) Place();
      break;
    default:
      break;
  }
  return QLabel::eventFilter(watched, event);
}

void SaveStatus::Place() {
  adjustSize();
  const QWidget* corner = bar_.cornerWidget(Qt::TopRightCorner);
  int right = corner != nullptr && !corner->isHidden() ? corner->x() : bar_.width();
  if (neighbour_ != nullptr && !neighbour_->isHidden() && neighbour_->width() > 0) {
    right = std::min(right, neighbour_->x());
  }
  move(right - kSpacing - width(), (bar_.height() - height()) / 2);
  raise();
}

}  // namespace gridon
