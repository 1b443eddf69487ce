// The clock and the level where a screen reader can find them.
#include "window/access/StatusMirror.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace gridon {
namespace {

class StatusMirrorAccessible : public QAccessibleWidget {
 public:
  explicit StatusMirrorAccessible(StatusMirror* mirror)
      : QAccessibleWidget(mirror, QAccessible::StaticText), mirror_(mirror) {}

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Name || type == QAccessible::Value) return mirror_->Text();
    return QAccessibleWidget::text(type);
  }

 private:
  StatusMirror* mirror_;
};

QAccessibleInterface* StatusMirrorAccessibility(const QString& /*className*/, QObject* object) {
  if (auto* mirror = dynamic_cast<StatusMirror*>(object)) return new StatusMirrorAccessible(mirror);
  return nullptr;
}

}  // namespace

StatusMirror::StatusMirror(const QLabel& shown, QWidget* parent) : QWidget(parent), shown_(&shown) {
  setGeometry(0, 0, 0, 0);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString StatusMirror::Text() const {
  if (shown_.isNull()) return {};
  const QString name = shown_->accessibleName();
  const QString text = shown_->text();
  // The level's name already holds its text ("Level: Moderate"); the clock's does not.
  if (text.isEmpty() || name.contains(text)) return name;
  return name + QStringLiteral(": ") + text;
}

void InstallStatusMirrorAccessibility() { QAccessible::installFactory(StatusMirrorAccessibility); }

}  // namespace gridon
