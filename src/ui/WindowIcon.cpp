// The window's icon, gathered from the sizes the build drew from the one vector picture.
#include "ui/WindowIcon.h"

#include <QDir>
#include <QString>

namespace gridon {

QIcon WindowIcon() {
  QIcon icon;
  const QDir sizes(QStringLiteral(":/gridon/icons"));
  for (const QString& name : sizes.entryList(QDir::Files)) icon.addFile(sizes.filePath(name));
  return icon;
}

}  // namespace gridon
