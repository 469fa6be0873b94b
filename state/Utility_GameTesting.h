// The developer test profile: level 10, no gold, first character, fresh abilities, every mission cleared.
//
// Off in normal play: nothing in the game sets isTestMode; a developer build or a test switches it on.
#pragma once

struct Utility_GameTesting {
  static bool isTestMode;         // the test profile is wanted
  static bool isLoadDataTesting;  // the test profile has been installed in this run

  // Installs the test profile once per run, only in test mode; otherwise does nothing. Called when the Home
  // screen is created (after loading progress) and when the battle's player status is created.
  static void LoadDataForTesting();

  static void ResetPlainFields();
};
