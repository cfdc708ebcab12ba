/*
 * Serves shared Windows-1252 lines to list views and drop-downs, converting a row to QString only
 * when a view asks. The table behind a model is const and may be shared; each change builds a new
 * table and points the model at it, leaving other holders untouched. An indent is kept apart and
 * joined on reading until a row is added or changed, when keepIndentInLines folds it into every
 * line first.
 */
#include "platform/widgets/line_model.h"

#include <QComboBox>

#include "platform/windows1252.h"

namespace marnolt {

namespace {

const SharedLines& noLines() {
  // One empty table for every model without lines, so lines_ is never null.
  static const SharedLines empty = std::make_shared<const LineTable>();
  return empty;
}

}  // namespace

SharedLines shareLines(const std::vector<std::string>& lines) {
  LineTable table;
  for (const std::string& line : lines) table.push_back(line);
  return shareLines(std::move(table));
}

SharedLines shareLines(LineTable lines) { return std::make_shared<const LineTable>(std::move(lines)); }

LineModel::LineModel(QObject* parent) : QAbstractListModel(parent), lines_(noLines()) {}

void LineModel::setLines(SharedLines lines, std::string_view indent) {
  beginResetModel();
  // A null pointer stands for no lines.
  lines_ = lines ? std::move(lines) : noLines();
  indent_ = indent;
  endResetModel();
}

void LineModel::keepIndentInLines() {
  if (indent_.empty()) return;
  LineTable lines;
  lines.reserve(lines_->size());
  // Each new line is the indent followed by the old one: indent "  " and line "abc" give "  abc".
  for (std::string_view line : *lines_) {
    lines.append_line([&](std::string& text) { text.append(indent_).append(line); });
  }
  lines_ = shareLines(std::move(lines));
  indent_.clear();
}

int LineModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lines_->size());
}

QVariant LineModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  const std::string_view line = (*lines_)[static_cast<std::size_t>(index.row())];
  // The indent is joined on each call; nothing is stored per row.
  if (indent_.empty()) return fromWindows1252(line);
  return fromWindows1252(indent_ + std::string(line));
}

bool LineModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= rowCount()) return false;
  if (role != Qt::DisplayRole && role != Qt::EditRole) return false;
  // Folding the indent in first keeps the new text exactly as given while the other rows still
  // show their indent.
  keepIndentInLines();
  lines_ = shareLines(lines_->replaced(static_cast<std::size_t>(index.row()),
                                       toWindows1252(value.toString())));
  emit dataChanged(index, index, {role});
  return true;
}

Qt::ItemFlags LineModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  // No ItemIsEditable: views cannot edit in place; rows change only through setData.
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

bool LineModel::insertRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || row > rowCount() || count < 1) return false;
  beginInsertRows(parent, row, row + count - 1);
  keepIndentInLines();
  // New rows are empty; a row equal to rowCount appends, so insertRows(3, 2) on three rows adds
  // rows 3 and 4.
  lines_ = shareLines(
      lines_->inserted(static_cast<std::size_t>(row), static_cast<std::size_t>(count), {}));
  endInsertRows();
  return true;
}

bool LineModel::removeRows(int row, int count, const QModelIndex& parent) {
  if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount()) return false;
  beginRemoveRows(parent, row, row + count - 1);
  // Emptying the whole model drops the indent too, so rows added later carry none.
  if (row == 0 && count == rowCount()) {
    lines_ = noLines();
    indent_.clear();
  } else {
    lines_ = shareLines(
        lines_->removed(static_cast<std::size_t>(row), static_cast<std::size_t>(count)));
  }
  endRemoveRows();
  return true;
}

LineList::LineList(QWidget* parent) : QListView(parent), lines_(new LineModel(this)) {
  setModel(lines_);
  // Uniform sizes spare the view measuring every row of a long list.
  setUniformItemSizes(true);
}

void LineList::clear() { lines_->setLines(nullptr); }

void LineList::setLines(SharedLines lines) { lines_->setLines(std::move(lines)); }

void useLineModel(QComboBox* combo) {
  combo->setModel(new LineModel(combo));
  // Every line is as high as the first: the open list lays out what it shows.
  if (auto* view = qobject_cast<QListView*>(combo->view())) view->setUniformItemSizes(true);
}

void shareComboLines(QComboBox* combo, SharedLines lines, std::string_view indent) {
  // A combo whose model is not a LineModel is left unchanged.
  if (auto* model = dynamic_cast<LineModel*>(combo->model())) {
    model->setLines(std::move(lines), indent);
  }
}

}  // namespace marnolt
