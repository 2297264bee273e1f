#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "dictionary/dictionary.h"

namespace parlavo {

// Some lines of a dictionary as a table: the line's number (from 1, as an
// editor counts), its English and its Spanish word. It holds the lines'
// numbers only; the words are read from the dictionary as they are shown.
class DictionaryLinesModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kLineNumber, kEnglish, kSpanish, kColumns };
  using QAbstractTableModel::QAbstractTableModel;

  void Show(Dictionary dictionary, std::vector<int> lines);
  int LineAt(int row) const { return lines_.at(static_cast<std::size_t>(row)); }
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  Dictionary dictionary_;
  std::vector<int> lines_;
};

// A Windows-1252 word of the store as text.
QString StoreText(std::string_view bytes);

}  // namespace parlavo
