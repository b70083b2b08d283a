/*
 * Passes the directory argument to WriteCatalog and turns the result into an exit code.
 */
#include <cstdio>

#include "tools/skingen/catalog.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output-directory>\n", argv[0]);
    return 2;
  }
  const std::string error = skingen::WriteCatalog(argv[1]);
  // An empty string means success.
  if (!error.empty()) {
    std::fprintf(stderr, "skingen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
