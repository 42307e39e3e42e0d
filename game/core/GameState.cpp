/*
 * Defines the game's globals with their load values and the functions that set groups of them
 * back. The larger look resets are built from the smaller ones, and the make-up and girl's
 * dress-up resets overlap on hair, earrings and necklace. restoreLoadValues repeats the initial
 * values by hand, so a new global or a changed initialiser needs the same change there.
 */
#include "game/core/GameState.h"

namespace game {

// Outside the playable range 1..13 until a level is chosen.
int whichLevel = 0;
int LevelCounter = 1;
int HowManyLevelPlayed = 0;
bool IsWellDonePopup = false;
bool isFirstTimeOpenVersion = false;
bool isFirstTimeScale = false;
bool isMainFirst = false;

int music = 1;
int effects = 1;

bool isIphone5 = false;
int I5_Width = 0;
int I5_Height = 0;
float BtnScaleY = 1.0f;
bool isIphone6 = false;
stage::Size My_ScreenSize;
float GlobalSizeX = 0.0f;
float GlobalSizeY = 0.0f;
bool isIphone = false;
int LanguageID = 10;

int SetEyeball = 0;
int SetEyeBrow = 0;
int SetEyeLashes = 0;
int SetEyeshadow = 0;
int SetLiptics = 0;
int SetBlush = 0;
float SetHairColor = 0.0f;
float SetEaringColor = 0.0f;
float SetnecklashColor = 0.0f;
int SetHair = 0;
int SetEaring = 0;
int SetNeckless = 0;
int SetTop = 0;
int SetFrock = 0;
int SetPurse = 0;
int SetShoes = 0;
int SetBracelate = 0;
int BOYSetTop = 0;
int BOYSetFrock = 0;
int BOYSetHair = 0;
int BOYSetEaring = 0;
int BOYSetNeckless = 0;
int SetNoseRing = 0;
int SetTikka = 0;

std::string MoreAppPath;
bool isMoreAppShowFromService = false;
bool isshowFullAdAtLevelScreenFromService = false;
std::vector<std::string> MoreAppBTNImgPath;
std::vector<std::string> MoreAppBTNImgUrl;
std::vector<std::string> MoreAppImgPath;
std::vector<std::string> MoreAppImgUrl;
std::vector<int> MoreAppExtras;
int MoreInterstitialDisplayRate = 3;
int MoreInterstitialRefreshRate = 3;
int MoreBTNRefreshRate = 3;
bool FullAdClosed = false;
float ScalePixels = 100.0f;
bool IsScaleWithAnimation = false;

void resetMakeupLook() {
    SetnecklashColor = 0.0f;
    SetEaringColor = 0.0f;
    SetHairColor = 0.0f;
    SetNeckless = 0;
    SetEaring = 0;
    SetLiptics = 0;
    SetBlush = 0;
    SetEyeshadow = 0;
    SetEyeLashes = 0;
    SetEyeBrow = 0;
    SetEyeball = 0;
    SetHair = 0;
}

void resetBoyDressupLook() {
    BOYSetFrock = 0;
    BOYSetTop = 0;
    BOYSetNeckless = 0;
    BOYSetEaring = 0;
    BOYSetHair = 0;
}

// Leaves the three hues alone, so a hair colour chosen in the make-up outlives the hair number
// reset here.
void resetGirlDressupLook() {
    SetShoes = 0;
    SetEaring = 0;
    SetBracelate = 0;
    SetNeckless = 0;
    SetPurse = 0;
    SetHair = 0;
    SetTop = 0;
}

// The girl's hair, earrings and necklace are not in this list because resetMakeupLook clears them.
void resetHomeMenuLook() {
    SetShoes = 0;
    SetBracelate = 0;
    SetPurse = 0;
    SetTop = 0;
    resetBoyDressupLook();
    resetMakeupLook();
}

// Face make-up and hues survive: with SetLiptics at 4 and SetHair at 3, only SetHair becomes 0.
void resetSpaLook() {
    resetGirlDressupLook();
    resetBoyDressupLook();
}

// Replaying level 10 also clears the hair, earrings and necklace picked in the girl's dress-up, as
// both use the same variables.
void resetReplayLook(int level) {
    switch (level) {
        case 10: resetMakeupLook(); break;
        case 11: resetGirlDressupLook(); break;
        case 12: resetBoyDressupLook(); break;
        default: break;
    }
}

void restoreLoadValues() {
    whichLevel = 0;
    LevelCounter = 1;
    HowManyLevelPlayed = 0;
    IsWellDonePopup = false;
    isFirstTimeOpenVersion = false;
    isFirstTimeScale = false;
    isMainFirst = false;

    music = 1;
    effects = 1;

    isIphone5 = false;
    I5_Width = 0;
    I5_Height = 0;
    BtnScaleY = 1.0f;
    isIphone6 = false;
    My_ScreenSize = stage::Size{};
    GlobalSizeX = 0.0f;
    GlobalSizeY = 0.0f;
    isIphone = false;
    LanguageID = 10;

    // Covers the whole look but three items, which the next lines set; an item added to the look
    // must be reset in one of the two places.
    resetHomeMenuLook();
    SetFrock = 0;
    SetNoseRing = 0;
    SetTikka = 0;

    MoreAppPath.clear();
    isMoreAppShowFromService = false;
    isshowFullAdAtLevelScreenFromService = false;
    MoreAppBTNImgPath.clear();
    MoreAppBTNImgUrl.clear();
    MoreAppImgPath.clear();
    MoreAppImgUrl.clear();
    MoreAppExtras.clear();
    MoreInterstitialDisplayRate = 3;
    MoreInterstitialRefreshRate = 3;
    MoreBTNRefreshRate = 3;
    FullAdClosed = false;
    ScalePixels = 100.0f;
    IsScaleWithAnimation = false;
}

}  // namespace game
