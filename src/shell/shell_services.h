// What the shell needs of the app: the stage, the content folder, the save files, sound, and the
// platform services. A null service pointer means the platform does not offer that service; the
// shell then skips its set-up, as it does on a device without it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/settings.h"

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
class HttpClient;
class Storage;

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
  HttpClient* http = nullptr;  // null: no network
  Settings settings;
  Storage* storage = nullptr;  // the storage folder, for stored level packages; null: none
  // The level packages installed with the app: a folder `Pellimor_<n>` per level, holding the
  // package's entries (its movie `movie.json`). Empty: beside the content, `levels/`.
  std::filesystem::path levelsDir = {};
  // The game's one random source: a uniform number in [0, 1). Empty: always 0.
  std::function<double()> random = {};
};

}  // namespace quorlin
