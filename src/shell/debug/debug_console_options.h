#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace olvane {

// What the debug console offers. Nothing of it is saved, and its defaults leave the game as it is.
class DebugConsoleOptions {
 public:
  template <class T>
  struct Property {
    std::function<T()> get;
    std::function<void(T)> set;
  };

  struct Entry {
    std::string category;
    std::string displayName;
    std::variant<std::function<void()>, Property<bool>, Property<int>> control;
  };

  static DebugConsoleOptions& Current();
  // In the order in which they are shown.
  std::vector<Entry> Entries();

  static void SoundBGMDeleteSelectResources();
  static void SoundSEDeleteSelectResources();
  static void TournamentDeleteSelectResources();
  // These let the tournament's presentations play again.
  static void TournamentOpReset();
  static void TournamentQualifyingReset();
  static void TournamentMainReset();

  int UserIdInputBox() const { return userId; }
  // From now on requests name that player.
  void SetUserIdInputBox(int id);

  // The flags keep their values while the master switch is off, but force nothing.
  bool Region_IsSettingEnabled() const { return Region_isSettingEnabled; }
  bool Region_IsShowUnionDistribution() const { return Region_isSettingEnabled && Region_isShowUnionDistribution; }
  bool Region_IsShowBattleResult() const { return Region_isSettingEnabled && Region_isShowBattleResult; }
  bool Region_IsShowFinalResult() const { return Region_isSettingEnabled && Region_isShowFinalResult; }
  bool Region_IsCurrentBattleResultKeep() const { return Region_isSettingEnabled && Region_isBattleResultIgnore; }

 private:
  int userId = 0;
  bool Region_isSettingEnabled = false;
  bool Region_isShowUnionDistribution = false;
  bool Region_isShowBattleResult = false;
  bool Region_isShowFinalResult = false;
  bool Region_isBattleResultIgnore = false;
};

}  // namespace olvane
