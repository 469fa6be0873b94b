/*
 * Defines two fixed names and a replaceable market link that starts from its constant default.
 */
#include "state/StaticWord.h"

const std::array<std::string, 2> StaticWord::mainMenu{"Mutaria_Home", "Mutaria_Food"};
const char* const StaticWord::kDefaultAndroidMarket = "https://play.google.com/store/apps/details?id=org.fenwold.dino";
std::string StaticWord::androidMarket = StaticWord::kDefaultAndroidMarket;
