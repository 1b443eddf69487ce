// The window's icon: raw pixels compiled in at every size drawn from the one vector picture,
// made into a picture only when a size is asked for.
#include "window/startup/WindowIcon.h"

#include <QDir>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QString>
#include <cmath>
#include <map>

namespace gridon {
namespace {

constexpr const char* kIconFolder = ":/gridon/icons";

// Each size is a square of premultiplied pixels, four bytes each in the order red, green, blue,
// alpha on every machine, side * side * 4 bytes, named "<side>.rgba".
// Nothing is read or decoded until a size is asked for: on the offscreen platform never, on X
// once, when the window's icon property is set.
class CompiledIconEngine final : public QIconEngine {
 public:
  CompiledIconEngine() {
    for (const QString& name : QDir(QString::fromLatin1(kIconFolder)).entryList(QDir::Files)) {
      const int side = name.section(u'.', 0, 0).toInt();
      const QResource resource(QString::fromLatin1(kIconFolder) + u'/' + name);
      if (side > 0 && resource.isValid() &&
          resource.compressionAlgorithm() == QResource::NoCompression &&
          resource.size() == qint64{side} * side * 4) {
        sizes_[side] = resource.data();
      }
    }
  }

  QIconEngine* clone() const override { return new CompiledIconEngine(*this); }
  QString key() const override { return QStringLiteral("gridon-compiled"); }
  bool isNull() override { return sizes_.empty(); }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const auto& [side, pixels] : sizes_) sizes.push_back(QSize(side, side));
    return sizes;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = BestSide(size);
    if (side == 0) return {};
    // Never larger than asked for, as other icons behave.
    return QSize(side, side).scaled(size.boundedTo(QSize(side, side)), Qt::KeepAspectRatio);
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    const int side = BestSide(size);
    if (side == 0) return {};
    QPixmap picture = QPixmap::fromImage(Picture(side));
    const QSize wanted = actualSize(size, mode, state);
    if (picture.size() != wanted) {
      picture = picture.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return picture;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device()->devicePixelRatio();
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, picture);
  }

 private:
  // The smallest size that covers the one asked for, or else the largest there is.
  int BestSide(const QSize& size) const {
    if (sizes_.empty()) return 0;
    const int wanted = std::max(size.width(), size.height());
    const auto covering = sizes_.lower_bound(wanted);
    return covering != sizes_.end() ? covering->first : sizes_.rbegin()->first;
  }

  // The pixels as they lie in the program, without a copy; the resource lives as long as the
  // program, and QPixmap makes its own copy.
  QImage Picture(int side) const {
    return QImage(sizes_.at(side), side, side, side * 4, QImage::Format_RGBA8888_Premultiplied);
  }

  std::map<int, const uchar*> sizes_;
};

}  // namespace

QIcon WindowIcon() { return QIcon(new CompiledIconEngine); }

}  // namespace gridon
