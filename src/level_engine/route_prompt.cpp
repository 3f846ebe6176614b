// The route prompt `atxt` of the levels with two story routes: a yes/no question that a panel's
// set-up shows while it is unanswered; the answer is saved with the route (`dynamicgame`) and
// the level applies what the route changes.
#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin {

void Vgamecontainer::showRoutePrompt() {
  auto prompt = stageClip("atxt");
  if (!prompt || !parentContainer) return;
  GlowVisFalseFun();
  prompt->setVisible(true);
  const std::string language = parentContainer->state().Language();
  const std::optional<RoutePrompt> route = routePrompt();
  const std::string yesName = route ? route->yesButton : "yes", noName = route ? route->noButton : "no";
  for (const std::string& part : {std::string("txt"), yesName, noName})
    if (auto c = clipAt(prompt, part)) c->gotoAndStop(std::string_view(language));
  if (auto yes = clipAt(prompt, yesName))
    yes->addEventListener(EventType::MouseDown, this, "yesfun", [this](Event&) { yesfun(); });
  if (auto no = clipAt(prompt, noName))
    no->addEventListener(EventType::MouseDown, this, "nofun", [this](Event&) { nofun(); });
}

void Vgamecontainer::answerRoute(bool yes) {
  const std::optional<RoutePrompt> route = routePrompt();
  if (!route) return;
  if (!route->sound.empty()) playsoundk(route->sound);
  show(stageClip("atxt"), false);
  setCounter(route->answered, 1);
  dynamicgame = yes == route->yesIsDynamic;
  record().writeRecord("dynamicgame", Value(dynamicgame));
  // The walkthrough shown from now on is the chosen way's.
  writeWalkthroughLink();
  routeChosen(yes);
}

void Vgamecontainer::yesfun() { answerRoute(true); }
void Vgamecontainer::nofun() { answerRoute(false); }

}  // namespace quorlin
