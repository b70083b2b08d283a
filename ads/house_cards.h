// The cards the house ad networks put into the current scene: the interstitial that promotes
// catalog skins and closes with its × button, the five-second video with its countdown and skip
// button, and the banner strip with a random catalog skin along the bottom of the screen.
//
// The scene owns a card; the ad that showed it keeps a CardLink, which the card clears when the
// scene takes it away, so an ad never reaches into a scene that is gone. A card is shown again
// by activating it, so an ad shown many times in one scene still has one card.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/modal_screen.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/widgets.h"

namespace ads {

inline constexpr float BANNER_STRIP_HEIGHT = 100;  // canvas units along the bottom
inline constexpr float VIDEO_SECONDS = 5;          // a house video's length
inline constexpr int PROMOTED_SKINS = 6;           // faces on an interstitial card

class CardLink;

// The root component of every card.
class HouseCard : public engine::Component {
 public:
  ~HouseCard() override;

 private:
  friend class CardLink;
  CardLink* link_ = nullptr;
};

class CardLink {
 public:
  CardLink() = default;
  CardLink(const CardLink&) = delete;
  CardLink& operator=(const CardLink&) = delete;
  // A card still in its scene is hidden: nothing would answer its buttons any more.
  ~CardLink();

  void Attach(HouseCard& card);
  HouseCard* Card() const { return card_; }
  bool Shown() const;
  void Show(bool shown);
  // Shows the card over everything else in its scene, a banner that came later included.
  void ShowInFront();

 private:
  friend class HouseCard;
  HouseCard* card_ = nullptr;
};

// Full-screen interstitial: six catalog faces with their numbers, and the × button.
class HouseAdCard : public HouseCard {
 public:
  std::function<void()> onClose;
  std::vector<engine::Image*> faces;
  std::vector<engine::Text*> numbers;

  void Close();
  // The back key closes the card as its × does.
  void OnKey(engine::Key key);
  void Promote(engine::ResourceStore& resources, const std::vector<int>& skinIds);
};

// Full-screen video: one catalog face, a countdown and a progress line over VIDEO_SECONDS of
// engine time (when it counts), and the skip button.
class HouseVideoCard : public HouseCard {
 public:
  std::function<void(engine::ShowResult)> onEnd;
  engine::Image* face = nullptr;
  engine::Text* number = nullptr;
  engine::Text* countdown = nullptr;
  engine::Image* progress = nullptr;
  engine::Object* skip = nullptr;

  // `counts`: the video ends by itself after VIDEO_SECONDS; otherwise only skip or the caller
  // ends it.
  void Play(engine::ResourceStore& resources, int skinId, bool counts);
  void Skip();
  // The back key does what Skip does, once Skip is offered.
  void OnKey(engine::Key key);
  void Update() override;

 private:
  void ShowRemaining(float elapsed);
  bool counting_ = false;
  double startedAt_ = 0;
};

// The banner strip: a catalog face, its number and a line about the catalog.
class HouseBannerStrip : public HouseCard {};

HouseAdCard& BuildInterstitialCard(engine::Scene& scene);
HouseVideoCard& BuildVideoCard(engine::Scene& scene);
HouseBannerStrip& BuildBannerStrip(engine::Scene& scene, engine::ResourceStore& resources,
                                   int skinId);

// The front face of a catalog skin's head, as a sprite of its image resource.
engine::Sprite SkinFace(engine::ResourceStore& resources, int skinId);

// Puts a catalog skin's face on `image`; a skin on its way leaves the image clear until it
// arrives (a SkinFaceOnArrival on the image's object then shows it).
void ShowSkinFace(engine::ResourceStore& resources, engine::Image& image, int skinId);

class SkinFaceOnArrival : public engine::Component {
 public:
  void Show(engine::ResourceStore& resources, engine::Image& image, int skinId);
  void Update() override;

 private:
  engine::Image* image_ = nullptr;
  std::optional<engine::Color> shown_;  // the image's colour when it shows a face
  int awaited_ = -1;                    // the skin on its way, or -1
  uint64_t arrivals_ = 0;
};

}  // namespace ads
