// What the shell needs of the app: the stage, the content folder, the save files, sound, and the
// platform services. A null service pointer means the platform does not offer that service; the
// shell then skips its set-up, as it does on a device without it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace quorlin {

class Stage;
class SaveFiles;
class SoundLibrary;
class SoundSystem;
class Lifecycle;
class Links;
class Analytics;
class Adverts;
class GamesService;
class PushNotifications;

// One GET of a text: exactly one of done (with the body) or failed (with a message) runs, later,
// on the game's thread.
using TextGet = std::function<void(const std::string& url, std::function<void(std::string)> done,
                                   std::function<void(std::string)> failed)>;

// The settings the shell reads (addresses end in '/').
struct ShellSettings {
  std::string levelServer;  // level packages and the level version list
  std::string configBase;   // the remote configuration file
  std::string storePage = "https://quorlin.example/store";         // this app's store page
  std::string developerPage = "https://quorlin.example/developer"; // the maker's page
};

struct ShellServices {
  Stage& stage;
  // Holds shell.json, PM_UI.json and DesignPanel.json.
  std::filesystem::path contentDir;
  SaveFiles& saveFiles;
  // The shell adds the sounds of the movies it loads to the library the sound system plays from.
  SoundLibrary& soundLibrary;
  SoundSystem& sounds;
  Lifecycle& lifecycle;
  Links& links;
  Analytics* analytics = nullptr;
  Adverts* adverts = nullptr;
  GamesService* gamesService = nullptr;
  PushNotifications* push = nullptr;
  TextGet getText;  // empty: no network
  ShellSettings settings;
};

}  // namespace quorlin
