#pragma once

#include <QString>
#include <string>

namespace linkmere {

// The program's text is the system's own bytes (UTF-8 on Linux); Qt's is
// Unicode. Bytes that are not valid UTF-8 are shown as replacement
// characters, so keep the raw bytes wherever they must survive.
inline QString ToQt(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStd(const QString& text) { return text.toUtf8().toStdString(); }

}  // namespace linkmere
