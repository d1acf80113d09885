#pragma once
// Start-up copy of the settings of Cfg.dat into the table (parameter block and state words), and
// the values written back when the program closes.
#include <optional>
#include <string>

#include "core/table.h"
#include "store/profile_file.h"
#include "store/settings_keys.h"

namespace quillon {

std::string ReadSetting(const ProfileFile& profile, const TextKey& key);
int ReadSetting(const ProfileFile& profile, const NumberKey& key);

struct DisplayFacts {
  bool moreThan256Colours = true;
};

struct LoadedSettings {
  // Set when one autoplay switch serves every game ("AutoPlay_All_Games" = 1).
  std::optional<bool> autoplay;
  bool playersCreated = false;  // the three default players were written
  bool saved = true;            // the start-up writes reached the file
};

// Loads every setting with its default, corrects values that are out of range, creates the
// default players when there is no current player and counts the program start ("Run_Exe").
LoadedSettings LoadSettings(ProfileFile& profile, Table& table, DisplayFacts display = {});

// Writes what closing the program keeps: the autoplay switch (when one serves every game) and
// the kind of random game choice.
bool SaveSettingsAtClose(ProfileFile& profile, const Table& table, bool autoplayChecked);

// Older versions stored "S" in "Cards_Animate" and "ConfirmQuit"; it means "Y".
bool UpgradeOldFlagValues(ProfileFile& profile);

}  // namespace quillon
