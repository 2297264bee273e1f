/*
 * Reads and rewrites zip archives held in memory, through libzip. Each public function wraps the
 * bytes in a libzip source and gives it to Open, which judges the members by their stated sizes
 * before one is unpacked. An opened archive owns a reference to its source, but after a failed
 * opening that reference is still the caller's, so callers free it only when archive is empty. The
 * bytes, names or archive asked for are assigned only on success, so a failure leaves the caller's
 * output as it was.
 */
#include "documents/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace parlavo {
namespace {

// Discarding drops changes without writing them, so an early return in ReplaceZipMembers writes
// nothing.
struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// The message belongs to the error, so it is copied before the error is finished.
std::string Reason(zip_error_t* error) {
  std::string reason = zip_error_strerror(error);
  zip_error_fini(error);
  return reason;
}

// The archive opened over its bytes, its members' sizes checked. The
// source stays with the caller, who may read what a close wrote to it.
Status Open(zip_source_t* source, int flags, Archive& archive) {
  zip_error_t error;
  zip_error_init(&error);
  archive.reset(zip_open_from_source(source, flags | ZIP_CHECKCONS, &error));
  if (!archive) return Status::Error("the file is no zip archive or a damaged one (" + Reason(&error) + ")");
  const zip_int64_t members = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < members; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0)
      return Status::Error(std::string("the archive is damaged (") + zip_strerror(archive.get()) + ")");
    // A member whose sizes libzip does not know is refused like one too large, since neither limit
    // could be checked.
    const bool sized = (stat.valid & ZIP_STAT_SIZE) != 0 && (stat.valid & ZIP_STAT_COMP_SIZE) != 0;
    const std::string name = (stat.valid & ZIP_STAT_NAME) != 0 ? stat.name : "?";
    if (!sized || stat.size > kLargestMember)
      return Status::Error("the member " + name + " would be larger than " + std::to_string(kLargestMember >> 20) +
                           " MB: it is refused");
    // Members up to 1 MiB may have any ratio. The division drops the fraction: 2,097,152 bytes
    // packed into 10,000 give 209 and are refused, while a ratio of 200.9 counts as 200 and
    // passes. The 1 guards against dividing by zero.
    if (stat.size > (std::size_t{1} << 20) && stat.size / std::max<zip_uint64_t>(stat.comp_size, 1) > kLargestRatio)
      return Status::Error("the member " + name + " would grow more than " + std::to_string(kLargestRatio) +
                           " times its size: it is refused");
  }
  return Status::Ok();
}

}  // namespace

Status ReadZipMember(std::string_view archive_bytes, const std::string& name, std::size_t limit, std::string& bytes,
                     bool* absent) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the bytes with the caller: libzip reads them in place, so they have to outlive
  // the archive.
  zip_source_t* source = zip_source_buffer_create(archive_bytes.data(), archive_bytes.size(), 0, &error);
  if (!source) return Status::Error(Reason(&error));
  Archive archive;
  if (Status opened = Open(source, ZIP_RDONLY, archive); !opened.ok()) {
    if (!archive) zip_source_free(source);
    return opened;
  }
  zip_stat_t stat;
  if (absent) *absent = false;
  if (zip_stat(archive.get(), name.c_str(), 0, &stat) != 0) {
    if (!absent) return Status::Error("the archive has no " + name);
    *absent = true;
    return Status::Ok();
  }
  if (stat.size > limit)
    return Status::Error(name + " is larger than " + std::to_string(limit >> 20) + " MB: it is not translated");
  // Declared after archive, so the member is closed before the archive is discarded.
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), stat.index, 0),
                                                               &zip_fclose);
  if (!file) return Status::Error(name + " cannot be read (" + zip_strerror(archive.get()) + ")");
  // One byte more than stated, so that a surplus shows: for a stated size of 5, a sixth byte makes
  // size 6 and the check below fails, as it does when only 3 arrive.
  std::string content(static_cast<std::size_t>(stat.size) + 1, '\0');
  std::size_t size = 0;
  for (zip_int64_t got; size < content.size(); size += static_cast<std::size_t>(got)) {
    got = zip_fread(file.get(), content.data() + size, content.size() - size);
    if (got < 0) return Status::Error(name + " is damaged (" + zip_file_strerror(file.get()) + ")");
    if (got == 0) break;
  }
  // A member that gives more than its stated size lies about it.
  if (size != stat.size) return Status::Error(name + " is damaged (its size is not the one the archive states)");
  content.resize(size);
  bytes = std::move(content);
  return Status::Ok();
}

