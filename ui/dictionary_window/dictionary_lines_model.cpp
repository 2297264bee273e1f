/*
 * Supplies a table view with dictionary lines, building cell text only when data() is asked for
 * it. Show() swaps in a dictionary and its zero-based line numbers together. The numbers index
 * into that dictionary, so a list made from another one must not be passed with it.
 */
#include "ui/dictionary_window/dictionary_lines_model.h"

#include "text/cp1252.h"

namespace parlavo {

QString StoreText(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  // Plain char may be signed: the byte 0xE9 would arrive as a negative number without the cast to
  // unsigned char.
  for (const char c : bytes)
    text.append(QChar(static_cast<char16_t>(cp1252::ToUnicode(static_cast<unsigned char>(c)))));
  return text;
}

void DictionaryLinesModel::Show(Dictionary dictionary, std::vector<int> lines) {
  // Both members change inside one reset, so views drop their old rows, selection and current
  // index.
  beginResetModel();
  dictionary_ = std::move(dictionary);
  lines_ = std::move(lines);
  endResetModel();
}

int DictionaryLinesModel::rowCount(const QModelIndex& parent) const {
  // A table has no child rows, so a valid parent gets 0.
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int DictionaryLinesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant DictionaryLinesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole)) return {};
  const int line = LineAt(index.row());
  if (role == Qt::TextAlignmentRole)
    return index.column() == kLineNumber ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
  switch (index.column()) {
    case kLineNumber:
      return line + 1;
    case kEnglish:
      return StoreText(dictionary_.EnglishWord(line));
    default:
      return StoreText(dictionary_.SpanishWord(line));
  }
}

QVariant DictionaryLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kLineNumber:
      return tr("Line");
    case kEnglish:
      return tr("English");
    default:
      return tr("Spanish");
  }
}

}  // namespace parlavo
