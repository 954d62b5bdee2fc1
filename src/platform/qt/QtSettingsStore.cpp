#include "platform/qt/QtSettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/qt/StoreText.h"
#include "platform/qt/UserStore.h"
#include "shared/AppIdentity.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

[[noreturn]] void ThrowStoreError(const std::string& reason, const QSettings& store) {
  throw PlatformError(reason + ": " + store.fileName().toStdString());
}

void RequireWritten(QSettings& store) {
  store.sync();
  if (store.status() != QSettings::NoError) ThrowStoreError("The settings could not be saved", store);
}

// Qt reads a settings file once and then keeps what it read until the file
// changes on disk, so only the first reader of a damaged file hears of the
// damage. The damage is remembered here for as long as the file stays the same.
class DamagedFiles {
 public:
  bool Contains(const QFileInfo& file) {
    const std::lock_guard lock(mutex_);
    const auto found = damaged_.find(file.absoluteFilePath());
    if (found == damaged_.end()) return false;
    if (found->second == VersionOf(file)) return true;
    damaged_.erase(found);
    return false;
  }

  void Add(const QFileInfo& file) {
    const std::lock_guard lock(mutex_);
    damaged_[file.absoluteFilePath()] = VersionOf(file);
  }

 private:
  using Version = std::pair<qint64, qint64>;  // size, modification time
  static Version VersionOf(const QFileInfo& file) {
    return {file.size(), file.lastModified().toMSecsSinceEpoch()};
  }

  std::mutex mutex_;
  std::map<QString, Version> damaged_;
};

DamagedFiles& KnownDamagedFiles() {
  static DamagedFiles files;
  return files;
}

QString StorePath(const std::string& section, const std::string& key) {
  return StoreKey(section) + QLatin1Char('/') + StoreKey(key);
}

// Qt reads a file of binary garbage as far as it goes and reports no error,
// so its bytes are looked at too. An absent file is as clean as can be.
bool IsCleanFile(const QFileInfo& file) {
  QFile reader(file.absoluteFilePath());
  if (!reader.open(QIODevice::ReadOnly)) return true;  // QSettings itself tells what cannot be read
  const QByteArray bytes = reader.readAll();
  return IsCleanStoreText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Only a path that names nothing counts: any other failure to look is left
// to Qt, which tells what cannot be read.
bool IsAbsent(const std::string& file) {
  std::error_code error;
  return std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found;
}

}  // namespace

std::string QtSettingsStore::StoreFile() const {
  if (storeFolder_.empty()) return UserStoreFile(AppTitle);
  return JoinPath(storeFolder_, std::string(AppTitle) + ".conf");
}

std::unique_ptr<QSettings> QtSettingsStore::OpenStore() const {
  if (storeFolder_.empty()) return OpenUserStore(AppTitle);
  return std::make_unique<QSettings>(QString::fromStdString(StoreFile()), QSettings::IniFormat);
}

QtSettingsStore::Condition QtSettingsStore::ConditionOf(const QSettings& store) {
  const QFileInfo file(store.fileName());
  switch (store.status()) {
    case QSettings::NoError:
      if (KnownDamagedFiles().Contains(file)) return Condition::Damaged;
      if (IsCleanFile(file)) return Condition::Readable;
      KnownDamagedFiles().Add(file);
      return Condition::Damaged;
    case QSettings::FormatError:
      KnownDamagedFiles().Add(file);
      return Condition::Damaged;
    case QSettings::AccessError:
      break;
  }
  return Condition::Unreadable;
}

std::unique_ptr<QSettings> QtSettingsStore::OpenReadableStore() const {
  auto store = OpenStore();
  switch (ConditionOf(*store)) {
    case Condition::Readable:
      return store;
    case Condition::Damaged:
      ThrowStoreError("The settings file is damaged", *store);
    case Condition::Unreadable:
      break;
  }
  ThrowStoreError("The settings could not be read", *store);
}

// A file that was read and found damaged is kept, under a name that says
// so, and the save goes into a fresh file: otherwise no choice would ever be
// kept again. A file that cannot be read at all is left alone, unwritten.
std::unique_ptr<QSettings> QtSettingsStore::OpenStoreForSaving() const {
  lastSetAside_.reset();
  auto store = OpenStore();
  switch (ConditionOf(*store)) {
    case Condition::Readable:
      return store;
    case Condition::Unreadable:
      ThrowStoreError("The settings could not be read", *store);
    case Condition::Damaged:
      break;
  }
  const QString file = store->fileName();
  store.reset();
  QString aside = file + QStringLiteral(".damaged");
  for (int number = 1; QFileInfo::exists(aside); ++number) {
    aside = file + QStringLiteral(".damaged.") + QString::number(number);
  }
  if (!QFile::rename(file, aside)) {
    throw PlatformError("The damaged settings file could not be moved aside: " + file.toStdString());
  }
  lastSetAside_ = StoreSetAside{aside.toStdString(), file.toStdString()};
  store = OpenStore();
  if (ConditionOf(*store) != Condition::Readable) ThrowStoreError("The settings could not be saved", *store);
  return store;
}

std::string QtSettingsStore::StoreGet(const std::string& section, const std::string& key,
                                      const std::string& fallback) {
  // Where nothing has been stored yet Qt would read no file and find no value:
  // the fallback is known without it, and making a QSettings costs a short
  // run more than the rest of its settings work.
  if (IsAbsent(StoreFile())) return fallback;
  const auto store = OpenReadableStore();
  const QVariant value = store->value(StorePath(section, key));
  return value.isValid() ? TextOfStoredValue(value) : fallback;
}

// Qt keeps the changes in memory and writes the whole file once, on sync.
void QtSettingsStore::StoreSave(const StoreUpdate& update) {
  const auto store = OpenStoreForSaving();
  for (const std::string& section : update.sectionsReplaced) store->remove(StoreKey(section));
  for (const StoredValue& stored : update.values) {
    store->setValue(StorePath(stored.section, stored.key), StoreValue(stored.value));
  }
  RequireWritten(*store);
}

}  // namespace linkmere
