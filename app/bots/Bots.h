#pragma once
// Every bot by name. Adding one: a file with its class and factory, and a line in Bots.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/bots/Bot.h"

namespace lastline::bots {

std::unique_ptr<Bot> MakeIdle();
std::unique_ptr<Bot> MakeBuyer();
std::unique_ptr<Bot> MakeMerger();
std::unique_ptr<Bot> MakeDodger();
/// A buyer that buys a unit only once the purse holds `copies` of its price.
std::unique_ptr<Bot> MakeSavingBuyer(int copies);
/// Bots whose choices are seeded: the same seed, the same choices on the same screens.
std::unique_ptr<Bot> MakeNovice(std::uint64_t seed);
std::unique_ptr<Bot> MakeSkilled(std::uint64_t seed);

/// The bot of that name, its choices seeded with `seed`, or nullptr when there is none.
std::unique_ptr<Bot> MakeBot(std::string_view name, std::uint64_t seed = 1);
/// Seconds between two looks at the screen of the bot of that name (0 when there is none).
double LookInterval(std::string_view name);
/// Every bot's name, in the order the tables list them.
const std::vector<std::string>& BotNames();

}  // namespace lastline::bots
