// Every text of every screen and panel laid out as the renderer lays it out (the real fonts, the
// real line breaking, the pixel sizes of a phone and of a desktop window) at the larger text
// sizes: no text's letters may leave its rect or run onto another button, no two texts in front
// may overlap, no card or button may reach past the canvas's edge, and no text is cut short but
// the file name of a player's own skin, which ends in "…" where it is too long.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ads/house_cards.h"
#include "engine/png.h"
#include "main_scene_fixture.h"
#include "panels/panel_alert.h"
#include "panels/panel_guideline_ios.h"
#include "panels/panel_waiting.h"
#include "render/font_cache.h"
#include "render/text_layout.h"
#include "scenes/paged_rows.h"

namespace {

struct Box {
  float x0, y0, x1, y1;
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

std::string Show(const Box& b) {
  std::ostringstream s;
  s << "[" << b.x0 << ", " << b.y0 << " – " << b.x1 << ", " << b.y1 << "]";
  return s.str();
}

std::string SkinPng() {
  engine::Texture image(64, 64);
  std::fill(image.Pixels().begin(), image.Pixels().end(), engine::Color32{80, 128, 48, 255});
  const std::vector<uint8_t> png = engine::EncodePng(image);
  return {png.begin(), png.end()};
}

// One screen or panel as a player brings it up.
struct Screen {
  explicit Screen(float textScale, int widthPx, int heightPx) {
    te.engine.GetCanvas().SetScreenSize(widthPx, heightPx);
    te.engine.GetCanvas().textScale = textScale;
    scenes::RegisterScenes(te.engine);
  }
  void Load(const char* scene) {
    ASSERT_TRUE(te.engine.LoadSceneNow(scene));
    te.Frames(1);
  }
  engine::Object& Find(const std::string& path) {
    engine::Object* o = te.engine.CurrentScene()->Find(path);
    EXPECT_TRUE(o) << path;
    return *o;
  }
  main_screen::SceneMainManager& Manager() {
    return *Find("SceneMainManager").GetComponent<main_screen::SceneMainManager>();
  }
  void Press(const std::string& path) {
    test_helpers::Tap(te, test_helpers::PressPoint(te.engine, Find(path)));
  }
  void Key(engine::Key key) {
    te.engine.GetInput().KeyDown(key);
    te.Frames(1);
  }
  // A scene that holds one ad card.
  void Card(std::function<void(engine::Scene&)> build) {
    te.engine.RegisterScene("Card", std::move(build));
    Load("Card");
  }
  void OpenOwnSkin(const std::string& name) {
    te.app.OpenSkinFile({name, SkinPng(), ""});
    te.Frames(1);
  }
  testing_services::TestEngine te{PW_ASSET_DIR};
};

using Setup = std::function<void(Screen&)>;

void Main(Screen& s) { s.Load("Main"); }
Setup Pressing(std::vector<std::string> buttons) {
  return [buttons](Screen& s) {
    Main(s);
    for (const std::string& b : buttons) s.Press(b);
  };
}
Setup Alert(const char* first, const char* second) {
  return [=](Screen& s) {
    Main(s);
    s.Manager().panelAlert->Show(false, first, second);
    s.te.Frames(1);
  };
}

const struct {
  const char* name;
  Setup setup;
} SCREENS[] = {
    {"the welcome screen loading", [](Screen& s) { s.Load("Welcome"); }},
    {"the welcome screen done",
     [](Screen& s) {
       s.Load("Welcome");
       for (int i = 0; i < 600 && !s.Find("tapToContinueText").ActiveInHierarchy(); ++i)
         s.te.Frames(1);
     }},
    {"the grid", Main},
    {"the grid's last page", Pressing({"ButtonPreviousPressed"})},
    {"a typed page number",
     [](Screen& s) {
       Main(s);
       s.Key(engine::Key::Digit1);
     }},
    {"the viewer", Pressing({"characters[0]"})},
    {"an own skin with a long file name",
     [](Screen& s) {
       Main(s);
       s.OpenOwnSkin("the_very_long_file_name_of_a_skin_someone_made_in_2021_final.png");
     }},
    {"favorites", Pressing({"ButtonShowFavoritePressed"})},
    {"save", Pressing({"characters[0]", "ButtonSavePressed"})},
    {"report", Pressing({"characters[0]", "ButtonReportSkinPressed"})},
    {"more", Pressing({"ButtonMorePressed"})},
    {"more over an own skin",
     [](Screen& s) {
       Main(s);
       s.OpenOwnSkin("mine.png");
       s.Press("ButtonMorePressed");
     }},
    {"about", Pressing({"ButtonMorePressed", "ButtonAboutPressed"})},
    {"keys", Pressing({"ButtonMorePressed", "ButtonAboutPressed", "ButtonKeysPressed"})},
    {"keys, the last page", Pressing({"ButtonMorePressed", "ButtonAboutPressed",
                                      "ButtonKeysPressed", "PagedRows.PreviousPage"})},
    {"how to use a skin",
     Pressing({"ButtonMorePressed", "ButtonAboutPressed", "PanelGuidelineIOS.Show"})},
    {"rate us",
     [](Screen& s) {
       Main(s);
       s.Find("panelRate").SetActive(true);
       s.te.Frames(1);
     }},
    {"the exit prompt",
     [](Screen& s) {
       Main(s);
       s.Key(engine::Key::Escape);
     }},
    {"waiting",
     [](Screen& s) {
       Main(s);
       s.Manager().panelWaiting->Show("Reporting #2020");
       s.te.Frames(1);
     }},
    {"an alert", Alert("Can't favorite skin!", "It's removed from favorite.")},
    {"an alert with a long reason",
     Alert("Cannot Open Skin.", "It is 128×128, not 64×64 or 64×32.")},
    // The house networks' cards are screens of their own, over whatever the scene shows.
    {"an interstitial ad",
     [](Screen& s) {
       s.Card([](engine::Scene& scene) {
         ads::HouseAdCard& card = ads::BuildInterstitialCard(scene);
         card.Promote(scene.GetEngine().GetResources(), {2016, 2017, 2018, 2019, 2020, 17});
         card.GetObject().SetActive(true);
       });
     }},
    {"a video ad",
     [](Screen& s) {
       s.Card([](engine::Scene& scene) {
         ads::HouseVideoCard& card = ads::BuildVideoCard(scene);
         card.Play(scene.GetEngine().GetResources(), 2020, true);
         card.GetObject().SetActive(true);
       });
     }},
    {"a banner",
     [](Screen& s) {
       s.Card([](engine::Scene& scene) {
         ads::BuildBannerStrip(scene, scene.GetEngine().GetResources(), 2020)
             .GetObject()
             .SetActive(true);
       });
     }},
    {"the storage permission",
     [](Screen& s) {
       Main(s);
       s.Find("dialog").SetActive(true);
       s.te.Frames(1);
     }},
};

// The index among `live` of the last widget that covers the whole canvas and takes its presses
// (the dim of an open panel): what lies behind it is out of play.
size_t Front(const std::vector<engine::Component*>& live) {
  size_t front = 0;
  for (size_t i = 0; i < live.size(); ++i) {
    auto* w = dynamic_cast<engine::Image*>(live[i]);
    const engine::Rect r = w ? w->CanvasRect() : engine::Rect{};
    if (w && w->enabled && w->blocksRaycasts && r.x <= 0 && r.y <= 0 &&
        r.x + r.w >= engine::Canvas::WIDTH && r.y + r.h >= engine::Canvas::HEIGHT)
      front = i;
  }
  return front;
}

// The ink of one text on the screen, and whether its last letter is a "…" the text lacks.
struct Inked {
  std::string path;
  const engine::Object* object;
  Box ink;
  Box rect;
  bool cut;
  bool onCanvas;
};

// The texts drawn in front of the last widget that covers the whole canvas and takes its presses
// (the dim of an open panel), laid out at their pixel sizes.
std::vector<Inked> TextsInFront(engine::Engine& e, render::FontCache& fonts) {
  const engine::Canvas& canvas = e.GetCanvas();
  const std::vector<engine::Component*>& live = e.CurrentScene()->LiveComponents();
  const size_t front = Front(live);
  std::vector<Inked> texts;
  const engine::Rect view = canvas.Viewport();
  const float scale = canvas.Scale();
  for (size_t i = front; i < live.size(); ++i) {
    auto* t = dynamic_cast<engine::Text*>(live[i]);
    if (!t || !t->enabled || t->text.empty() || t->color.a <= 0) continue;
    const engine::Rect r = t->CanvasRect();
    const render::PixelRect px{view.x + r.x * scale, view.y + r.y * scale, r.w * scale,
                               r.h * scale};
    render::GlyphAtlas* atlas =
        fonts.Atlas(t->bold, render::FittedPixelSize(fonts, *t, canvas, px));
    render::TextLayout layout;
    render::LayoutText(*atlas, t->text, px, t->align, 0, layout, t->oneLine);
    if (layout.glyphs.empty()) continue;
    Box ink{1e9f, 1e9f, -1e9f, -1e9f};
    for (const render::PlacedGlyph& g : layout.glyphs) {
      ink.x0 = std::min(ink.x0, g.x);
      ink.y0 = std::min(ink.y0, g.y);
      ink.x1 = std::max(ink.x1, g.x + g.glyph->width);
      ink.y1 = std::max(ink.y1, g.y + g.glyph->height);
    }
    const bool endsCut = layout.glyphs.back().glyph == &atlas->Get(U'…') && !t->text.ends_with("…");
    const bool onCanvas = ink.x0 >= view.x && ink.y0 >= view.y && ink.x1 <= view.x + view.w &&
                          ink.y1 <= view.y + view.h;
    texts.push_back({t->GetObject().Path(),
                     &t->GetObject(),
                     ink,
                     {px.x, px.y, px.x + px.w, px.y + px.h},
                     endsCut,
                     onCanvas});
  }
  return texts;
}

// A picture drawn in front (a card, a button's face), in pixels as the texts, and whether it lies
// on the canvas: a card that grew off it cuts what it holds, whatever their letters do.
struct Face {
  std::string path;
  const engine::Object* object;
  Box box;
  bool onCanvas;
  bool button;
};

std::vector<Face> FacesInFront(engine::Engine& e) {
  const std::vector<engine::Component*>& live = e.CurrentScene()->LiveComponents();
  const engine::Rect view = e.GetCanvas().Viewport();
  const float scale = e.GetCanvas().Scale();
  std::vector<Face> faces;
  for (size_t i = Front(live) + 1; i < live.size(); ++i) {
    auto* w = dynamic_cast<engine::Image*>(live[i]);
    if (!w || !w->enabled || w->color.a <= 0) continue;
    const engine::Rect r = w->CanvasRect();
    const Box box{view.x + r.x * scale, view.y + r.y * scale, view.x + (r.x + r.w) * scale,
                  view.y + (r.y + r.h) * scale};
    faces.push_back({w->GetObject().Path(), &w->GetObject(), box,
                     r.x >= 0 && r.y >= 0 && r.x + r.w <= engine::Canvas::WIDTH &&
                         r.y + r.h <= engine::Canvas::HEIGHT,
                     w->GetObject().GetComponent<engine::Pressable>() != nullptr});
  }
  return faces;
}

bool Within(const engine::Object& o, const engine::Object& root) {
  for (const engine::Object* at = &o; at; at = at->Parent())
    if (at == &root) return true;
  return false;
}

TEST(TextSizeLayout, EveryTextKeepsToItsPlaceAndClearOfTheOthersAtTheLargerSizes) {
  const struct { int width, height; } SIZES[] = {{360, 640}, {1080, 1920}, {1366, 768}};
  for (const float textScale : {1.3f, 1.6f}) {
    for (const auto& size : SIZES) {
      for (const auto& screen : SCREENS) {
        SCOPED_TRACE(std::string(screen.name) + " at " + std::to_string(textScale) + ", " +
                     std::to_string(size.width) + "×" + std::to_string(size.height));
        Screen s(textScale, size.width, size.height);
        screen.setup(s);
        render::FontCache fonts(s.te.engine.GetResources(), s.te.engine.GetLog());
        const std::vector<Inked> texts = TextsInFront(s.te.engine, fonts);
        ASSERT_FALSE(texts.empty());
        const std::vector<Face> faces = FacesInFront(s.te.engine);
        for (const Face& f : faces)
          EXPECT_TRUE(f.onCanvas) << f.path << " " << Show(f.box) << " is cut by the canvas's edge";
        constexpr float SLACK = 1;  // a pixel of rounding
        for (size_t i = 0; i < texts.size(); ++i) {
          const Inked& a = texts[i];
          EXPECT_TRUE(a.ink.x0 >= a.rect.x0 - SLACK && a.ink.y0 >= a.rect.y0 - SLACK &&
                      a.ink.x1 <= a.rect.x1 + SLACK && a.ink.y1 <= a.rect.y1 + SLACK)
              << a.path << ": letters " << Show(a.ink) << " leave " << Show(a.rect);
          EXPECT_TRUE(a.onCanvas) << a.path << ": letters " << Show(a.ink) << " off the canvas";
          EXPECT_TRUE(!a.cut || a.path.ends_with("characterShow/label"))
              << a.path << " is cut short";
          for (const Face& f : faces)
            EXPECT_TRUE(!f.button || Within(*a.object, *f.object) || !a.ink.Overlaps(f.box))
                << a.path << " " << Show(a.ink) << " runs onto the button " << f.path << " "
                << Show(f.box);
          for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(a.ink.Overlaps(texts[j].ink))
                << a.path << " " << Show(a.ink) << " overlaps " << texts[j].path << " "
                << Show(texts[j].ink);
        }
      }
    }
  }
}

// The list of keys is one page at 100 %, as built; where its lines no longer fit they flow onto
// pages, every line on one of them and no heading at a page's foot, and the pager turns them
// round.
TEST(TextSizeLayout, TheListOfKeysFlowsOntoPagesWhereItNoLongerFits) {
  for (const float textScale : {1.f, 1.3f, 1.6f}) {
    SCOPED_TRACE(textScale);
    Screen s(textScale, 720, 1280);
    Pressing({"ButtonMorePressed", "ButtonAboutPressed", "ButtonKeysPressed"})(s);
    const auto& paged = *s.Find("panelKeys").GetComponent<scenes::PagedRows>();
    EXPECT_EQ(s.Find("panelKeys/pager").ActiveInHierarchy(), textScale > 1);
    EXPECT_EQ(paged.Pages() > 1, textScale > 1);
    std::vector<int> seen(paged.rows.size(), 0);
    for (int page = 0; page < paged.Pages(); ++page) {
      EXPECT_EQ(s.Find("panelKeys/page").GetComponent<engine::Text>()->text,
                std::to_string(page + 1) + " / " + std::to_string(paged.Pages()));
      size_t last = 0;
      for (size_t i = 0; i < paged.rows.size(); ++i)
        if (paged.rows[i][0]->GetObject().ActiveInHierarchy()) {
          ++seen[i];
          last = i;
        }
      EXPECT_FALSE(paged.keepWithNext[last]) << "page " << page + 1 << " ends in a heading";
      if (paged.Pages() > 1) s.Press("PagedRows.NextPage");
    }
    EXPECT_EQ(paged.Page(), 0) << "round to the first page";
    EXPECT_EQ(seen, std::vector<int>(paged.rows.size(), 1)) << "every line on one page";
  }
}

// A text that fits its place (the welcome screen's line under the name) grows with the text size
// as far as the place holds it on as many lines as at 100 %, also where the larger size would
// first wrap it: never smaller at a larger size, and larger at 160 % than at 100 %.
TEST(TextSizeLayout, AFittedTextGrowsAsFarAsItsPlaceHoldsIt) {
  const struct { int width, height; } SIZES[] = {{360, 640}, {1080, 1920}, {1366, 768}};
  for (const auto& size : SIZES) {
    SCOPED_TRACE(std::to_string(size.width) + "×" + std::to_string(size.height));
    std::vector<int> sizes;
    for (const float textScale : {1.f, 1.3f, 1.6f}) {
      Screen s(textScale, size.width, size.height);
      s.Load("Welcome");
      const auto& subtitle = *s.Find("subtitle").GetComponent<engine::Text>();
      ASSERT_TRUE(subtitle.fitToRect);
      const engine::Canvas& canvas = s.te.engine.GetCanvas();
      const engine::Rect r = subtitle.CanvasRect(), view = canvas.Viewport();
      const float k = canvas.Scale();
      render::FontCache fonts(s.te.engine.GetResources(), s.te.engine.GetLog());
      sizes.push_back(render::FittedPixelSize(
          fonts, subtitle, canvas, {view.x + r.x * k, view.y + r.y * k, r.w * k, r.h * k}));
    }
    EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end())) << testing::PrintToString(sizes);
    EXPECT_GT(sizes.back(), sizes.front()) << testing::PrintToString(sizes);
  }
}

