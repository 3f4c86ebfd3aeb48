/// Turns help/NAME.txt, the rules of a game mode, into the scrambled config/NAME_th.txt.
#include "game/foundation/config/Scrambler.h"
#include "tools/pack/frame/Files.h"
#include "tools/pack/frame/Step.h"

namespace pack {
namespace {

void planHelp(Plan& plan) {
    for (const Path& source : plan.findSources("help", ".txt")) {
        plan.add({.name = source.stem().string(), .inputs = {source}, .run = [source](Output& output) {
                      std::string bytes = readFile(source);
                      game::scramble(bytes);
                      output.write("config/" + source.stem().string() + "_th.txt", bytes);
                  }});
    }
}

const StepRegistration kStep("help", planHelp);

} // namespace
} // namespace pack
