/*
 * Gathers an archive's entries in a script-side table under a token, has JSZip build the archive,
 * and answers the caller's reply when the script calls back. SaveArchive stores the reply and
 * starts the work; Finished finds it again by the token, so several archives can be under way at
 * once. The script holds the service's raw address until then, so the service must outlive its
 * archives.
 */
#include "platform/web/web_zip.h"

#include <emscripten.h>

namespace web {

namespace {

// The entries are copied into the page's script at once; JSZip deflates them later, and the
// page calls pw_zip_finished with the outcome.
// clang-format off
EM_JS(void, PwZipBegin, (int token), {
  window.pebblewickZipEntries = window.pebblewickZipEntries || {};
  window.pebblewickZipEntries[token] = [];
});

EM_JS(void, PwZipAdd, (int token, const char* name, const uint8_t* bytes, int size), {
  window.pebblewickZipEntries[token].push([UTF8ToString(name), HEAPU8.slice(bytes, bytes + size)]);
});

EM_JS(void, PwZipEnd, (JsZip* service, int token, const char* fileName, int share), {
  var entries = window.pebblewickZipEntries[token];
  delete window.pebblewickZipEntries[token];
  var name = UTF8ToString(fileName);
  var answer = function(bytes, error) {
    var size = bytes ? bytes.length : 0;
    var at = size ? _malloc(size) : 0;
    if (size) HEAPU8.set(bytes, at);
    var text = error ? allocateUTF8(error) : 0;
    // Finished copies the bytes and the error text before it returns, so both buffers can be freed
    // right after.
    _pw_zip_finished(service, token, at, size, text);
    if (at) _free(at);
    if (text) _free(text);
  };
  window.pebblewickFiles.zip(entries).then(function(bytes) {
    // An empty error string becomes a null `text`, which Finished takes as success.
    if (share) return answer(bytes, "");
    window.pebblewickFiles.handOver(new File([bytes], name, {type: 'application/octet-stream'}),
                                    false, "", "");
    answer(null, "");
  }).catch(function(e) {
    answer(null, 'JSZip could not make ' + name + ': ' + ((e && e.message) || e));
  });
});
// clang-format on

}  // namespace

void JsZip::SaveArchive(const std::string& fileName, std::vector<engine::ZipEntry> entries,
                        engine::ArchiveUse use, engine::Reply<engine::SavedArchive> done) {
  const int token = nextToken_++;
  PwZipBegin(token);
  for (const engine::ZipEntry& e : entries)
    PwZipAdd(token, e.name.c_str(), e.bytes.data(), static_cast<int>(e.bytes.size()));
  // Stored before PwZipEnd starts the work, so the reply is in place whenever the outcome comes.
  pending_.emplace(token, Pending{fileName, use, std::move(done)});
  PwZipEnd(this, token, fileName.c_str(), use == engine::ArchiveUse::Share ? 1 : 0);
}

void JsZip::Finished(int token, const uint8_t* bytes, int size, const char* error) {
  auto it = pending_.find(token);
  // A token already answered is ignored, so a reply runs at most once.
  if (it == pending_.end()) return;
  // Taken out of the map before the reply runs, so Busy no longer counts this archive and the
  // reply may start another.
  Pending pending = std::move(it->second);
  pending_.erase(it);
  engine::SavedArchive saved;
  if (error && *error) {
    saved.error = error;
    log_.Write("zip: " + saved.error);
  } else if (pending.use == engine::ArchiveUse::Share) {
    saved.path = engine::Files::Join(MemoryFiles::CACHE, pending.fileName);
    saved.error = files_.WriteAll(saved.path, std::vector<uint8_t>(bytes, bytes + size));
  } else {
    saved.path = pending.fileName;
  }
  pending.done(std::move(saved));
}

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE void pw_zip_finished(web::JsZip* service, int token,
                                                     const uint8_t* bytes, int size,
                                                     const char* error) {
  service->Finished(token, bytes, size, error);
}
