// Helper of the Wayland title bar test: shows the game's own window, unloaded, under a title of
// the caller's choice, as a reference picture of the title bar; or compares the title bars of
// two screenshots of a compositor whose background is one plain colour.
//   title_bar_probe --show TITLE
//   title_bar_probe --compare SCREENSHOT REFERENCE   (status 0: the same, 1: different)
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <optional>

#include "window/Display.h"
#include "window/startup/SystemClock.h"

namespace {

// The title bar lies at the top of the window: the decoration's first rows hold its text.
constexpr int kTitleRows = 24;

// Everything that is not the background colour of the screenshot's top-left corner.
std::optional<QRect> WindowIn(const QImage& shot) {
  const QRgb background = shot.pixel(0, 0);
  QRect box;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (shot.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    }
  }
  if (box.isEmpty()) return std::nullopt;
  return box;
}

std::optional<QImage> TitleBarOf(const char* file) {
  const QImage shot(QString::fromLocal8Bit(file));
  if (shot.isNull()) {
    std::fprintf(stderr, "cannot read %s\n", file);
    return std::nullopt;
  }
  const std::optional<QRect> window = WindowIn(shot);
  if (!window || window->height() < kTitleRows) {
    std::fprintf(stderr, "no window in %s\n", file);
    return std::nullopt;
  }
  std::printf("%s: window %dx%d at (%d, %d)\n", file, window->width(), window->height(),
              window->x(), window->y());
  return shot.copy(QRect(window->topLeft(), QSize(window->width(), kTitleRows)))
      .convertToFormat(QImage::Format_RGB32);
}

int Compare(const char* screenshot, const char* reference) {
  const std::optional<QImage> shown = TitleBarOf(screenshot);
  const std::optional<QImage> expected = TitleBarOf(reference);
  if (!shown || !expected) return 2;
  if (shown->size() != expected->size()) {
    std::printf("title bars differ in size\n");
    return 1;
  }
  int differing = 0;
  for (int y = 0; y < shown->height(); ++y) {
    for (int x = 0; x < shown->width(); ++x)
      differing += shown->pixel(x, y) != expected->pixel(x, y);
  }
  std::printf("%d pixels of the title bars differ\n", differing);
  return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 4 && std::strcmp(argv[1], "--compare") == 0) return Compare(argv[2], argv[3]);
  if (argc != 3 || std::strcmp(argv[1], "--show") != 0) {
    std::fprintf(stderr, "usage: title_bar_probe --show TITLE | --compare SCREENSHOT REFERENCE\n");
    return 2;
  }
  QApplication app(argc, argv);
  const QTemporaryDir folder;
  gridon::SystemClock clock;
  gridon::Display window(clock, folder.path().toStdString());
  window.setWindowTitle(QString::fromLocal8Bit(argv[2]));
  window.show();
  return app.exec();
}
