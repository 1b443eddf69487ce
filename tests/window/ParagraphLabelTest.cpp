// The paragraph label: plain text that looks exactly as the same paragraphs in a rich-text label.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QStringList>

#include "window/view/ParagraphLabel.h"

namespace gridon {
namespace {

// The rich-text label the paragraph label stands in for: the same paragraphs as <p> blocks,
// word-wrapped, at the top left.
QImage RichTextPicture(const QStringList& paragraphs, const QFont& font, QSize size) {
  QString html;
  // Each paragraph is escaped, so characters such as < or & show as literal text, the way the
  // plain-text label shows them, instead of being read as markup.
  for (const QString& paragraph : paragraphs) html += "<p>" + paragraph.toHtmlEscaped() + "</p>";
  QLabel label(html);
  label.setTextFormat(Qt::RichText);
  label.setWordWrap(true);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label.setFont(font);
  label.resize(size);
  // The widget is rendered offscreen by grab(), so the comparison needs no visible window.
  return label.grab().toImage();
}

QImage ParagraphPicture(const QStringList& paragraphs, const QFont& font, QSize size) {
  // The paragraphs reach ParagraphLabel as one string with a newline between each pair; the second
  // test reads back that same joined form.
  ParagraphLabel label(paragraphs.join(u'\n'), nullptr);
  label.setFont(font);
  label.resize(size);
  return label.grab().toImage();
}

TEST(ParagraphLabelTest, LooksExactlyAsARichTextLabelWithTheSameParagraphs) {
  QFont bold(QStringLiteral("MS Sans Serif"));
  // If the named family is not installed, the style hint makes Qt pick a sans-serif font instead,
  // and both labels get the same one.
  bold.setStyleHint(QFont::SansSerif);
  bold.setPointSizeF(12.0);
  bold.setBold(true);
  const QStringList cases[] = {
      {"One short paragraph."},
      {"Fill the board: every row, column and 3\u00d73 block holds 1 to 9 once.",
       "Move with the arrow keys or the mouse; write with the digit keys or the buttons; "
       "\u201cBL\u201d or 0 clears.",
       "Your last game was kept: File > \u201cResume Last Game\u201d brings it back."},
      {"A paragraph long enough to wrap over several lines of a narrow label, with words of "
       "every length",
       "and a second one"},
  };
  for (const QStringList& paragraphs : cases) {
    // Both sizes are checked so that paragraphs wrap at two different widths.
    for (const QSize size : {QSize(353, 169), QSize(200, 120)}) {
      // QImage equality needs every pixel to match, not just a close look.
      EXPECT_EQ(ParagraphPicture(paragraphs, bold, size), RichTextPicture(paragraphs, bold, size))
          << paragraphs.join(" | ").toStdString() << " at " << size.width() << " px";
    }
  }
}

TEST(ParagraphLabelTest, KeepsItsTextPlainForReadingBack) {
  // The text holds > and <b>, so it checks that markup-like text stays as written.
  const ParagraphLabel label(QStringLiteral("File > \u201cResume\u201d\nSecond <b>x</b>"), nullptr);
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
  EXPECT_EQ(label.text(), QStringLiteral("File > \u201cResume\u201d\nSecond <b>x</b>"));
}

}  // namespace
}  // namespace gridon
