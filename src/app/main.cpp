// The game's program, `quorlin`: the headless game, which plays a script on the virtual clock
// (`--headless --play SCRIPT`) without a window, sound or display library. Any other command
// line, and a script that looks at the drawn screen, goes on to `quorlin-window`.
#include "app/game_main.h"
#include "app/headless_play.h"

int main(int argc, char** argv) {
  return quorlin::gameMain(argc, argv, true, [](const quorlin::Options& options, quorlin::GameApp::Setup setup) {
    return quorlin::playHeadless(options, std::move(setup));
  });
}