// The grid's bar keeps one size for its four labels, the longest one's, at every text size.
TEST(TextSizeLayout, TheGridsBarLabelsShareOneSize) {
  for (const float textScale : {1.f, 1.3f, 1.6f}) {
    SCOPED_TRACE(textScale);
    Screen s(textScale, 360, 640);
    Main(s);
    render::FontCache fonts(s.te.engine.GetResources(), s.te.engine.GetLog());
    std::set<int> sizes;
    for (const char* b : {"ButtonFirstPressed", "ButtonPreviousPressed", "ButtonShufflePressed",
                          "ButtonNextPressed"}) {
      const auto& label = *s.Find(std::string(b) + "/label").GetComponent<engine::Text>();
      const engine::Rect r = label.CanvasRect();
      const float k = s.te.engine.GetCanvas().Scale();
      sizes.insert(render::FittedPixelSize(fonts, label, s.te.engine.GetCanvas(),
                                           {r.x * k, r.y * k, r.w * k, r.h * k}));
    }
    EXPECT_EQ(sizes.size(), 1u);
  }
}

// The places outside scripts tap stay where they are at every text size: the grid's figures, the
// bottom bar's four buttons (Next centred at (618, 1205)) and nothing at the canvas's centre.
TEST(TextSizeLayout, TheGridsPlacesDoNotMove) {
  struct Places {
    std::vector<engine::Vec3> figures;
    std::vector<engine::Rect> bar;
    bool centreTakesPresses;
  };
  auto placesAt = [](float textScale) {
    Screen s(textScale, 720, 1280);
    Main(s);
    Places p;
    for (int i = 0; i < 6; ++i)
      p.figures.push_back(
          s.Find("characters[" + std::to_string(i) + "]").GetTransform().Position());
    for (const char* b : {"ButtonFirstPressed", "ButtonPreviousPressed", "ButtonShufflePressed",
                          "ButtonNextPressed"})
      p.bar.push_back(s.Find(b).GetComponent<engine::Widget>()->CanvasRect());
    p.centreTakesPresses = s.te.engine.GetEvents().FrontHit({360, 640}) != nullptr;
    return p;
  };
  const Places usual = placesAt(1);
  EXPECT_EQ(usual.bar[3].Center().x, 618);
  EXPECT_EQ(usual.bar[3].Center().y, 1205);
  EXPECT_FALSE(usual.centreTakesPresses);
  for (const float textScale : {1.3f, 1.6f}) {
    SCOPED_TRACE(textScale);
    const Places p = placesAt(textScale);
    for (size_t i = 0; i < usual.figures.size(); ++i) {
      EXPECT_EQ(p.figures[i].x, usual.figures[i].x);
      EXPECT_EQ(p.figures[i].y, usual.figures[i].y);
    }
    EXPECT_EQ(p.bar, usual.bar);
    EXPECT_FALSE(p.centreTakesPresses);
  }
}

}  // namespace
