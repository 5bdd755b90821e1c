#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <array>
#include <vector>

#include "import/message_list.h"

namespace mervatil {

// The message list as the list view sees it, without a copy: columns caption, date text, time
// text and message text; the envelope of the direction as the caption's picture. The caption
// can be edited in place.
class SmsListModel : public QAbstractTableModel, private MessageListObserver {
  Q_OBJECT
 public:
  enum Column { kCaptionColumn, kDateColumn, kTimeColumn, kTextColumn, kColumnCount };

  SmsListModel(MessageList& list, std::array<QIcon, 3> envelopes, QObject* parent = nullptr);
  ~SmsListModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  const MessageItem* ItemOf(const QModelIndex& index) const;
  QModelIndex IndexOf(const MessageItem& item, int column = kCaptionColumn) const;

 signals:
  void bulkUpdateBegun();
  void bulkUpdateEnded();

 private:
  void ListAboutToReset() override;
  void ListReset() override;
  void ItemAboutToAppend(std::size_t position) override;
  void ItemAppended(std::size_t position) override;
  void ItemChanged(std::size_t position) override;
  void OrderAboutToChange() override;
  void OrderChanged() override;
  void BulkUpdateBegun() override;
  void BulkUpdateEnded() override;

  MessageList& list_;
  std::array<QIcon, 3> envelopes_;
  // Items behind the persistent indexes (the selection, the edited cell) across a re-sort.
  QModelIndexList persistent_;
  std::vector<std::pair<const MessageItem*, int>> persistentItems_;
};

}  // namespace mervatil
