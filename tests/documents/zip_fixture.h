#pragma once

// Zip archives the office documents' tests make with libzip.
#include <zip.h>

#include <string>
#include <utility>
#include <vector>

#include "documents/zip_archive.h"

namespace parlavo::test {

using Members = std::vector<std::pair<std::string, std::string>>;

// A zip archive of the members in their order; the first is stored, as an
// OpenDocument's mimetype is, the others deflated.
inline std::string Zip(const Members& members) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_source_keep(buffer);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  for (std::size_t i = 0; i < members.size(); ++i) {
    zip_source_t* source = zip_source_buffer(archive, members[i].second.data(), members[i].second.size(), 0);
    const zip_int64_t index = zip_file_add(archive, members[i].first.c_str(), source, 0);
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), i == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
  }
  zip_close(archive);
  zip_stat_t stat;
  zip_source_stat(buffer, &stat);
  std::string bytes(stat.size, '\0');
  zip_source_open(buffer);
  zip_source_read(buffer, bytes.data(), bytes.size());
  zip_source_close(buffer);
  zip_source_free(buffer);
  return bytes;
}

// A member of an archive a translation wrote, of at most a megabyte; where
// it cannot be read, what says why, which no expected member equals.
inline std::string ZipMember(const std::string& archive, const std::string& name) {
  std::string bytes;
  const Status read = ReadZipMember(archive, name, std::size_t{1} << 20, bytes);
  return read.ok() ? bytes : "<unreadable: " + read.message() + ">";
}

}  // namespace parlavo::test
