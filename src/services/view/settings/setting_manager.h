// Applies the device's settings at start-up.
#pragma once

namespace Game::Scripts::Manager::SettingManager {

void LoadSettings();
// Also starts the start-up music.
void SetupAudio();
// The stored language, or the device's if the game has none of that name.
void SetupLanguage();

}  // namespace Game::Scripts::Manager::SettingManager
