// Controller of the main screen: the catalog grid and its paging, the single-skin viewer, the
// sound setting, favorites, the ad slots, the menus, saving and sharing, skin packs, skin
// reports, and the start-up of the screen. It holds what the scene binds (the panels, the
// handlers its buttons call); each concern keeps its own state and rules in a class the
// controller owns (AdSlots, SkinNumberEntry, ViewerView, SoundSetting, RatePrompt, OwnSkin,
// SkinSaver, PackExport, ReportSender), and the handlers of a flow live in a file named for it
// (paging_viewer.cpp, keys.cpp, favorites.cpp, menus.cpp, saving.cpp, packs.cpp, report.cpp,
// open_own_skin.cpp).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "engine/widgets.h"
#include "main_screen/ad_slots.h"
#include "main_screen/idle_pose_setting.h"
#include "main_screen/own_skin.h"
#include "main_screen/pack_export.h"
#include "main_screen/rate_prompt.h"
#include "main_screen/report_sender.h"
#include "main_screen/skin_number_entry.h"
#include "main_screen/skin_saver.h"
#include "main_screen/sound_setting.h"
#include "main_screen/viewer_view.h"
#include "packs/skin_pack.h"
#include "skin_model/character.h"
#include "skin_model/skin_catalog.h"

// Components of the screen that its other flows bring along.
namespace panels {
class PanelAlert;
class PanelWaiting;
class PanelGuidelineIOS;
class Fader;
}  // namespace panels
namespace favorites {
class PanelFavorite;
class FavoriteManager;
}  // namespace favorites
namespace skin_model {
class IdlePose;
}  // namespace skin_model

namespace main_screen {

class SceneMainManager : public engine::Component {
 public:
  static constexpr int SKIN_COUNT = skin_catalog::SKIN_COUNT;
  static constexpr float FADE_OUT_SPEED = 2.3f;
  static constexpr float SPIN_SPEED = 147;
  // Seconds without input after which the idle pose holds still.
  static constexpr double IDLE_POSE_PAUSE = 30;

  // Set by the scene.
  std::vector<skin_model::Character*> characters;
  skin_model::Character* characterShow = nullptr;
  engine::Object* panelIndex = nullptr;
  engine::Object* panelShow = nullptr;
  engine::Object* panelSave = nullptr;
  engine::Object* panelSaveAndroid = nullptr;
  engine::Object* panelSaveIOS = nullptr;
  engine::Object* panelAbout = nullptr;
  engine::Object* panelMore = nullptr;
  engine::Object* panelRate = nullptr;
  engine::Object* panelReportSkin = nullptr;
  engine::Object* panelExit = nullptr;
  panels::PanelAlert* panelAlert = nullptr;
  panels::PanelWaiting* panelWaiting = nullptr;
  panels::PanelGuidelineIOS* panelGuidelineIOS = nullptr;
  favorites::PanelFavorite* panelFavorite = nullptr;
  engine::Transform* plane = nullptr;
  engine::Transform* grid = nullptr;
  engine::Color gridSky, viewerSky;  // the camera's background in the grid and in the viewer
  engine::Text* currentSoundText = nullptr;
  panels::Fader* fader = nullptr;
  engine::TextInput* reportReasonsInput = nullptr;
  favorites::FavoriteManager* favoriteManager = nullptr;

  // Set by the controller.
  int charactersPerPage = 0;
  int pageIndex = 0;
  int skinCount = 0;
  engine::Transform* showBodyTransform = nullptr;
  bool rotatingRight = false;
  bool rotatingLeft = false;
  int currentSkinId = 0;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Catalog paging and the viewer.
  void LoadPage();
  void ShowSkin(int id);
  // The viewer's layout for skin `id` (or the own skin), before its image and label are set.
  void ShowViewer(int id);
  void SetViewerLabel(const std::string& text);
  void SetSky(engine::Color sky);
  void ShowIndex();
  // A fresh copy of the current catalog skin in its stored layout; the caller owns it.
  skin_model::SkinImage CurrentSkinImage();
  void ButtonNextPressed();
  void ButtonPreviousPressed();
  void ButtonFirstPressed();
  void ButtonShufflePressed();
  void ButtonHomePressed();
  void ButtonRotateLeftHold() { rotatingLeft = true; }
  void ButtonRotateLeftUnhold() { rotatingLeft = false; }
  void ButtonRotateRightHold() { rotatingRight = true; }
  void ButtonRotateRightUnhold() { rotatingRight = false; }

