/*
 * Shows a MessageList as a table model and serves as the list's observer, turning its callbacks
 * into Qt model signals. shownRows_ counts the rows the views know, and during a bulk update it
 * can lag behind the list: appends and changes are only recorded then. AnnounceChanges later
 * inserts the missing rows and sends one dataChanged for the touched range. That catch-up runs
 * when the update ends, before the order changes, and before mouse, key, wheel or context-menu
 * input reaches a watched view. A reorder carries persistent indexes across by item.
 */
#include "shell/sms_list_model.h"

#include <QAbstractItemView>
#include <QEvent>
#include <algorithm>

#include "shell/text_conversion.h"

namespace mervatil {

SmsListModel::SmsListModel(MessageList& list, std::array<QIcon, 3> envelopes, QObject* parent)
    : QAbstractTableModel(parent), list_(list), envelopes_(std::move(envelopes)) {
  // The list calls back into this model from here on. The destructor removes the observer so the
  // list never calls a destroyed model.
  list_.SetObserver(this);
}

SmsListModel::~SmsListModel() {
  list_.SetObserver(nullptr);
}

int SmsListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shownRows_;
}

int SmsListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

const MessageItem* SmsListModel::ItemOf(const QModelIndex& index) const {
  // Rows past shownRows_ exist in the list but not yet in the views, so they yield no item.
  if (!index.isValid() || index.row() < 0 || index.row() >= shownRows_) return nullptr;
  return &list_.ItemAt(static_cast<std::size_t>(index.row()));
}

QModelIndex SmsListModel::IndexOf(const MessageItem& item, int column) const {
  return index(static_cast<int>(list_.PositionOf(item)), column);
}

QVariant SmsListModel::data(const QModelIndex& index, int role) const {
  const MessageItem* item = ItemOf(index);
  if (!item) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    if (index.column() == kCaptionColumn) return FromCp1252(item->Caption());
    // An item that the import is still filling has no sub-items yet.
    const int subItem = index.column();
    // Columns after the caption read the sub-item that has the column's own number.
    if (item->SubItemCount() < static_cast<std::size_t>(subItem)) return QString();
    return FromCp1252(item->SubItem(subItem));
  }
  if (role == Qt::DecorationRole && index.column() == kCaptionColumn) {
    const int image = item->ImageIndex();
    // The image index picks one of the three envelope icons; any index out of range shows none.
    if (image >= 0 && image < static_cast<int>(envelopes_.size())) return envelopes_[image];
  }
  return {};
}

QVariant SmsListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Part of the form, though the header row is never shown.
  static const char* const kCaptions[] = {"Date&Time", "Phone No", "Message", "filename"};
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
      section < kColumnCount)
    return QString::fromLatin1(kCaptions[section]);
  return {};
}

Qt::ItemFlags SmsListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  // Only the caption column can be edited in place.
  if (index.column() == kCaptionColumn) flags |= Qt::ItemIsEditable;
  return flags;
}

bool SmsListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  const MessageItem* item = ItemOf(index);
  if (!item || role != Qt::EditRole || index.column() != kCaptionColumn) return false;
  // Any confirmed text, an empty one included, becomes the caption; the list re-sorts itself.
  list_.SetCaption(*item, ToCp1252(value.toString()));
  return true;
}

void SmsListModel::AnnounceChanges() {
  const int count = static_cast<int>(list_.Count());
  if (shownRows_ < count) {
    // Example: with 10 rows shown and 14 in the list, rows 10 to 13 are inserted in one step.
    beginInsertRows({}, shownRows_, count - 1);
    shownRows_ = count;
    endInsertRows();
  }
  // changedFirst_ and changedLast_ span every changed shown row since the last announcement, and
  // -1 means none. They are reset before the signal is emitted.
  if (changedFirst_ >= 0) {
    const int first = std::exchange(changedFirst_, -1);
    const int last = std::exchange(changedLast_, -1);
    emit dataChanged(index(first, 0), index(last, kColumnCount - 1));
  }
}

