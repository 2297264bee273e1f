// The name a document's translation is offered under.
#include "documents/translated_name.h"

#include <gtest/gtest.h>

namespace parlavo {
namespace {

TEST(TranslatedName, CarriesTheTargetLanguageNeverTheDocumentsOwnName) {
  const struct {
    const char* file_name;
    const char* language;
    const char* expected;
  } rows[] = {
      {"pelicula.srt", "en", "pelicula.en.srt"},
      {"page.html", "es", "page.es.html"},
      {"notes.es.txt", "en", "notes.en.txt"},     // the other language's code goes
      {"notes.en.txt", "en", "notes.en.en.txt"},  // the target's own stays: never the same name
      {"README", "es", "README.es"},              // no extension
      {".hidden", "en", ".hidden.en"},            // a hidden file's dot is no extension
      {"a.b.c.html", "en", "a.b.c.en.html"},      // only the last extension
      {"es.html", "en", "es.en.html"},            // a stem that is a code is kept
  };
  for (const auto& row : rows) EXPECT_EQ(TranslatedName(row.file_name, row.language), row.expected) << row.file_name;
}

}  // namespace
}  // namespace parlavo
