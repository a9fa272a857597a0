/*
 * Reads and writes zip files through libzip. Open and FromBytes obtain a handle and then call
 * Index, which maps names to entry numbers for the lookups that follow. Write builds an archive in
 * a memory source, closes it to make libzip produce the bytes, and reads them back from that
 * source. Sources are reference counted, and the helpers keep the counts balanced between libzip
 * and the smart pointers.
 */
#include "engine/assets/archive.h"

#include <zip.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/fault.h"

namespace tambrel {
namespace {

constexpr std::size_t kReadChunkBytes = std::size_t{256} * 1024;
// Day 1 sits in the low five bits and month 1 above them, giving 33, with year 0 for 1980. A fixed
// date keeps the output independent of the clock.
constexpr zip_uint16_t kFirstDayOf1980 = (1 << 5) | 1;  // The earliest date that a zip file can hold.

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

// The source refers to the bytes without copying or freeing them, so they must outlive it.
Source MemorySource(std::string_view bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), &zip_source_free};
}

// On success the archive takes its own share of the source.
zip_t* OpenSource(const Source& source, int flags) {
  zip_t* handle = source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr;
  // A successful open takes over the caller's reference. The extra one is what the Source's
  // deleter gives back; after a failed open the count is untouched and the deleter frees the
  // source.
  if (handle) zip_source_keep(source.get());
  return handle;
}

bool IsCompressedAlready(std::string_view name) {
  return name.ends_with(".png") || name.ends_with(".ogg") || name.ends_with(".mp4");
}

// libzip compresses the data when the archive is closed, so the entry's bytes must stay alive
// until then. As in OpenSource, a successful add takes over one reference.
bool AddEntry(zip_t* handle, const ArchiveEntry& entry) {
  Source source = MemorySource(entry.bytes);
  const zip_int64_t added = zip_file_add(handle, entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (added < 0) return false;
  zip_source_keep(source.get());
  const auto index = static_cast<zip_uint64_t>(added);
  const zip_int32_t method = IsCompressedAlready(entry.name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  // The origin is stored as the entry's comment, whose length field has 16 bits, so an origin of
  // more than 65535 bytes is refused.
  return entry.origin.size() <= ZIP_UINT16_MAX && zip_set_file_compression(handle, index, method, 0) == 0 &&
         zip_file_set_dostime(handle, index, 0, kFirstDayOf1980, 0) == 0 &&
         zip_file_set_comment(handle, index, entry.origin.data(), static_cast<zip_uint16_t>(entry.origin.size()),
                              ZIP_FL_ENC_UTF_8) == 0;
}

std::string ReadSource(zip_source_t* source) {
  zip_stat_t stat;
  if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0) {
    throw std::runtime_error("cannot read back a written archive");
  }
  std::string bytes(stat.size, '\0');
  zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  return bytes;
}

}  // namespace

// Discarding frees the handle without writing, so an archive abandoned halfway by an exception is
// not finished.
void Archive::Closer::operator()(zip* handle) const { zip_discard(handle); }

std::shared_ptr<Archive> Archive::Open(const std::filesystem::path& file) {
  auto archive = std::make_shared<Archive>(file.string());
  // A failed open leaves a null handle, which Index reports.
  archive->handle.reset(zip_open(file.c_str(), ZIP_RDONLY, nullptr));
  archive->Index();
  return archive;
}

std::shared_ptr<Archive> Archive::FromBytes(std::string label, std::string bytes) {
  auto archive = std::make_shared<Archive>(std::move(label));
  // Moved into place before the source is made, since the handle goes on reading from this string.
  // It is declared before the handle and so is destroyed after it.
  archive->memory = std::move(bytes);
  // The library would take no bytes at all for a new, empty archive.
  if (!archive->memory.empty()) archive->handle.reset(OpenSource(MemorySource(archive->memory), ZIP_RDONLY));
  archive->Index();
  return archive;
}

std::string Archive::Write(const std::vector<ArchiveEntry>& entries) {
  // The library writes nothing for an archive without entries; this is the bare end record.
  if (entries.empty()) return std::string("PK\5\6") + std::string(18, '\0');

  // Declared before the handle, and with a reference of its own, so that it still holds the
  // written bytes once the archive is closed.
  const Source output = MemorySource({});
  std::unique_ptr<zip, Closer> handle(OpenSource(output, ZIP_TRUNCATE));
  if (!handle) throw std::runtime_error("cannot begin an archive");
  for (const ArchiveEntry& entry : entries) {
    if (!AddEntry(handle.get(), entry)) throw ContentError(entry.name, 0, zip_strerror(handle.get()));
  }
  // A failed close leaves the archive open, and the smart pointer then discards it.
  if (zip_close(handle.get()) != 0) throw std::runtime_error(zip_strerror(handle.get()));
  static_cast<void>(handle.release());  // Closing has freed it.
  return ReadSource(output.get());
}

void Archive::Index() {
  if (!handle) throw ContentError(label, 0, "not a readable archive");
  const zip_int64_t count = zip_get_num_entries(handle.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<std::size_t>(i);
    // Of entries with the same name, the first is kept.
    if (const char* name = zip_get_name(handle.get(), index, ZIP_FL_ENC_RAW)) indexOfName.emplace(name, index);
  }
}

bool Archive::Has(std::string_view name) const { return indexOfName.contains(name); }

std::optional<std::string> Archive::Read(std::string_view name) const {
  const auto found = indexOfName.find(name);
  if (found == indexOfName.end()) return std::nullopt;

  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(handle.get(), found->second, 0),
                                                                &zip_fclose);
  zip_stat_t stat;
  if (!file || zip_stat_index(handle.get(), found->second, 0, &stat) != 0) {
    throw ContentError(label, 0, found->first + " cannot be opened");
  }
  if (stat.size > kMaxEntryBytes) throw ContentError(label, 0, found->first + " is too large");

  // The stated size is only a claim: memory grows with what really arrives. One byte more is asked for, since
  // the checksum is tested on reaching the end.
  std::string bytes;
  zip_int64_t count = 0;
  do {
    const std::size_t filled = bytes.size();
    // An entry of 307200 bytes is asked for as 262144, then 45057, of which 45056 arrive, then one
    // more byte, which gives 0 and ends the loop. If that extra byte does arrive, the entry is
    // longer than stated and is reported as damaged.
    bytes.resize(std::min(filled + kReadChunkBytes, stat.size + 1));
    count = zip_fread(file.get(), bytes.data() + filled, bytes.size() - filled);
    // A failed read returns -1; taken as 0 here, it keeps the size right until the check after the
    // loop.
    bytes.resize(filled + static_cast<std::size_t>(std::max<zip_int64_t>(count, 0)));
  } while (count > 0 && bytes.size() <= stat.size);
  if (count < 0 || bytes.size() != stat.size) throw ContentError(label, 0, found->first + " is damaged");
  return bytes;
}

std::vector<std::string> Archive::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, index] : indexOfName) names.push_back(name);
  return names;
}

// An unknown name and an entry without a comment both give an empty string.
std::string Archive::Origin(std::string_view name) const {
  const auto found = indexOfName.find(name);
  if (found == indexOfName.end()) return {};
  zip_uint32_t length = 0;
  const char* comment = zip_file_get_comment(handle.get(), found->second, &length, ZIP_FL_ENC_RAW);
  return comment ? std::string(comment, length) : std::string();
}

}  // namespace tambrel
