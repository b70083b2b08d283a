/*
 * Asks the page's script to open its picker; no file is returned here.
 */
#include "platform/web/page_picker.h"

#include <emscripten.h>

namespace web {

namespace {

EM_JS(void, PwPickSkinFile, (), { window.pebblewickFiles.pick(); });

}  // namespace

void PagePicker::PickSkinFile() { PwPickSkinFile(); }

}  // namespace web