  // Keys, the wheel and dragging (keys.cpp, the viewer's view): the same handlers as the buttons.
  static constexpr float TILT_KEY_STEP = 15;
  engine::Text* pageIndicator = nullptr;  // set by the scene
  // The skin-number entry's box, number line and hint, set by the scene; the entry holds them.
  engine::Object* jumpEntry = nullptr;
  engine::Text* jumpEntryText = nullptr;
  engine::Text* jumpEntryHint = nullptr;
  SkinNumberEntry numberEntry;  // a digit key on the grid opens it
  ViewerView viewer;            // the viewer figure's tilt and zoom, by keys, wheel and fingers
  int keyTurn = 0;              // this frame's turn by the arrow keys: -1, 0 or 1
  // Before the back key: keys and the wheel for whatever the screen shows.
  void KeyStep();
  bool PanelOverScreen() const;
  bool AlertKeyStep();
  void GridKeyStep();
  void ViewerKeyStep();
  void NumberEntryStep();
  // Opens the grid page of catalog skin `id`, as the number entry asks.
  void OpenSkinPage(int id);
  // The viewer's idle pose (viewer_idle.cpp): the player's option in More, on by default; shown
  // while the viewer is on screen, unless the system asks for less motion or a script drives
  // the run (engine::Host, IdlePoseMode); it holds still once IDLE_POSE_PAUSE seconds passed
  // without input and goes on at the next.
  skin_model::IdlePose* idlePose = nullptr;     // set by the scene
  engine::Object* idlePoseButton = nullptr;     // set by the scene
  engine::Text* currentIdlePoseText = nullptr;  // set by the scene
  double lastInputTime = 0;
  IdlePoseSetting idlePoseSetting;  // the option and whether the run lets the pose show
  void ButtonIdlePoseClicked();
  void ShowIdlePoseSetting();
  void IdlePoseStep();
  // The text size (text_size.cpp, engine/text_size.h): the player's choice in More, each press
  // the next step, drawn at once on every screen and kept for the next start.
  engine::Text* currentTextSizeText = nullptr;  // set by the scene
  void ButtonTextSizeClicked();
  void ShowTextSizeSetting();
  static int PageCount(int skins, int perPage) { return skins / perPage + 1; }

  // Sound: the stored setting and the one-shots, which every flow plays through.
  SoundSetting sound;
  void ButtonSoundClicked();
  void PlayClickSound() { sound.PlayClick(); }
  void PlaySuccessSound() { sound.PlaySuccess(); }

  // Favorites.
  void ButtonAddFavoritePressed();
  void OnFavoriteAlertClosed();
  void ButtonShowFavoritePressed();
  void ButtonClosePanelFavoritePressed();
  void ButtonFavoriteSkinPresssed(int index);

  // Skin packs (packs.cpp): the favorites, or the viewer's skin alone, as a pack the game
  // imports, saved to the downloads and installed where the game's folder is found.
  void ButtonExportPackPressed();
  void ButtonSharePackPressed();
  void ButtonPackPressed();
  PackExport packExport;

  // A player's own skin file (open_own_skin.cpp), shown with currentSkinId OWN_SKIN_ID.
  static constexpr int OWN_SKIN_ID = OwnSkin::ID;
  OwnSkin ownSkin;  // the last file taken
  // Shows the file's skin, or an alert saying why it is none (`readError`: the file could not
  // be read as a file at all) and nothing else changes.
  void OpenOwnSkin(const std::string& fileName, std::string_view bytes,
                   const std::string& readError);
  void ShowCatalogButtons(bool shown);
  // The buttons that work on catalog ids only, and Open skin, as the scene's builders made them.
  std::vector<engine::Object*> catalogOnlyButtons;
  engine::Object* openSkinButton = nullptr;
  // Open skin (More panel) asks the front end's file picker; hidden where there is none.
  void ButtonOpenSkinPressed();
  void ShowOpenSkinButton();
  // Start-up: a link or share that no program took shows a failure alert (launch_failures.cpp).
  void WatchLaunchFailures();
  bool screenUp = false;  // Start has laid the screen out: a skin file may open now

  // Ad slots: the bottom banner and the save and exit interstitials, and the ads the Save
  // button and the back key show on their way to their panels.
  AdSlots adSlots;

  // Menus, the rate prompt and the way out.
  RatePrompt ratePrompt;  // the start counter and whether the rate prompt is due
  // Start-up: counts the start and opens the rate prompt on every REVIEW_FREQ-th one until the
  // user has pressed Rate us.
  void ShowRatePromptWhenDue();
  void ButtonRateUsClicked();
  void ButtonClosePanelRatePressed();
  void ButtonMorePressed();
  void ButtonClosePanelMorePressed();
  void ButtonAboutPressed();
  void ButtonClosePanelAboutPressed();
  // The list of keys (keys.cpp): About's Keys button, F1 or ?, and its ×.
  engine::Object* panelKeys = nullptr;  // set by the scene
  void ButtonKeysPressed();
  void ButtonClosePanelKeysPressed();
  void ButtonPrivacyClicked();
  // The last step of every frame: the back key leads to the exit panel, through an ad if one is
  // there.
  void BackKeyStep();
  void ButtonClosePanelExitPressed();
  void ButtonExitPressed();

  // Saving, exporting and sharing the viewer's skin.
  void ButtonSavePressed();
  void ButtonClosePanelSavePressed();
  void ButtonSaveGalleryPressed();
  void OnGallerySaveResult(const std::optional<std::string>& error);
  void ButtonSaveMCPEPressed();
  void SaveToGameFolder();
  void ButtonSaveMCPCPressed();
  void ButtonSaveSharePressed();
  // The gallery, the game's folders, the share sheet's file and the game's web page.
  SkinSaver saver;

  // Skin report.
  void ButtonReportSkinPressed();
  void ButtonClosePanelReportSkinPressed();
  void ButtonSubmitReportSkinPressed();
  // The report's answer: the alert, the waiting line gone and the reason cleared.
  void OnReportAnswered(bool taken);
  ReportSender reportSender;

  static std::string SkinResourceName(int id) { return skin_catalog::ResourceName(id); }
  static std::string SkinNumberText(int id) { return skin_catalog::NumberText(id); }

 private:
  void ShowSoundSetting();
  // What the packs ask of the screen: the favorites, routines, alerts and the waiting line.
  PackExport::Screen PackScreen();
};

}  // namespace main_screen
