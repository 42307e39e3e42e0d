// The game's working state: plain globals that live for the whole process and are never saved.
// Scenes hand each other nothing else. Read and written on the frame thread only; the host's
// callbacks reach them through tasks posted to that thread.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace game {

// Progress and popups.
extern int whichLevel;              // level being played, 1..13
extern int LevelCounter;            // level-select page, 1..3; the level select reopens on it
extern int HowManyLevelPlayed;      // levels finished since the last rate prompt
extern bool IsWellDonePopup;        // true while the level-complete popup is up, false for the pause popup
extern bool isFirstTimeOpenVersion;  // the update popup was shown in this process
extern bool isFirstTimeScale;        // the home menu's one squash for the banner happened
extern bool isMainFirst;             // the home menu's opening voice ran

// Sound switches (1 = on); not stored, so every process starts with both on.
extern int music;
extern int effects;

// Device class, set at start-up.
extern bool isIphone5;  // tall-screen layout
extern int I5_Width;    // added to the y of top-row buttons
extern int I5_Height;
extern float BtnScaleY;
extern bool isIphone6;
extern stage::Size My_ScreenSize;
extern float GlobalSizeX;
extern float GlobalSizeY;
extern bool isIphone;
extern int LanguageID;

// The look chosen in the make-up and dress-up levels; 0 is the default item, hues are floats.
// Make-up: item n of a category shows its picture n ("Makeupview_Hair%d.png" and so on); 0 is the
// default picture, or no eye shadow, blusher, earrings or necklace at all. The hues are angles in
// radians (the make-up's hue slider, 0 to 6.8). The dress-up of the girl reuses hair, earrings and
// necklace as her own numbers, so a reader range-checks them.
extern int SetEyeball;    // eye lenses 1..10
extern int SetEyeBrow;    // 1..8
extern int SetEyeLashes;  // 1..10, with the closed eye's lashes
extern int SetEyeshadow;  // 1..10, with the closed eye's shadow
extern int SetLiptics;    // 1..10
extern int SetBlush;      // 1..10
extern float SetHairColor;
extern float SetEaringColor;
extern float SetnecklashColor;
extern int SetHair;      // 1..10
extern int SetEaring;    // 1..10
extern int SetNeckless;  // 1..10
extern int SetTop;
extern int SetFrock;
extern int SetPurse;
extern int SetShoes;
extern int SetBracelate;
extern int BOYSetTop;
extern int BOYSetFrock;
extern int BOYSetHair;
extern int BOYSetEaring;
extern int BOYSetNeckless;
extern int SetNoseRing;
extern int SetTikka;

// Values the host pushes in (see NativeCallbacks.h).
extern std::string MoreAppPath;
extern bool isMoreAppShowFromService;
extern bool isshowFullAdAtLevelScreenFromService;
extern std::vector<std::string> MoreAppBTNImgPath;
extern std::vector<std::string> MoreAppBTNImgUrl;
extern std::vector<std::string> MoreAppImgPath;
extern std::vector<std::string> MoreAppImgUrl;
extern std::vector<int> MoreAppExtras;
extern int MoreInterstitialDisplayRate;
extern int MoreInterstitialRefreshRate;
extern int MoreBTNRefreshRate;
extern bool FullAdClosed;
extern float ScalePixels;  // the banner height the host reported, plus one
extern bool IsScaleWithAnimation;

// Look resets. Each sets its list to 0.
// Entering the home menu: the whole look except SetFrock, SetNoseRing and SetTikka.
void resetHomeMenuLook();
// The make-up face, hair and jewellery: starting level 9 and replaying level 10.
void resetMakeupLook();
// The spa scene: the dress-up items of both, with the girl's hair and jewellery.
void resetSpaLook();
// Replaying level 11: the girl's items except SetFrock.
void resetGirlDressupLook();
// Replaying level 12.
void resetBoyDressupLook();
// The replay's reset of levels 10 to 12; other levels keep their look.
void resetReplayLook(int level);

// Every global back to its value at load (test fixtures start each case from a fresh process).
void restoreLoadValues();

}  // namespace game
