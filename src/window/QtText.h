// Text between the game's UTF-8 strings and Qt's.
#pragma once

#include <QString>
#include <string>

namespace gridon {

inline QString FromStd(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace gridon