Status ZipMemberNames(std::string_view archive_bytes, std::vector<std::string>& names) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(archive_bytes.data(), archive_bytes.size(), 0, &error);
  if (!source) return Status::Error(Reason(&error));
  Archive archive;
  if (Status opened = Open(source, ZIP_RDONLY, archive); !opened.ok()) {
    if (!archive) zip_source_free(source);
    return opened;
  }
  names.clear();
  const zip_int64_t members = zip_get_num_entries(archive.get(), 0);
  // A member whose name libzip cannot give is skipped, so a place in names need not be the
  // member's index.
  for (zip_int64_t i = 0; i < members; ++i)
    if (const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(i), 0)) names.emplace_back(name);
  return Status::Ok();
}

Status ReplaceZipMembers(std::string_view archive_bytes, const ZipMembers& members, std::string& written) {
  zip_error_t error;
  zip_error_init(&error);
  // Writing keeps the archive's unchanged start and may then free the buffer
  // under it (libzip 1.7 does), so the source owns a copy it may free.
  void* copy = std::malloc(std::max<std::size_t>(archive_bytes.size(), 1));
  // At least one byte was asked for, because malloc may return null for zero, which would look
  // like a failure here.
  if (!copy) return Status::Error("the archive is too large to be written");
  std::memcpy(copy, archive_bytes.data(), archive_bytes.size());
  // The 1 makes the source free the copy with free(), which is why it comes from malloc.
  zip_source_t* source = zip_source_buffer_create(copy, archive_bytes.size(), 1, &error);
  if (!source) {
    std::free(copy);
    return Status::Error(Reason(&error));
  }
  zip_source_keep(source);  // read once the archive is closed
  // Holds the second reference, so the source outlives the archive's closing, and releases it on
  // each way out.
  const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> kept(source, &zip_source_free);
  Archive archive;
  if (Status opened = Open(source, 0, archive); !opened.ok()) {
    if (!archive) zip_source_free(source);  // the reference the archive did not take
    return opened;
  }
  for (const auto& [name, bytes] : members) {
    const zip_int64_t index = zip_name_locate(archive.get(), name.c_str(), 0);
    if (index < 0) return Status::Error("the archive has no " + name);
    // The bytes are not copied, and are read only when zip_close writes the archive, so members
    // must stay unchanged until then.
    zip_source_t* member = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    if (!member || zip_file_replace(archive.get(), static_cast<zip_uint64_t>(index), member, 0) != 0) {
      // A successful replacement takes the member's source over; only after a failure is it freed
      // here.
      if (member) zip_source_free(member);
      return Status::Error(std::string("the archive cannot be written (") + zip_strerror(archive.get()) + ")");
    }
  }
  if (zip_close(archive.get()) != 0)
    return Status::Error(std::string("the archive cannot be written (") + zip_strerror(archive.get()) + ")");
  // A successful zip_close has freed the archive, so the closer must not discard it again; after a
  // failed one it still has to.
  archive.release();  // closed
  zip_stat_t stat;
  // The source now gives the archive as written, so its size is asked anew and it is opened for
  // reading.
  if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0)
    return Status::Error("the archive written cannot be read back");
  std::string result(static_cast<std::size_t>(stat.size), '\0');
  const zip_int64_t got = zip_source_read(source, result.data(), result.size());
  zip_source_close(source);
  if (got != static_cast<zip_int64_t>(result.size())) return Status::Error("the archive written cannot be read back");
  written = std::move(result);
  return Status::Ok();
}

}  // namespace parlavo
