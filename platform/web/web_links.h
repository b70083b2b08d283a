// Leaving the app on the web: a link opens in a new tab, without a handle back to this page;
// quitting hands over to the page's closing screen (a tab cannot close itself).
#pragma once

#include <functional>

#include "engine/services.h"

namespace web {

class WebLinks : public engine::Links {
 public:
  explicit WebLinks(std::function<void()> quit) : quit_(std::move(quit)) {}
  void OpenUrl(const std::string& url) override;
  void Quit() override { quit_(); }

 private:
  std::function<void()> quit_;
};

}  // namespace web
