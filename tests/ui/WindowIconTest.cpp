// The window's icon: every size the build draws from the vector picture is compiled in.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <algorithm>

#include "ui/WindowIcon.h"

namespace gridon {
namespace {

TEST(WindowIconTest, OffersEverySizeDrawnFromThePicture) {
  const QIcon icon = WindowIcon();
  QList<QSize> sizes = icon.availableSizes();
  std::ranges::sort(sizes, {}, &QSize::width);
  const QList<QSize> expected{{16, 16}, {24, 24},   {32, 32},  {48, 48},
                              {64, 64}, {128, 128}, {256, 256}};
  EXPECT_EQ(sizes, expected);

  // At 256 px one picture unit is two pixels: the corners lie outside the rounded square, and
  // the board's left bar is 6 px wide around x = 20.
  const QImage image = icon.pixmap(QSize(256, 256)).toImage();
  ASSERT_EQ(image.size(), QSize(256, 256));
  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(image.pixelColor(20, 128), QColor(0, 0, 255));
}

}  // namespace
}  // namespace gridon
