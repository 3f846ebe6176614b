// The route question `atxt` of the levels with two story routes (route_prompt.cpp); the level
// gives it as its hook `routePrompt()`.
#pragma once

namespace quorlin {

class Vgamecontainer;

class RouteQuestion {
 public:
  explicit RouteQuestion(Vgamecontainer& level) : level_(level) {}

  // Shows the question on the current language with its two buttons armed.
  void showRoutePrompt();
  // The answers: the prompt hidden, the answer and the route saved, then the level's own effects.
  void yesfun();
  void nofun();

 private:
  void answerRoute(bool yes);

  Vgamecontainer& level_;
};

}  // namespace quorlin
