/*
 * Builds the house ads' screens out of plain scene objects and runs them once shown. A builder
 * lays out a card and returns its root component; the owning ad then sets the callbacks, ties the
 * card to its CardLink and fills it through Promote or Play. The close and skip buttons and the
 * back key end in those callbacks, and hiding the card is left to the ad behind them. Card and
 * link point at each other, so whichever goes first must clear the other's pointer.
 */
#include "ads/house_cards.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/canvas.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/palette.h"
#include "engine/widget_factory.h"
#include "skin_model/skin_catalog.h"

namespace ads {

namespace {

using namespace engine::palette;
using engine::AddImage;

// A card is laid out once, as an ad network's own screen is: its texts keep their places and
// grow with the player's text size only as far as those hold them.
engine::Text& CardText(engine::Object& parent, const std::string& name, engine::Rect rect,
                       const std::string& text, float size, engine::Color color,
                       engine::TextAlign align = engine::TextAlign::Center, bool bold = false) {
  engine::Text& added = engine::AddText(parent, name, rect, text, size, color, align, bold);
  added.fitToRect = true;
  return added;
}

// Half the shorter side as corner radius rounds the ends fully: the 84 by 84 close button gets 42
// and becomes a circle, the 240 by 96 skip button gets 48.
engine::Object& AddButton(engine::Object& parent, const std::string& name, engine::Rect rect,
                          const std::string& label, engine::Color fill, engine::Color ink,
                          std::function<void()> onClick) {
  engine::Object& button = engine::AddButtonFace(
      parent, name, rect, label, {fill, ink, rect.h * 0.5f, std::min(rect.w, rect.h) / 2});
  button.AddComponent<engine::Button>().onClick = std::move(onClick);
  button.FindChild("label")->GetComponent<engine::Text>()->fitToRect = true;
  return button;
}

// "Ad", as every house card says of itself.
void AddBadge(engine::Object& parent, engine::Rect rect) {
  engine::Image& badge = AddImage(parent, "badge", rect, BUTTON, 8);
  CardText(badge.GetObject(), "label", {0, 0, rect.w, rect.h}, "Ad", rect.h * 0.6f, INK,
           engine::TextAlign::Center, true);
}

// A full-screen card root: a screen of its own that takes every press and key while it shows,
// so nothing behind it is reached; the card answers the keys.
template <class Card>
Card& CardRoot(engine::Scene& scene, const std::string& name, engine::Color color) {
  engine::Object& root = scene.CreateObject(name);
  auto& cover = root.AddComponent<engine::Image>();
  cover.rect = {0, 0, engine::Canvas::WIDTH, engine::Canvas::HEIGHT};
  cover.color = color;
  cover.raycastTarget = cover.blocksRaycasts = true;
  auto& screen = root.AddComponent<engine::ModalScreen>();
  Card& card = root.AddComponent<Card>();
  screen.onKey = [&card](engine::Key key) { card.OnKey(key); };
  return card;
}

}  // namespace

// The scene may destroy a card while its ad lives on; the ad then finds Card() null and builds a
// new one when it next needs it.
HouseCard::~HouseCard() {
  if (link_) link_->card_ = nullptr;
}

// Unlinks before hiding, so the card's own destructor later has no link to write to.
CardLink::~CardLink() {
  if (!card_) return;
  card_->link_ = nullptr;
  card_->GetObject().SetActive(false);
}

// A card replaced here loses its back pointer; otherwise its destruction would null the pointer to
// the new card.
void CardLink::Attach(HouseCard& card) {
  if (card_) card_->link_ = nullptr;
  card_ = &card;
  card.link_ = this;
}

bool CardLink::Shown() const { return card_ && card_->GetObject().ActiveSelf(); }

void CardLink::Show(bool shown) {
  if (card_) card_->GetObject().SetActive(shown);
}

void CardLink::ShowInFront() {
  if (!card_) return;
  card_->GetObject().GetScene().BringToFront(card_->GetObject());
  Show(true);
}

// Gives an empty sprite while the image is not there, because the face rectangle is worked out
// from the loaded image's height.
engine::Sprite SkinFace(engine::ResourceStore& resources, int skinId) {
  const std::string name = skin_catalog::ResourceName(skinId);
  const engine::ImageLookup& lookup = resources.Image(name);
  if (!lookup.image) return {};
  const skin_layout::Rect face = skin_catalog::HeadFront(lookup.image->Height());
  return {lookup.image, name, face.x, face.y, face.w, face.h};
}

// One watcher per image object is reused, so asking for another skin replaces the one awaited
// instead of leaving two watchers to overwrite each other.
void ShowSkinFace(engine::ResourceStore& resources, engine::Image& image, int skinId) {
  auto* face = image.GetObject().GetComponent<SkinFaceOnArrival>();
  if (!face) face = &image.GetObject().AddComponent<SkinFaceOnArrival>();
  face->Show(resources, image, skinId);
}

void SkinFaceOnArrival::Show(engine::ResourceStore& resources, engine::Image& image, int skinId) {
  image_ = &image;
  // Taken on the first call, before the alpha is cleared below; taking it again during a wait
  // would store the transparent colour as the normal one.
  if (!shown_) shown_ = image.color;
  image.sprite = SkinFace(resources, skinId);
  image.color = *shown_;
  awaited_ = -1;
  if (!resources.Image(skin_catalog::ResourceName(skinId)).pending) return;
  image.color.a = 0;
  awaited_ = skinId;
  arrivals_ = resources.Arrivals();
}

void SkinFaceOnArrival::Update() {
  engine::ResourceStore& resources = GetEngine().GetResources();
  // The change may come from some other image; Show then finds this skin still pending and notes
  // the new count. Waiting for skin 12 at count 4, an unrelated arrival makes it 5, and the wait
  // goes on from 5.
  if (awaited_ >= 0 && resources.Arrivals() != arrivals_) Show(resources, *image_, awaited_);
}

void HouseAdCard::Close() {
  if (onClose) onClose();
}

void HouseAdCard::OnKey(engine::Key key) {
  if (key == engine::Key::Escape) Close();
}

void HouseAdCard::Promote(engine::ResourceStore& resources, const std::vector<int>& skinIds) {
  // Stops at the shorter list: with four ids the last two tiles keep what they showed. Using i for
  // numbers too relies on the builder adding one face and one number per tile.
  for (size_t i = 0; i < faces.size() && i < skinIds.size(); ++i) {
    ShowSkinFace(resources, *faces[i], skinIds[i]);
    numbers[i]->text = skin_catalog::NumberText(skinIds[i]);
  }
}

HouseAdCard& BuildInterstitialCard(engine::Scene& scene) {
  auto& card = CardRoot<HouseAdCard>(scene, "houseInterstitial", SHADE);
  const engine::Rect area{50, 170, 620, 940};
  engine::Object& paper = AddImage(card.GetObject(), "card", area, PAPER, 28).GetObject();
  AddBadge(paper, {28, 28, 70, 44});
  AddButton(paper, "HouseAdCard.Close", {area.w - 100, 16, 84, 84}, "×", INK, WHITE,
            [&card] { card.Close(); })
      .GetComponent<engine::Widget>()
      ->accessibleName = "Close";
  CardText(paper, "headline", {0, 120, area.w, 64}, "2021 skins to try on", 46, INK,
           engine::TextAlign::Center, true);
  CardText(paper, "subline", {0, 190, area.w, 40}, "Free to save, share and wear", 28, SOFT_INK);
  // Centres three columns: 620 - 510 - 44 leaves 66, so left is 33 and the tiles start at 33, 225
  // and 417. Rows start at 270 and 520; the 80 between them holds the number, 44 high and 6 below
  // its tile.
  const float tile = 170, gap = 22, left = (area.w - 3 * tile - 2 * gap) / 2;
  for (int i = 0; i < PROMOTED_SKINS; ++i) {
    const engine::Rect at{left + (i % 3) * (tile + gap), 270 + (i / 3) * (tile + 80), tile, tile};
    engine::Object& slot = AddImage(paper, "tile" + std::to_string(i), at, TILE, 18).GetObject();
    card.faces.push_back(&AddImage(slot, "face", {15, 15, tile - 30, tile - 30}, WHITE));
    card.numbers.push_back(&CardText(slot, "number", {0, tile + 6, tile, 44}, "", 30, INK,
                                     engine::TextAlign::Center, true));
    // The six numbers share one size, the longest number's.
    card.numbers.back()->fitAs = skin_catalog::NumberText(skin_catalog::SKIN_COUNT - 1);
  }
  CardText(paper, "footer", {0, 800, area.w, 40}, "All of them in Pebblewick", 30, SOFT_INK);
  return card;
}

// Resets the start time and the bar because one card serves many videos. With `counts` false the
// countdown stays at 5 s and the bar stays empty.
void HouseVideoCard::Play(engine::ResourceStore& resources, int skinId, bool counts) {
  ShowSkinFace(resources, *face, skinId);
  number->text = "Skin " + skin_catalog::NumberText(skinId);
  counting_ = counts;
  startedAt_ = GetEngine().GetClock().frameClock;
  ShowRemaining(0);
}

void HouseVideoCard::Skip() {
  if (onEnd) onEnd(engine::ShowResult::Skipped);
}

void HouseVideoCard::OnKey(engine::Key key) {
  if (key == engine::Key::Escape && skip && skip->ActiveInHierarchy()) Skip();
}

void HouseVideoCard::ShowRemaining(float elapsed) {
  // Rounding up shows 5 at the start and 1 until the very end: 4.2 s elapsed leaves 0.8, shown as
  // 1. A late frame can overshoot the end, hence the floor at 0 and the clamped bar.
  const int left = static_cast<int>(std::ceil(VIDEO_SECONDS - elapsed));
  countdown->text = "Video ends in " + std::to_string(std::max(left, 0)) + " s";
  progress->fillAmount = std::clamp(elapsed / VIDEO_SECONDS, 0.f, 1.f);
}

void HouseVideoCard::Update() {
  if (!counting_) return;
  const auto elapsed = static_cast<float>(GetEngine().GetClock().frameClock - startedAt_);
  ShowRemaining(elapsed);
  if (elapsed >= VIDEO_SECONDS) {
    // Cleared before the callback, so that a Play begun from within it is not switched off again.
    counting_ = false;
    if (onEnd) onEnd(engine::ShowResult::Finished);
    return;
  }
  // The countdown moves with the frame clock, so each counting frame asks for the next.
  GetEngine().RequestFrame();
}

HouseVideoCard& BuildVideoCard(engine::Scene& scene) {
  auto& card = CardRoot<HouseVideoCard>(scene, "houseVideo", BLACK);
  engine::Object& root = card.GetObject();
  AddBadge(root, {32, 40, 70, 44});
  card.countdown =
      &CardText(root, "countdown", {120, 36, 568, 52}, "", 30, WHITE, engine::TextAlign::Right);
  engine::Object& stage = AddImage(root, "stage", {110, 300, 500, 500}, TILE, 36).GetObject();
  card.face = &AddImage(stage, "face", {40, 40, 420, 420}, WHITE);
  card.number =
      &CardText(root, "number", {0, 830, 720, 64}, "", 48, WHITE, engine::TextAlign::Center, true);
  CardText(root, "tagline", {0, 900, 720, 44}, "Turn it around in the viewer", 30,
           {0.8f, 0.8f, 0.84f, 1});
  AddImage(root, "track", {60, 1040, 600, 12}, {0.3f, 0.3f, 0.34f, 1}, 6);
  card.progress = &AddImage(root, "progress", {60, 1040, 600, 12}, BUTTON, 6);
  card.skip = &AddButton(root, "HouseVideoCard.Skip", {440, 1110, 240, 96}, "Skip ▶", WHITE, INK,
                         [&card] { card.Skip(); });
  card.skip->GetComponent<engine::Widget>()->accessibleName = "Skip";
  return card;
}

HouseBannerStrip& BuildBannerStrip(engine::Scene& scene, engine::ResourceStore& resources,
                                   int skinId) {
  const float h = BANNER_STRIP_HEIGHT, top = engine::Canvas::HEIGHT - h;
  engine::Object& root = scene.BannerPlace() ? scene.BannerPlace()->AddChild("houseBanner")
                                             : scene.CreateObject("houseBanner");
  auto& strip = root.AddComponent<engine::Image>();
  strip.rect = {0, top, engine::Canvas::WIDTH, h};
  strip.color = PAPER;
  strip.raycastTarget = strip.blocksRaycasts = true;
  // With h at 100 the tile is 80 square and the face 64, 8 in from each tile edge; the texts start
  // at 106, clear of the tile's right edge at 94.
  engine::Image& tile = AddImage(root, "tile", {14, 10, h - 20, h - 20}, TILE, 10);
  ShowSkinFace(resources, AddImage(tile.GetObject(), "face", {8, 8, h - 36, h - 36}, WHITE),
               skinId);
  CardText(root, "number", {h + 6, 12, 500, 40}, "Skin " + skin_catalog::NumberText(skinId), 32,
           INK, engine::TextAlign::Left, true);
  CardText(root, "tagline", {h + 6, 54, 500, 34}, "2021 skins, free in Pebblewick", 24, SOFT_INK,
           engine::TextAlign::Left);
  AddBadge(root, {engine::Canvas::WIDTH - 86, (h - 44) / 2, 70, 44});
  return root.AddComponent<HouseBannerStrip>();
}

}  // namespace ads
