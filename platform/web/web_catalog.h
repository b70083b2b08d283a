// The catalog fetched by the page (page/catalog.js) as the app needs it: each skin's file is
// written below the asset root, then the resource store is told, and the app woken. The order
// of the transfers is CatalogFetch's; the rest of the catalog starts when the page says so
// (once its offline copy keeps what it fetches).
#pragma once

#include <functional>
#include <string>

#include "engine/resources.h"
#include "platform/web/core/catalog_fetch.h"

namespace web {

class WebCatalog {
 public:
  WebCatalog(engine::ResourceStore& store, int skinCount, std::function<void()> wake);
  WebCatalog(const WebCatalog&) = delete;
  WebCatalog& operator=(const WebCatalog&) = delete;

  // The page's answer for `id`: its bytes, or why there are none.
  void Fetched(int id, const uint8_t* bytes, size_t size, const std::string& error);
  void FetchRest() { fetch_.FetchRest(); }
  CatalogFetch& Fetch() { return fetch_; }

 private:
  engine::ResourceStore& store_;
  std::function<void()> wake_;
  CatalogFetch fetch_;
};

}  // namespace web
