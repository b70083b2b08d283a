// What the platform supplies to the system: one interface a service, each with its promise.
//
// Each front end (desktop, headless, web, unit tests) hands the engine a complete set; a service a
// front end lacks is an explicit implementation that answers "unavailable" as its interface says
// (app/unavailable_services.h), never a null. Components reach them through
// GetEngine().GetServices().
//
// Answers come back through a Reply (engine/reply.h): a service calls it whenever the answer is
// ready, and the engine hands it to the component in the frame's service step, after input and
// before routines. Every service is polled once a frame, just before that step; one that is
// Busy() (a web request in flight) keeps the engine running frames.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/reply.h"
#include "engine/texture.h"

namespace engine {

class Service {
 public:
  virtual ~Service() = default;
  // Called once a frame before answers are delivered: a service without threads does its
  // waiting here.
  virtual void Poll() {}
  // Work in flight whose answer will need a frame to arrive in.
  virtual bool Busy() const { return false; }
};

// Integers and strings by key, kept for the life of the installation. Writes are visible to reads
// at once and reach durable storage on Save().
class PreferenceStore : public Service {
 public:
  using Value = std::variant<int, std::string>;
  // A stored value of the other type reads as the default (and is logged).
  virtual int GetInt(const std::string& key, int defaultValue) = 0;
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool HasKey(const std::string& key) = 0;
  virtual void Save() = 0;
  virtual std::map<std::string, Value> All() = 0;
};

// Plays short clips by name ("click", "success"); a one-shot never stops another. Without a sound
// device it plays nothing.
class AudioOutput : public Service {
 public:
  virtual void PlayOneShot(const std::string& clip, float volumeScale) = 0;
};

class Random : public Service {
 public:
  // Uniform in [minInclusive, maxExclusive); an empty range gives minInclusive.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
};

struct WebRequest {
  std::string method = "GET";
  std::string url;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  float timeoutSeconds = 0;  // engine time; 0 waits for ever
  // The caller never reads the answer's body: it is read and dropped as it arrives, so an
  // answer of any size costs no memory.
  bool discardBody = false;
};

struct WebResponse {
  long status = 0;             // the HTTP status; 0 when no answer came
  std::string body;            // the answer's body, whatever its size (empty if discarded)
  std::string transportError;  // why no answer came (refused, time-out, TLS); empty otherwise
  bool IsTransportFailure() const { return !transportError.empty(); }
  // Only a 2xx answer did what was asked: a redirect is not followed, and 1xx is no answer.
  bool IsSuccessStatus() const { return status >= 200 && status < 300; }
};

// HTTP requests, answered once each: a response, or a transport failure (also when the time-out,
// counted in engine time, passes first). Unavailable: every request fails at once.
class WebRequests : public Service {
 public:
  virtual void Send(WebRequest request, Reply<WebResponse> done) = 0;
};

// One file of a zip archive or of a folder written at once: a relative path with '/' between
// folder names, and the file's bytes.
struct ZipEntry {
  std::string name;
  std::vector<uint8_t> bytes;
};

// Whole files on the device. Unavailable: writes fail, no folder exists.
class Files : public Service {
 public:
  // Creates or replaces the file at `path` atomically; "" or what failed.
  virtual std::string WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) = 0;
  virtual bool DirectoryExists(const std::string& path) = 0;
  // A folder for files handed to other apps (sharing); "" when there is none.
  virtual std::string TemporaryCachePath() = 0;
  // Puts a folder holding exactly `files` at `path` as one step: written beside it, then
  // renamed into place over an earlier folder; "" or what failed. A front end whose files are
  // not folders on a device keeps this answer.
  virtual std::string ReplaceFolder(const std::string& path, const std::vector<ZipEntry>&) {
    return "cannot write the folder " + path + ": this front end has no folders";
  }
  // Removes what writes into `folder` (WriteAll, ReplaceFolder) left when the program was killed
  // in the middle of one: names of the writer's own pattern only, never a write still under way.
  // A front end whose writes cannot be cut off keeps this.
  virtual void RemoveLeftovers(const std::string& folder) { (void)folder; }
  static std::string Join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    return a.back() == '/' ? a + b : a + "/" + b;
  }
};

// Zip archives made by a well-kept library of the front end (the app writes no zip of its own),
// saved where the user finds downloaded files. Unavailable: every save fails at once.
struct SavedArchive {
  std::string path;   // where the archive landed (a browser download: its file name)
  std::string error;  // empty on success
};
// What an archive is for: the user's downloads, or a file that goes to the share sheet next
// (a front end whose share sheet falls back to a download then keeps it for the sheet alone).
enum class ArchiveUse { Download, Share };
class Zip : public Service {
 public:
  // Zips `entries` in order (deflated) and saves the archive as `fileName` in the downloads,
  // replacing an earlier file of that name; answered once.
  virtual void SaveArchive(const std::string& fileName, std::vector<ZipEntry> entries,
                           ArchiveUse use, Reply<SavedArchive> done) = 0;
  // Files::RemoveLeftovers for the downloads.
  virtual void RemoveLeftovers() {}
};

// The system's file picker, where the front end has one: the file the user picks reaches the
// app the way a file dropped on it does; cancelling gives nothing. Unavailable: no picker.
class FilePicker : public Service {
 public:
  virtual bool Available() = 0;
  virtual void PickSkinFile() = 0;
};

