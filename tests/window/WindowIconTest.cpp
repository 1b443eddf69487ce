// The window's icon: the sizes a window manager draws it at, drawn from the vector picture, are
// compiled in; nothing larger, since on X every size offered is sent at start-up.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <algorithm>

#include "window/startup/WindowIcon.h"

namespace gridon {
namespace {

TEST(WindowIconTest, OffersTheWindowManagersSizesDrawnFromThePicture) {
  const QIcon icon = WindowIcon();
  QList<QSize> sizes = icon.availableSizes();
  std::ranges::sort(sizes, {}, &QSize::width);
  const QList<QSize> expected{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
  EXPECT_EQ(sizes, expected);

  // At 64 px two picture units make a pixel: the corners lie outside the rounded square, the
  // black frame comes next, then the board's blue left bar and its white cells.
  const QImage image = icon.pixmap(QSize(64, 64)).toImage();
  ASSERT_EQ(image.size(), QSize(64, 64));
  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(image.pixelColor(2, 32), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(4, 32), QColor(0, 0, 192));
  EXPECT_EQ(image.pixelColor(7, 32), QColor(255, 255, 255));

  // Asked for more than there is, it gives its largest and never blows it up.
  EXPECT_EQ(icon.actualSize(QSize(256, 256)), QSize(64, 64));
}

}  // namespace
}  // namespace gridon
