#include "app/headless_host.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

#include "formats/json_bridge.h"
#include "level_engine/vgamecontainer.h"
#include "platform/headless/headless_links.h"

namespace quorlin {
namespace {

constexpr double kFrameMs = 1000.0 / 24;
constexpr auto kNetworkPatience = std::chrono::seconds(10);

}  // namespace

DisplayObjectPtr HeadlessHost::levelRoot() {
  auto shell = app_.shell();
  Vgamecontainer* level = shell ? shell->gamecontainer() : nullptr;
  return level ? level->gameMc : nullptr;
}

// Advances the game clock by ms in frame steps, cutting the last one to end exactly: from 0, 100
// ms goes 41.67, 83.33, 100. Each round polls before it tests the time, so even pass(0) delivers
// finished downloads and sounds. An exit request ends it early.
void HeadlessHost::pass(double ms) {
  double end = app_.scheduler().now() + ms;
  while (!app_.exitRequested()) {
    app_.poll();
    // The game clock stands still during this wait on real time, so a download that finishes
    // within the deadline costs no game time. The deadline is set anew each round, so a stuck
    // request can hold up every frame.
    auto deadline = std::chrono::steady_clock::now() + kNetworkPatience;
    while (app_.networkBusy() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      app_.poll();
    }
    double now = app_.scheduler().now();
    if (now >= end) break;
    app_.scheduler().advanceTo(std::min(end, now + kFrameMs));
  }
}

Result<Value> HeadlessHost::shellField(const std::string& name) {
  auto shell = app_.shell();
  if (!shell) return Error{"the shell has not started"};
  auto v = shell->state().get(name);
  if (!v) return Error{"unknown shell field '" + name + "'", ErrorKind::NotFound};
  return *v;
}

Status HeadlessHost::setShellField(const std::string& name, const std::string& value) {
  auto shell = app_.shell();
  if (!shell) return Error{"the shell has not started"};
  // A script writes numbers and true/false as words; everything else is text.
  Value v(value);
  if (value == "true" || value == "false") {
    v = Value(value == "true");
  } else {
    // NaN is unequal to itself, so d == d leaves text that is no number as text. An empty value
    // stays text too, whatever it would convert to.
    double d = stringToNumber(value);
    if (!value.empty() && d == d) v = Value(d);
  }
  if (Status set = shell->state().set(name, v); !set) return set;
  // As any change of a saved field, the value goes into the main save object; the file follows
  // with the game's next write. A field that is never saved goes no further.
  if (auto field = SavedField::named(name)) shell->mainSave().store(field.value());
  return {};
}

Status HeadlessHost::setStandIn(const std::string& name, bool on) {
  using Switch = std::function<void(const HeadlessStandIns&, bool)>;
  auto adverts = [](void (HeadlessAdverts::*set)(bool)) -> Switch {
    return [set](const HeadlessStandIns& s, bool on) { (s.adverts->*set)(on); };
  };
  // The consent switches share one answer, so the last call wins: turning any of them off restores
  // required with a form, even if another was turned on in between.
  auto consent = [](ConsentStatus status, bool form) -> Switch {
    return [status, form](const HeadlessStandIns& s, bool on) {
      s.adverts->setConsentAnswer(on ? status : ConsentStatus::Required, on ? form : true);
    };
  };
  auto games = [](GamesOperation op) -> Switch {
    return [op](const HeadlessStandIns& s, bool on) { s.games->setFailing(op, on); };
  };
  static const std::vector<std::pair<std::string, Switch>> switches = {
      {"adverts.unsupported", [](const HeadlessStandIns& s, bool on) { s.adverts->setSupported(!on); }},
      {"adverts.noFill", adverts(&HeadlessAdverts::setNoFill)},
      {"adverts.noNetwork", adverts(&HeadlessAdverts::setNoNetwork)},
      {"adverts.showFails", adverts(&HeadlessAdverts::setShowFails)},
      {"adverts.consentFails", adverts(&HeadlessAdverts::setConsentFails)},
      {"games.unoffered", [](const HeadlessStandIns& s, bool on) { s.games->setOffered(!on); }},
      {"adverts.closeRewardedEarly", adverts(&HeadlessAdverts::setClosesRewardedEarly)},
      // What the consent information update answers: consent already obtained, not required,
      // or required with no form to ask it with (off: required, with a form).
      {"adverts.consentObtained", consent(ConsentStatus::Obtained, false)},
      {"adverts.consentNotRequired", consent(ConsentStatus::NotRequired, false)},
      {"adverts.consentNoForm", consent(ConsentStatus::Required, false)},
      {"games.conflictOnSave",
       [](const HeadlessStandIns& s, bool on) { s.games->setConflictOnSave(on); }},
      {"games.signInFails", games(GamesOperation::SignIn)},
      {"games.signOutFails", games(GamesOperation::SignOut)},
      {"games.playerFails", games(GamesOperation::Player)},
      {"games.submitScoreFails", games(GamesOperation::SubmitScore)},
      {"games.showLeaderboardFails", games(GamesOperation::ShowLeaderboard)},
      {"games.listFails", games(GamesOperation::List)},
      {"games.openFails", games(GamesOperation::Open)},
      {"games.createFails", games(GamesOperation::Create)},
      {"games.saveFails", games(GamesOperation::Save)},
      {"push.unsupported", [](const HeadlessStandIns& s, bool on) { s.push->setSupported(!on); }},
      {"push.denied",
       [](const HeadlessStandIns& s, bool on) {
         s.push->setRequestAnswer(on ? AuthorisationStatus::Denied
                                        : AuthorisationStatus::Authorised);
       }},
      {"push.registrationFails",
       [](const HeadlessStandIns& s, bool on) { s.push->setRegistrationFails(on); }},
      // A stored level package's load never completes while on.
      {"storage.loadsStall",
       [](const HeadlessStandIns& s, bool on) {
         // With no pointer yet the switch does nothing, and the call still reports success.
         if (s.storedLoadsStall) *s.storedLoadsStall = on;
       }},
  };
  for (const auto& [switchName, set] : switches) {
    if (switchName != name) continue;
    set(standIns_, on);
    return {};
  }
  std::string error = "unknown stand-in switch '" + name + "'; the switches are";
  for (const auto& entry : switches) error += " " + entry.first;
  return Error{std::move(error), ErrorKind::NotFound};
}

Result<Value> HeadlessHost::recordKey(const std::string& key) {
  auto shell = app_.shell();
  auto record = shell ? shell->currentRecord() : nullptr;
  if (!record) return Error{"no level save record", ErrorKind::NotFound};
  return record->get(key);
}

// Follows a dotted path into the file's value: levels.2.name takes member levels, then element 2,
// then member name. A step into something that is neither object nor array gives an empty Value,
// not an error.
Result<Value> HeadlessHost::saveFileKey(const std::string& file, const std::string& key) {
  SaveFiles::ReadResult read = app_.saveFiles().read(file);
  if (read.status == SaveFiles::ReadStatus::Missing)
    return Error{"save file '" + file + "' does not exist", ErrorKind::NotFound};
  if (read.status == SaveFiles::ReadStatus::Damaged)
    return Error{"save file '" + file + "' cannot be read: " + read.error};
  Value v = read.value;  // undefined for a file with no content
  std::string_view rest = key;
  for (;;) {
    std::string_view step = rest.substr(0, rest.find('.'));
    // The extra one drops the dot; after the last step there is none, and min keeps the count
    // within what is left.
    rest.remove_prefix(std::min(rest.size(), step.size() + 1));
    // Counts only as the last step; earlier in the path @count is an ordinary name. Anything but
    // an object or array counts 0.
    if (step == "@count" && rest.empty()) {
      return v.isObject()  ? Value(static_cast<int>(v.asObject()->members.size()))
             : v.isArray() ? Value(static_cast<int>(v.asArray()->length()))
                           : Value(0);
    }
    std::size_t index = 0;
    auto [end, failed] = std::from_chars(step.data(), step.data() + step.size(), index);
    // The whole step must be digits: 2x parses as 2 but stops short of the end, so it is no index.
    // On an object, digits are a member name.
    if (v.isArray() && failed == std::errc() && end == step.data() + step.size())
      v = v.asArray()->get(index);
    else
      v = v.isObject() ? v.asObject()->get(step) : Value();
    if (rest.empty()) break;
  }
  return v;
}

// tm counts years from 1900 and months from 0, so 2024, 3, 5 becomes 124, 2, 5. The time is local
// noon, with mktime working out summer time; it also carries days over, so 30 February lands in
// March.
void HeadlessHost::setDate(int year, int month, int day) {
  std::tm noon{};
  noon.tm_year = year - 1900;
  noon.tm_mon = month - 1;
  noon.tm_mday = day;
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  app_.scheduler().setWallClockMs(static_cast<std::int64_t>(std::mktime(&noon)) * 1000);
}

std::string HeadlessHost::dump(const std::string& what) {
  auto shell = app_.shell();
  // Stays a default Value for an unknown name, and for shell or record before the shell exists; no
  // error is returned.
  Value v;
  if (what == "analytics") {
    v = standIns_.analytics->eventsAsValue();
  } else if (what == "adverts") {
    // Every call the game made of the advert stand-in and every answer, in order.
    auto entries = std::make_shared<Array>();
    for (const std::string& e : standIns_.adverts->log().entries()) entries->push(Value(e));
    v = Value(entries);
  } else if (what == "links") {
    // Every link the game opened or had refused, in order.
    auto entries = std::make_shared<Array>();
    // Null when the app's links are of another kind; the dump is then an empty list.
    if (auto* links = dynamic_cast<HeadlessLinks*>(&app_.links()))
      for (const std::string& e : links->log().entries()) entries->push(Value(e));
    v = Value(entries);
  } else if (what == "shell" && shell) {
    auto all = std::make_shared<Object>();
    for (const auto& field : shell->state().fields())
      if (auto value = shell->state().get(field.name)) all->set(field.name, *value);
    v = Value(all);
  } else if (what == "record" && shell) {
    v = Value(shell->currentRecord());
  }
  auto json = valueToJson(v);
  return json ? json.value() : "null";
}

// The returned text is the reason for a failure.
std::string HeadlessHost::drawStage(const std::string& pngFile, std::vector<DrawnText>& texts) {
  if (!drawer_) return "this program draws no screen";
  return drawer_(app_.stage(), pngFile, texts);
}

}  // namespace quorlin
