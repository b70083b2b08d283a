/*
 * Passes skin requests to the page's script and turns each answer into a file for the resource
 * store. The script is given this object's raw address at construction and the exported functions
 * take it back, so the object must outlive every answer.
 */
#include "platform/web/web_catalog.h"

#include <emscripten.h>

#include <filesystem>
#include <fstream>

#include "skin_model/skin_catalog.h"

namespace web {

namespace {

EM_JS(void, PwFetchSkin, (WebCatalog * catalog, int id),
      { window.pebblewickCatalog.fetch(catalog, id); });

EM_JS(void, PwAttachCatalog, (WebCatalog * catalog), { window.pebblewickCatalog.attach(catalog); });

}  // namespace

WebCatalog::WebCatalog(engine::ResourceStore& store, int skinCount, std::function<void()> wake)
    : store_(store),
      wake_(std::move(wake)),
      fetch_(skinCount, [this](int id) { PwFetchSkin(this, id); }) {
  PwAttachCatalog(this);
}

void WebCatalog::Fetched(int id, const uint8_t* bytes, size_t size, const std::string& error) {
  const std::string name = skin_catalog::ResourceName(id);
  std::string why = error;
  if (why.empty()) {
    // The page's own memory: only a full heap fails here.
    const std::filesystem::path file = skin_catalog::FilePath(store_.Root(), id);
    std::error_code code;
    std::filesystem::create_directories(file.parent_path(), code);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    // A failed open or write leaves the stream failed, so this one test also catches a folder that
    // could not be made.
    if (!out.flush()) why = "cannot be kept in the page's memory";
  }
  // The store is told only after the flush, so the file is complete by then; a failed write is
  // reported like a failed transfer.
  const bool awaited = why.empty() ? store_.Arrived(name) : store_.NotArrived(name, why);
  fetch_.Ended(id, why.empty());
  // The background's arrivals wake nothing: a still page stays asleep.
  if (awaited) wake_();
}

}  // namespace web

extern "C" EMSCRIPTEN_KEEPALIVE void pw_skin_fetched(web::WebCatalog* catalog, int id,
                                                     const uint8_t* bytes, int size,
                                                     const char* error) {
  // A null error becomes an empty one, which Fetched takes as success.
  catalog->Fetched(id, bytes, static_cast<size_t>(size), error ? error : "");
}

extern "C" EMSCRIPTEN_KEEPALIVE void pw_catalog_fetch_rest(web::WebCatalog* catalog) {
  catalog->FetchRest();
}
