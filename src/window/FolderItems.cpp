/*
 * Puts folder names into the list as checkable items and reads them back with their ticks, in row
 * order.
 */
#include "window/FolderItems.h"

#include <QListWidget>

#include "platform/qt/QtText.h"

namespace linkmere {

namespace {

// The first role Qt leaves free for application data; it holds the raw name.
constexpr int RawNameRole = Qt::UserRole;

Qt::CheckState Tick(bool ticked) { return ticked ? Qt::Checked : Qt::Unchecked; }

}  // namespace

void AddFolderItem(QListWidget& list, const std::string& name, bool ticked) {
  auto* item = new QListWidgetItem(ToQt(name));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  // The bytes are stored unconverted, so a name that does not decode cleanly still comes back byte
  // for byte.
  item->setData(RawNameRole, QByteArray(name.data(), static_cast<qsizetype>(name.size())));
  item->setCheckState(Tick(ticked));
  list.addItem(item);
}

std::vector<FolderEntry> ReadFolderEntries(const QListWidget& list) {
  std::vector<FolderEntry> entries;
  for (int row = 0; row < list.count(); ++row) {
    const QListWidgetItem* item = list.item(row);
    entries.push_back(
        {item->data(RawNameRole).toByteArray().toStdString(), item->checkState() == Qt::Checked});
  }
  return entries;
}

void SetAllFolderTicks(QListWidget& list, bool ticked) {
  for (int row = 0; row < list.count(); ++row) list.item(row)->setCheckState(Tick(ticked));
}

}  // namespace linkmere
