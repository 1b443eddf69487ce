// The board's colours as the surface tests expect to read them back from the image.
#pragma once

#include <QColor>

namespace gridon::testing {

inline const QColor kBlack(0, 0, 0);
inline const QColor kFrame(191, 191, 0);
inline const QColor kBar(0, 0, 255);
inline const QColor kGrey(223, 223, 223);
inline const QColor kWhite(255, 255, 255);
inline const QColor kRing(0, 127, 191);
inline const QColor kRed(255, 0, 0);
inline const QColor kBand(191, 191, 191);
inline const QColor kBannerGreen(0, 127, 0);

}  // namespace gridon::testing
