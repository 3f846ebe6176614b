// The route prompt `atxt` of the levels with two story routes: a yes/no question that a panel's
// set-up shows while it is unanswered; the answer is saved with the route (`dynamicgame`) and
// the level applies what the route changes.
#include "level_engine/route_prompt.h"

#include "level_engine/clip_helpers.h"
#include "level_engine/vgamecontainer.h"

namespace quorlin {

void RouteQuestion::showRoutePrompt() {
  auto prompt = level_.stageClip("atxt");
  if (!prompt || !level_.parentContainer) return;
  level_.GlowVisFalseFun();
  prompt->setVisible(true);
  const std::string language = level_.parentContainer->state().Language();
  const std::optional<Vgamecontainer::RoutePrompt> route = level_.routePrompt();
  const std::string yesName = route ? route->yesButton : "yes", noName = route ? route->noButton : "no";
  for (const std::string& part : {std::string("txt"), yesName, noName})
    if (auto c = clipAt(prompt, part)) c->gotoAndStop(std::string_view(language));
  if (auto yes = clipAt(prompt, yesName))
    yes->addEventListener(EventType::MouseDown, &level_, "yesfun", [this](Event&) { yesfun(); });
  if (auto no = clipAt(prompt, noName))
    no->addEventListener(EventType::MouseDown, &level_, "nofun", [this](Event&) { nofun(); });
}

void RouteQuestion::answerRoute(bool yes) {
  const std::optional<Vgamecontainer::RoutePrompt> route = level_.routePrompt();
  if (!route) return;
  if (!route->sound.empty()) level_.playsoundk(route->sound);
  show(level_.stageClip("atxt"), false);
  level_.setCounter(route->answered, 1);
  level_.dynamicgame = yes == route->yesIsDynamic;
  level_.record().writeRecord("dynamicgame", Value(level_.dynamicgame));
  // The walkthrough shown from now on is the chosen way's.
  level_.writeWalkthroughLink();
  level_.routeChosen(yes);
}

void RouteQuestion::yesfun() { answerRoute(true); }
void RouteQuestion::nofun() { answerRoute(false); }

}  // namespace quorlin
