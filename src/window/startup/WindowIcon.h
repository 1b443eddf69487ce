// The window's icon, at every size compiled into the program.
#pragma once

#include <QIcon>

namespace gridon {

QIcon WindowIcon();

}  // namespace gridon
