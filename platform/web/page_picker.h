// The page's file picker: a file input the page's script opens (page/skin_files.js); the file
// picked comes back through pw_open_skin, as a file dropped on the page does.
#pragma once

#include "engine/services.h"

namespace web {

class PagePicker : public engine::FilePicker {
 public:
  bool Available() override { return true; }
  void PickSkinFile() override;
};

}  // namespace web
