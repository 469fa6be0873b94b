// Fenwold: a single-player 3D dinosaur action game.
#include "app/CommandLine.h"
#include "app/GameRunner.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Only a leading "store" selects the tool; anywhere else the word goes to ParseOptions.
  if (!args.empty() && args[0] == "store") return app::RunStoreCommand({args.begin() + 1, args.end()});

  std::string error, help;
  auto options = app::ParseOptions(args, &error, &help);
  if (!options) {
    // Help text means --help was asked for, a success; otherwise error holds the reason.
    if (!help.empty()) {
      std::cout << help;
      return 0;
    }
    std::cerr << "fenwold: " << error;
    return 2;
  }
  return app::RunGame(*options);
}
