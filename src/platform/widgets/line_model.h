#pragma once
// Long lists and drop-downs of both windows: the lines stay as the data side
// computed them (Windows-1252 bytes), shared by every control that shows
// them, and a line becomes a QString only when a view asks for it. 100,000
// lines cost one vector of bytes, not 100,000 items per control.

#include <QAbstractListModel>
#include <QListView>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/line_table.h"

class QComboBox;

namespace marnolt {

using SharedLines = std::shared_ptr<const LineTable>;

// The lines as a list model, each shown after an indent (kept once, not per
// line). Read-only views share the lines; adding, removing or changing a row
// (a drop-down's addItem() or clear()) makes a table of its own.
class LineModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit LineModel(QObject* parent = nullptr);

  // `indent` is Windows-1252 bytes, as the lines are.
  void setLines(SharedLines lines, std::string_view indent = {});

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
  bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

 private:
  // Before a row is added or changed: the indent becomes part of each line.
  void keepIndentInLines();

  SharedLines lines_;
  std::string indent_;
};

// A list box over a LineModel: the window empties its long lists and gives
// them shared lines.
class LineList : public QListView {
  Q_OBJECT

 public:
  explicit LineList(QWidget* parent = nullptr);

  void clear();
  void setLines(SharedLines lines);

 private:
  LineModel* lines_;
};

// Puts a LineModel under a drop-down; its items then come from shareComboLines().
void useLineModel(QComboBox* combo);
// The drop-down's items become `lines`, each shown after `indent` (the combo
// must use a LineModel).
void shareComboLines(QComboBox* combo, SharedLines lines, std::string_view indent = {});

// The lines as shared lines.
SharedLines shareLines(const std::vector<std::string>& lines);
SharedLines shareLines(LineTable lines);

}  // namespace marnolt
