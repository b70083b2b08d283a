/*
 * Builds a zip archive in memory before writing it to disk, and can also unpack one from memory.
 * SaveArchive passes to Save, which checks the folder and the name, has ZipInMemory build the
 * bytes, and only then touches the disk. Failures travel as text: an empty error string means
 * success, and callers must pass in an empty one, since success does not clear it. A libzip source
 * belongs to the archive once it is accepted, and to the caller until then.
 */
#include "platform/linux/zip_downloads.h"

#include <zip.h>

#include <memory>

#include "platform/linux/atomic_file.h"
#include "platform/linux/data_dir.h"
#include "platform/linux/leftovers.h"

namespace platform_linux {

namespace {

struct SourceFree {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

// The text is copied before the error is cleaned up, because the string may live inside it.
std::string ErrorText(zip_error_t* error) {
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

// Reads the whole of a source that holds a finished archive.
std::vector<uint8_t> ReadSource(zip_source_t* source, std::string* error) {
  zip_stat_t info;
  if (zip_source_stat(source, &info) != 0 || zip_source_open(source) != 0) {
    *error =
        std::string("cannot read the archive: ") + zip_error_strerror(zip_source_error(source));
    return {};
  }
  std::vector<uint8_t> bytes(info.size);
  const zip_int64_t got = zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  // A failed read gives -1 and a truncated one a smaller count; both set the error, but the buffer
  // is still returned, so callers must go by the error.
  if (got != static_cast<zip_int64_t>(bytes.size())) *error = "cannot read the archive back";
  return bytes;
}

bool AddEntries(zip_t* archive, const std::vector<engine::ZipEntry>& entries, std::string* error) {
  for (const engine::ZipEntry& e : entries) {
    // The archive reads the bytes when it is closed, while `entries` is still alive.
    zip_source_t* data = zip_source_buffer(archive, e.bytes.data(), e.bytes.size(), 0);
    // Adding hands the source over only on success, so a refused one is still ours to free.
    if (!data || zip_file_add(archive, e.name.c_str(), data, ZIP_FL_ENC_UTF_8) < 0) {
      if (data) zip_source_free(data);
      *error = "cannot add " + e.name + " to the archive: " + zip_strerror(archive);
      return false;
    }
  }
  return true;
}

}  // namespace

std::vector<uint8_t> ZipInMemory(const std::vector<engine::ZipEntry>& entries, std::string* error) {
  zip_error_t zipError;
  zip_error_init(&zipError);
  Source buffer(zip_source_buffer_create(nullptr, 0, 0, &zipError));
  zip_t* archive = buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &zipError) : nullptr;
  if (!archive) {
    *error = "cannot start an archive: " + ErrorText(&zipError);
    return {};
  }
  zip_error_fini(&zipError);
  // The count of holds is 1 after creation and 2 here; closing or discarding the archive takes it
  // back to 1, so ReadSource can still use the source, and `buffer` drops the last.
  zip_source_keep(buffer.get());  // the archive frees its hold on close; the bytes stay ours
  if (!AddEntries(archive, entries, error)) {
    zip_discard(archive);
    return {};
  }
  // The entries are compressed and written here, and a failed close leaves the archive open, so it
  // must still be discarded.
  if (zip_close(archive) != 0) {
    *error = std::string("cannot finish the archive: ") + zip_strerror(archive);
    zip_discard(archive);
    return {};
  }
  return ReadSource(buffer.get(), error);
}

std::vector<engine::ZipEntry> UnzipInMemory(const std::vector<uint8_t>& archiveBytes,
                                            std::string* error) {
  zip_error_t zipError;
  zip_error_init(&zipError);
  zip_source_t* source =
      zip_source_buffer_create(archiveBytes.data(), archiveBytes.size(), 0, &zipError);
  zip_t* archive =
      source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError) : nullptr;
  if (!archive) {
    // The archive takes the source over only when the open succeeds; after that, discarding the
    // archive frees it.
    if (source) zip_source_free(source);
    *error = "not a zip archive: " + ErrorText(&zipError);
    return {};
  }
  zip_error_fini(&zipError);
  std::vector<engine::ZipEntry> files;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t info;
    zip_file_t* file =
        zip_stat_index(archive, i, 0, &info) == 0 ? zip_fopen_index(archive, i, 0) : nullptr;
    engine::ZipEntry entry{info.name ? info.name : "", std::vector<uint8_t>(file ? info.size : 0)};
    // A short read counts as a failure just as -1 does, and one bad entry gives up the whole
    // result.
    if (!file || zip_fread(file, entry.bytes.data(), entry.bytes.size()) !=
                     static_cast<zip_int64_t>(entry.bytes.size())) {
      *error = "cannot read entry " + std::to_string(i) + ": " + zip_strerror(archive);
      if (file) zip_fclose(file);
      zip_discard(archive);
      return {};
    }
    zip_fclose(file);
    files.push_back(std::move(entry));
  }
  zip_discard(archive);
  return files;
}

void ZipDownloads::RemoveLeftovers() {
  if (!downloadsDir_.empty()) RemoveLeftoversIn(downloadsDir_, log_);
}

void ZipDownloads::SaveArchive(const std::string& fileName, std::vector<engine::ZipEntry> entries,
                               engine::ArchiveUse, engine::Reply<engine::SavedArchive> done) {
  // The work is done in this call, so `done` runs before it returns, on failure as well as
  // success.
  engine::SavedArchive saved = Save(fileName, entries);
  if (!saved.error.empty()) log_.Write("zip: " + saved.error);
  done(std::move(saved));
}

engine::SavedArchive ZipDownloads::Save(const std::string& fileName,
                                        const std::vector<engine::ZipEntry>& entries) {
  if (downloadsDir_.empty())
    return {"", "cannot save " + fileName + ": there is no downloads folder (no home folder)"};
  // The name is joined to the folder below, so a/b.zip is refused because it would point into a
  // subfolder, and .. because it names the parent.
  if (fileName.empty() || fileName == "." || fileName == ".." ||
      fileName.find('/') != std::string::npos)
    return {"", "cannot save \"" + fileName + "\": the name must be plain, without \"/\""};
  std::string error;
  std::vector<uint8_t> bytes = ZipInMemory(entries, &error);
  if (!error.empty()) return {"", error + " (for " + fileName + ")"};
  // The folder is made only after the archive is built, so a failed build does not create it.
  if (!EnsureDirectory(downloadsDir_, &error)) return {"", error};
  const std::string path = downloadsDir_ + "/" + fileName;
  error = WriteFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return {error.empty() ? path : "", error};
}

}  // namespace platform_linux
