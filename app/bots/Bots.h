#pragma once
// Every bot by name. Adding one: a file with its class and factory, and a line in Bots.cpp.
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

/// The bot of that name, or nullptr when there is none.
std::unique_ptr<Bot> MakeBot(std::string_view name);
/// Every bot's name, in the order the tables list them.
const std::vector<std::string>& BotNames();

}  // namespace lastline::bots
