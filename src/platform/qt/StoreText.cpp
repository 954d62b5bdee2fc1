#include "platform/qt/StoreText.h"

#include <QByteArray>
#include <QStringList>

namespace linkmere {

namespace {

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

// The length of the valid UTF-8 sequence that starts at `at`, or 0 when the
// byte there does not start one (overlong forms and surrogates included).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(text[at + offset]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  if (lead < 0x80) return 1;
  if (InRange(lead, 0xC2, 0xDF)) {
    length = 2;
  } else if (InRange(lead, 0xE0, 0xEF)) {
    length = 3;
    if (lead == 0xE0) secondLow = 0xA0;
    if (lead == 0xED) secondHigh = 0x9F;
  } else if (InRange(lead, 0xF0, 0xF4)) {
    length = 4;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size() || !InRange(byte(1), secondLow, secondHigh)) return 0;
  for (std::size_t offset = 2; offset < length; ++offset) {
    if (!InRange(byte(offset), 0x80, 0xBF)) return 0;
  }
  return length;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void AppendEscaped(QString& key, char byte) {
  static constexpr char hex[] = "0123456789ABCDEF";
  const auto value = static_cast<unsigned char>(byte);
  key += QLatin1Char('%');
  key += QLatin1Char(hex[value >> 4]);
  key += QLatin1Char(hex[value & 0x0F]);
}

}  // namespace

QString StoreKey(std::string_view name) {
  QString key;
  for (std::size_t at = 0; at < name.size();) {
    const char byte = name[at];
    const std::size_t length = Utf8SequenceLength(name, at);
    if (length == 0 || byte == '%' || byte == '/' || byte == '\\') {
      AppendEscaped(key, byte);
      ++at;
    } else {
      key += FromUtf8(name.substr(at, length));
      at += length;
    }
  }
  return key;
}

QVariant StoreValue(std::string_view text) {
  if (IsUtf8(text)) return FromUtf8(text);
  return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string TextOfStoredValue(const QVariant& value) {
  if (value.typeId() == QMetaType::QByteArray) return value.toByteArray().toStdString();
  // An unquoted value with commas, written by hand, reads as a list.
  if (value.typeId() == QMetaType::QStringList)
    return value.toStringList().join(QStringLiteral(", ")).toStdString();
  return value.toString().toStdString();
}

}  // namespace linkmere