void SmsListModel::AnnounceBeforeInput(QAbstractItemView* view) {
  view->installEventFilter(this);
  view->viewport()->installEventFilter(this);
}

bool SmsListModel::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      // Input may act on rows, so the views are brought up to date first. The event itself is
      // always passed on.
      if (list_.InUpdate()) AnnounceChanges();
      break;
    default:
      break;
  }
  return QAbstractTableModel::eventFilter(watched, event);
}

void SmsListModel::RowsChanged() {
  // During a bulk update the notice waits for BulkUpdateEnded, which sends a single one.
  if (list_.InUpdate()) {
    rowsChangedInUpdate_ = true;
  } else {
    emit shownRowsChanged();
  }
}

void SmsListModel::ListAboutToReset() {
  beginResetModel();
}
void SmsListModel::ListReset() {
  // After a reset the views know the whole list, so any pending changed range no longer matters.
  shownRows_ = static_cast<int>(list_.Count());
  changedFirst_ = changedLast_ = -1;
  endResetModel();
  RowsChanged();
}

void SmsListModel::ItemAboutToAppend(std::size_t position) {
  // Outside a bulk update the rows are inserted from the first unannounced one through position.
  // Example: with 10 rows shown, an append at 12 inserts rows 10 to 12.
  if (list_.InUpdate()) return;
  // Outside a bulk update every item is announced as it comes, with any still unannounced.
  beginInsertRows({}, shownRows_, static_cast<int>(position));
}
void SmsListModel::ItemAppended(std::size_t position) {
  if (list_.InUpdate()) {
    // Only recorded here; AnnounceChanges inserts the row later.
    unannouncedChange_ = true;
    rowsChangedInUpdate_ = true;
    return;
  }
  shownRows_ = static_cast<int>(position) + 1;
  endInsertRows();
  RowsChanged();
}

void SmsListModel::ItemChanged(std::size_t position) {
  const int row = static_cast<int>(position);
  // A row the views do not have yet needs no dataChanged, because it arrives whole when it is
  // inserted.
  if (row >= shownRows_) {
    // An item still unannounced: its row comes with the announcement.
    unannouncedChange_ = true;
    return;
  }
  if (list_.InUpdate()) {
    // Example: changes at rows 7, 3 and 5 widen the range to rows 3 to 7.
    changedFirst_ = changedFirst_ < 0 ? row : std::min(changedFirst_, row);
    changedLast_ = std::max(changedLast_, row);
    rowsChangedInUpdate_ = true;
    return;
  }
  emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
  RowsChanged();
}

void SmsListModel::OrderAboutToChange() {
  // The views must know every row before the rows move.
  AnnounceChanges();
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Persistent indexes are remembered by item and column, because row numbers mean nothing after
  // the sort.
  persistent_ = persistentIndexList();
  persistentItems_.clear();
  for (const QModelIndex& index : persistent_)
    persistentItems_.push_back({ItemOf(index), index.column()});
}

void SmsListModel::OrderChanged() {
  QModelIndexList moved;
  // Each remembered item is looked up at its new position, and an index that had no item becomes
  // invalid.
  for (const auto& [item, column] : persistentItems_)
    moved.push_back(item ? IndexOf(*item, column) : QModelIndex());
  changePersistentIndexList(persistent_, moved);
  persistent_.clear();
  persistentItems_.clear();
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  RowsChanged();
}

void SmsListModel::BulkUpdateBegun() {
  emit bulkUpdateBegun();
}
void SmsListModel::BulkUpdateEnded() {
  AnnounceChanges();
  emit bulkUpdateEnded();
  // shownRowsChanged is sent once per bulk update, and only if something changed during it.
  if (std::exchange(rowsChangedInUpdate_, false)) emit shownRowsChanged();
}

}  // namespace mervatil
