#pragma once
#include <string>
#include <string_view>

#include "map/level_facts.h"  // LongestLevelText
#include "sheet/image_banks.h"
#include "ui/entry_help.h"

namespace tessel {

// Which characters a dialog accepts besides Enter, Escape and Backspace.
enum class EntryKind { FileName, LevelText };

// Returns what was typed (upper case, possibly empty), or the single
// character 27 when cancelled. Level texts refuse the double quote. With
// help, its keys change the edit line (cut to the limit) instead of typing.
std::string textEntry(const ImageBanks& banks, std::string_view prompt, double limit, std::string_view reference,
                      EntryKind kind = EntryKind::FileName, EntryHelp* help = nullptr);

}  // namespace tessel
