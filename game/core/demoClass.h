// The game's calls out to the host app (adverts, cross-promotion, version check, leaderboards) and
// the banner squash the host asks for. A host without a method leaves the game as it was: bool
// answers are false and float answers 0.
#pragma once

#include <memory>
#include <string>

#include "game/core/HostBridge.h"

namespace game {

class demoClass {
public:
    demoClass() = delete;

    // The host every call goes to; nullptr puts back a LoggingHost. Set before the first frame.
    static void setHost(std::shared_ptr<HostBridge> host);
    static HostBridge& host();

    // The home menu's back key: the host decides how the game is left.
    static void getInstance();
    static void VantorPromotion_ShowMoreButton();
    static void VantorPromotion_HideMoreButton();
    static void VantorPromotion_ShowHomeScreenPopup(bool show);
    static void ShowFullScreenAd();
    static void Show_Banner();
    static void Hide_Banner();
    static void Show_Small_Ad();
    static void Hide_Small_Ad();
    static bool isNewVersionOfAppInstalled();
    // The promoted app was tapped; the flag is not the host's concern.
    static void MoreAppBTNOnClickListener(bool);
    static void rateThisApp();
    static void signIn();
    static void signOut();
    static void submitScore(int score, const std::string& board);
    static void showLeaderboard(const std::string& board);
    static void setMultiTouchOn(bool on);
    static float GetSoundDuration(const std::string& file);
    // Asks the host, but never trusts an answer: always false.
    static bool CheckInternetConnection();

    // Squashes the running scene for the banner the host reported (ScalePixels).
    static void ScaleMyView_Global();

    // Answers and no-ops kept for the callers that expect them.
    static bool isSignInLeaderboard() { return true; }
    static bool isAdVisible() { return true; }
    static bool isGameAvailable(const std::string&) { return true; }
    static std::string addPath() { return {}; }
    static void saveToGallry(const std::string&) {}
    static void Open_Share_Sheet() {}
    static void Initialize_AdmobBanner() {}
    static void LoadVantorPromotion() {}
    static void My_LanguageCodeIs(int) {}
    static void StartAnimation() {}
    static void StopAnimation() {}
    static void OpenCamera() {}
    static void CloseCamera() {}
};

}  // namespace game
