// gridon-icon-pixels PNG OUT: writes a PNG's pixels as raw premultiplied RGBA bytes, the form the
// window's icon is compiled in, so that the game decodes no image at start-up. Build tool only.
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: gridon-icon-pixels PNG OUT\n");
    return 2;
  }
  const QImage image = QImage(QString::fromLocal8Bit(argv[1]))
                           .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  if (image.isNull() || image.width() != image.height()) {
    std::fprintf(stderr, "gridon-icon-pixels: %s is no square image\n", argv[1]);
    return 1;
  }
  std::FILE* out = std::fopen(argv[2], "wb");
  if (out == nullptr) {
    std::perror(argv[2]);
    return 1;
  }
  bool written = true;
  for (int y = 0; y < image.height(); ++y) {
    const auto rowBytes = static_cast<std::size_t>(image.width()) * 4;
    written = std::fwrite(image.constScanLine(y), 1, rowBytes, out) == rowBytes && written;
  }
  written = std::fclose(out) == 0 && written;
  if (!written) std::perror(argv[2]);
  return written ? 0 : 1;
}
