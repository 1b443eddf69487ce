// Has the screen reader speak a short text now.
#include "window/access/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace gridon {
namespace {

const QString kMessageName = QStringLiteral("AnnouncerMessage");

QAccessibleInterface* AnnouncerAccessibility(const QString& /*className*/, QObject* object) {
  if (dynamic_cast<Announcer*>(object) != nullptr) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
  }
  if (object->isWidgetType() && object->objectName() == kMessageName &&
      dynamic_cast<Announcer*>(object->parent()) != nullptr) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  }
  return nullptr;
}

void MakeSilentAndEmpty(QWidget& widget) {
  widget.setGeometry(0, 0, 0, 0);
  widget.setFocusPolicy(Qt::NoFocus);
  widget.setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent), message_(new QWidget(this)) {
  // Qt keeps one copy of a factory however often it is installed.
  QAccessible::installFactory(AnnouncerAccessibility);
  setObjectName(QStringLiteral("Announcer"));
  MakeSilentAndEmpty(*this);
  message_->setObjectName(kMessageName);
  MakeSilentAndEmpty(*message_);
  message_->hide();
}

void Announcer::Say(const QString& text) {
  if (text.isEmpty()) return;
  message_->setAccessibleName(text);
  // Shown again, so that the same text said twice is heard twice.
  message_->hide();
  message_->show();
}

}  // namespace gridon
