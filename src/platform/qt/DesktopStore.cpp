/*
 * Reads and writes per-application settings through QSettings, either in the user's own store or,
 * when a store folder is set, in <app>.conf inside that folder. Each call opens the store afresh
 * through OpenReadableStore, which checks Qt's status and the record of damaged files before
 * anything is read or written. A damaged or unreadable store therefore raises PlatformError
 * instead of being overwritten. Writes go through RequireWritten, which syncs at once, so a failed
 * save is reported by the same call.
 */
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <map>
#include <mutex>

#include "platform/qt/DesktopPlatform.h"
#include "platform/qt/StoreText.h"
#include "platform/qt/UserStore.h"
#include "shared/Text.h"

namespace linkmere {

namespace {

// Every store error ends with the file's name, so the message says which settings file is at
// fault.
[[noreturn]] void ThrowStoreError(const std::string& reason, const QSettings& store) {
  throw PlatformError(reason + ": " + store.fileName().toStdString());
}

void RequireWritten(QSettings& store) {
  // The status is read after sync so that a failed write of the changes just made is reported
  // here.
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
    // A file whose size and modification time still match the record counts as unchanged and still
    // damaged. Any change drops the record, so a replaced file is read normally again.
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
  // One record, built on first use, is shared by every store opened in the process.
  static DamagedFiles files;
  return files;
}

// StoreKey escapes any "/" inside a name, so the "/" added here is the only group separator: a
// section named "a/b" stays one group, not two.
QString StorePath(const std::string& section, const std::string& key) {
  return StoreKey(section) + QLatin1Char('/') + StoreKey(key);
}

}  // namespace

std::unique_ptr<QSettings> DesktopPlatform::OpenReadableStore(const std::string& app) const {
  std::unique_ptr<QSettings> store;
  if (storeFolder_.empty()) {
    store = OpenUserStore(app);
  } else {
    store = std::make_unique<QSettings>(QString::fromStdString(JoinPath(storeFolder_, app + ".conf")),
                                        QSettings::IniFormat);
  }
  const QFileInfo file(store->fileName());
  switch (store->status()) {
    case QSettings::NoError:
      // Qt reports no error for a file it already read and cached, so the remembered damage
      // decides.
      if (KnownDamagedFiles().Contains(file)) ThrowStoreError("The settings file is damaged", *store);
      return store;
    case QSettings::FormatError:
      // The file is recorded before throwing, so later opens still fail even though Qt then
      // returns its cached read with no error.
      KnownDamagedFiles().Add(file);
      ThrowStoreError("The settings file is damaged", *store);
    case QSettings::AccessError:
      ThrowStoreError("The settings could not be read", *store);
  }
  return store;
}

std::string DesktopPlatform::StoreGet(const std::string& app, const std::string& section,
                                      const std::string& key, const std::string& fallback) {
  const auto store = OpenReadableStore(app);
  const QVariant value = store->value(StorePath(section, key));
  // An invalid QVariant means nothing is stored under that path, so the fallback is returned.
  return value.isValid() ? TextOfStoredValue(value) : fallback;
}

void DesktopPlatform::StorePut(const std::string& app, const std::string& section, const std::string& key,
                               const std::string& value) {
  // Opening through the readable check makes a damaged or unreadable file throw before setValue,
  // so that file is never written.
  const auto store = OpenReadableStore(app);
  store->setValue(StorePath(section, key), StoreValue(value));
  RequireWritten(*store);
}

void DesktopPlatform::StoreDeleteSection(const std::string& app, const std::string& section) {
  const auto store = OpenReadableStore(app);
  const QString group = StoreKey(section);
  // Deleting a section that is not there is an error, not a no-op; childGroups lists only the
  // top-level groups, which is where sections are kept.
  if (!store->childGroups().contains(group)) {
    throw PlatformError("No section \"" + section + "\" in " + store->fileName().toStdString());
  }
  store->remove(group);
  RequireWritten(*store);
}

}  // namespace linkmere
