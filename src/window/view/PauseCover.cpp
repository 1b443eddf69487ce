// The pause cover: one colour, one word, no digit.
#include "window/view/PauseCover.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

namespace gridon {
namespace {

const QColor kCoverColour(48, 48, 64);
const QColor kWordColour(208, 208, 224);
constexpr const char* kPaused = "Paused";

}  // namespace

PauseCover::PauseCover(QWidget* area) : QWidget(area) {
  setObjectName(QStringLiteral("PauseCover"));
  setGeometry(area->rect());
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(QString::fromLatin1(kPaused));
  QFont font(QStringLiteral("Sans Serif"));
  font.setPointSizeF(20.0);
  font.setBold(true);
  setFont(font);
  hide();
}

void PauseCover::Cover() {
  show();
  raise();
  // Heard as an alert: the board's cells are out of sight until the game resumes.
  QAccessibleEvent paused(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&paused);
}

void PauseCover::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), kCoverColour);
  painter.setPen(kWordColour);
  painter.drawText(rect(), Qt::AlignCenter, QString::fromLatin1(kPaused));
}

void PauseCover::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (OnClick) OnClick();
}

void PauseCover::Toggle(bool mayCover) {
  if (IsPaused()) {
    Resume();
  } else if (mayCover) {
    Cover();
  }
}

void PauseCover::Resume() {
  if (IsPaused()) hide();
}

}  // namespace gridon
