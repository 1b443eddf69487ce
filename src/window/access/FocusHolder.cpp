// `MyFocus`: the hidden text box, silent to screen readers.
#include "window/access/FocusHolder.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace gridon {
namespace {

// An editable text that is empty whatever the line edit holds. Qt's bridge reads the caret
// from the interface, so caret events from the line edit arrive at offset 0 of nothing.
class SilentText : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit SilentText(QWidget* widget) : QAccessibleWidget(widget, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? widget()->accessibleName() : QString();
  }

  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int, int) const override { return {}; }
  int characterCount() const override { return 0; }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    return {};
  }
};

QAccessibleInterface* FocusHolderAccessibility(const QString& /*className*/, QObject* object) {
  if (auto* holder = dynamic_cast<FocusHolder*>(object)) return new SilentText(holder);
  return nullptr;
}

}  // namespace

FocusHolder::FocusHolder(QWidget* parent) : QLineEdit(QStringLiteral("Text1"), parent) {
  QAccessible::installFactory(FocusHolderAccessibility);
  setObjectName(QStringLiteral("MyFocus"));
  // A screen reader meets it as what it stands for.
  setAccessibleName(QStringLiteral("board"));
}

}  // namespace gridon
