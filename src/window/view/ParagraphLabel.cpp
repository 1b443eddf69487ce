// A label whose plain text is laid out as paragraphs, one to a line of the text.
#include "window/view/ParagraphLabel.h"

#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

namespace gridon {
namespace {

// Between two paragraphs, in pixels, as a rich-text label leaves between its paragraphs.
constexpr qreal kParagraphGap = 12;

}  // namespace

ParagraphLabel::ParagraphLabel(const QString& text, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setText(text);
}

void ParagraphLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  const QRect area = contentsRect();
  QTextOption wrapping;
  wrapping.setWrapMode(QTextOption::WordWrap);
  qreal top = area.top();
  for (const QString& paragraph : text().split(u'\n')) {
    QTextLayout layout(paragraph, font(), this);
    layout.setTextOption(wrapping);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(area.width());
      // Lines a font's leading apart, as in a text document.
      line.setLeadingIncluded(true);
      line.setPosition(QPointF(0, top));
      top += line.height();
    }
    layout.endLayout();
    layout.draw(&painter, QPointF(area.left(), 0));
    top += kParagraphGap;
    if (top >= area.bottom()) break;
  }
}

}  // namespace gridon
