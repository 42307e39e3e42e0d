// The host app's calls into the game. Each entry point may run on any thread: it copies its
// arguments there and posts the effect to the frame thread, where the game state lives, so the game
// sees the host's values in the order they were sent.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game::native {

// The cross-promotion button's picture file.
void getMorePath(std::string path);
void isMoreAppShowFromService(bool show);
void isshowFullAdAtLevelScreenFromService(bool show);
void FullAdClosedCallback(bool closed);
// Pause and resume the director; the host's own pause, apart from the app going to the background.
void PauseView();
void ResumeView();
// The more-games screen's pictures and their links, index by index; each call replaces the lists.
void getMoreAppImgPath(std::vector<std::string> paths, std::vector<std::string> urls);
// The same for the hidden more-apps picture.
void getMoreAppBtnImgPath(std::vector<std::string> paths, std::vector<std::string> urls);
// Rates, in order: interstitial display, interstitial refresh, more-apps picture refresh.
void getMoreAppExtras(std::vector<int> values);
// The banner's height in pixels, as the leading number of the text; squashes the running scene.
void ScaleMyView(std::string_view pixels);
void videoFailCallback();
void InternetFalseCallback();
void InternetTrueCallback();
void SignInSuccessfully();
void SignOutSuccessfully();

// The number at the start of the text, as atoi reads it (blanks, a sign, digits); 0 when there is
// none or when it does not fit an int.
int leadingInteger(std::string_view text);

// Whether a picture path the host pushed can be shown now: an existing regular file of at most
// kMaxPictureBytes. The host may push a path before the file is downloaded, so ask each time.
inline constexpr unsigned long long kMaxPictureBytes = 16ull * 1024 * 1024;
bool isUsableHostPicture(const std::string& path);

// What is kept of the host's lists: links only as http: or https: addresses, paths only when they
// could name a file; anything else becomes an empty entry, so pictures and links keep their pairing.
std::vector<std::string> keptLinks(std::vector<std::string> urls);
std::string keptPath(std::string path);
std::vector<std::string> keptPaths(std::vector<std::string> paths);

}  // namespace game::native