// Leaving the app: a link in the system's browser, or the end of the program.
class Links : public Service {
 public:
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Quit() = 0;
  // `failed` hears of each link that no browser could open (none started, or it failed), for
  // as long as its scene lives; a front end that cannot tell never calls it.
  virtual void OnOpenFailed(Reply<> failed) { (void)failed; }
};

// Runtime permissions by name. Platforms without them grant everything.
class Permissions : public Service {
 public:
  virtual bool IsGranted(const std::string& permission) = 0;
  // Shows the system's prompt where it allows one; the outcome is seen only through IsGranted.
  virtual void Request(const std::string& permission) = 0;
};

// The platform's object interface: a static call on a named class, then calls on what it
// returned. An answer is an object, a text, or an error with its message.
class PlatformObject;
struct PlatformAnswer {
  std::shared_ptr<PlatformObject> object;
  std::string text;
  std::string error;  // empty on success
};
class PlatformObject {
 public:
  virtual ~PlatformObject() = default;
  virtual PlatformAnswer Call(const std::string& method) = 0;
};
class PlatformClasses : public Service {
 public:
  // Unavailable, or an unknown class or method: an answer with an error.
  virtual PlatformAnswer CallStatic(const std::string& className, const std::string& method) = 0;
};

// Saves an image into the device's picture gallery; the answer is absent or "" on success, else
// an error text. The facility may ask for permission itself and give no answer when refused.
class Gallery : public Service {
 public:
  virtual void SaveImage(const Texture& image, const std::string& album,
                         const std::string& fileName, Reply<std::optional<std::string>> done) = 0;
  // Files::RemoveLeftovers for the album's folder.
  virtual void RemoveLeftovers(const std::string& album) { (void)album; }
};

// The system's share sheet with one file, a subject and a text. Nothing is answered.
class ShareSheet : public Service {
 public:
  // Whether Share opens a sheet for a file of this name. Where it does not (a browser that
  // shares no files), Share hands the file to the user's downloads instead.
  virtual bool OpensSheetFor(const std::string& fileName) = 0;
  virtual void Share(const std::string& filePath, const std::string& subject,
                     const std::string& text) = 0;
  // `failed` hears of each share that nothing took (no mail program started, or it failed), as
  // Links::OnOpenFailed.
  virtual void OnShareFailed(Reply<> failed) { (void)failed; }
};

// The mobile ad network: a banner and interstitials by unit identifier. Events come as Replies, in
// the service step, and are dropped once the scene that subscribed is gone.
struct AdRequest {};              // nothing in it: no keywords, no targeting
enum class AdSize { FullWidth };  // as wide as the screen, the network's own height
enum class AdPosition { Bottom };
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  // Canvas units of the strip at the bottom that the shown banner covers; 0 while none shows.
  virtual float StripHeight() const = 0;
};
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  Reply<> onAdLoaded;
  Reply<> onAdClosed;
};
class MobileAds : public Service {
 public:
  virtual void Initialize(Reply<> done) = 0;
  // Shown by the network once loaded, and left on screen.
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                   AdPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
};

// The video ad network's default placement. Unavailable: never ready, a show fails.
enum class ShowResult { Finished, Skipped, Failed };
class VideoAds : public Service {
 public:
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady() = 0;
  virtual void Show(Reply<ShowResult> done) = 0;
};

// Predefined events by name, without parameters.
class Analytics : public Service {
 public:
  static constexpr const char* EVENT_APP_OPEN = "app_open";
  static constexpr const char* EVENT_LOGIN = "login";
  virtual void LogEvent(const std::string& name) = 0;
};

// Every service, in one list: its interface and its field name. The engine's Services, the app's
// ServiceSet and the walks over both are made from it, so adding a service is this one line, its
// interface above, and an implementation in each front end.
#define PW_SERVICE_LIST(X)     \
  X(PreferenceStore, prefs)    \
  X(AudioOutput, audio)        \
  X(Random, random)            \
  X(WebRequests, web)          \
  X(Files, files)              \
  X(Links, links)              \
  X(Permissions, permissions)  \
  X(PlatformClasses, platform) \
  X(Gallery, gallery)          \
  X(ShareSheet, share)         \
  X(MobileAds, mobileAds)      \
  X(VideoAds, videoAds)        \
  X(Analytics, analytics)      \
  X(Zip, zip)                  \
  X(FilePicker, picker)

// The set the engine runs with; the front end owns every service and keeps it alive for as long
// as the engine.
struct Services {
#define PW_SERVICE_FIELD(Interface, name) Interface* name = nullptr;
  PW_SERVICE_LIST(PW_SERVICE_FIELD)
#undef PW_SERVICE_FIELD

  // Every service with its name, in the order of the list; a missing one is null. In place, not
  // on the heap: the engine walks it every frame.
  auto Named() const {
    using Entry = std::pair<const char*, Service*>;
#define PW_SERVICE_ENTRY(Interface, name) Entry{#name, name},
    return std::to_array<Entry>({PW_SERVICE_LIST(PW_SERVICE_ENTRY)});
#undef PW_SERVICE_ENTRY
  }
};

}  // namespace engine
