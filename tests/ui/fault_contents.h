#pragma once

// The old and new contents of the two rewrites the fault tests break.
#include <QByteArray>
#include <string>

#include "text/cp1252.h"
#include "text/document.h"

namespace parlavo::test {

inline constexpr const char* kNewPairs = "new:nuevo\r\nfresh:fresco\r\n";

// A dictionary large enough that its rewrite takes a while.
inline QByteArray OldIndexBytes() {
  QByteArray bytes;
  for (int i = 0; i < 200000; ++i)
    bytes += "word" + QByteArray::number(i) + ":palabra" + QByteArray::number(i) + "\r\n";
  return bytes;
}

inline QByteArray OldDocumentBytes() { return "(Original Text)\r\n===============\r\nold\r\n"; }

inline QByteArray NewDocumentBytes() {
  std::u32string original;
  for (int i = 0; i < 400000; ++i) original += U"hola mundo ";
  return QByteArray::fromStdString(cp1252::Encode(SavedDocument(original, U"hello world")).bytes);
}

}  // namespace parlavo::test
