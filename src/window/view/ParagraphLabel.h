// A label whose plain text is laid out as paragraphs, one to a line of the text.
#pragma once

#include <QLabel>

namespace gridon {

// Each line of the text is a paragraph, word-wrapped to the label's width, with a small gap
// before the next. It draws straight with the painter: the same look as a rich-text label with
// paragraph margins, without the rich-text document such a label builds, parses and lays out
// at start-up. Its text stays plain for screen readers and for reading back.
class ParagraphLabel final : public QLabel {
 public:
  ParagraphLabel(const QString& text, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace gridon
