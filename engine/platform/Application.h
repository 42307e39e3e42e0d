// The base of the game's application object: launch and background notices from the host, and the one
// way out to the web browser.
#pragma once

#include <functional>
#include <string>

namespace stage {

class Application {
public:
    using UrlHandler = std::function<bool(const std::string& url)>;
    using UrlObserver = std::function<void(const std::string& url)>;

    // The newest living application object becomes the current one.
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* instance();

    // Set up and run the first scene; false ends the program.
    virtual bool applicationDidFinishLaunching() { return true; }
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Opens an http: or https: address in the desktop's browser (xdg-open, never a shell). Any other
    // scheme, a control character, a space or an address over 2048 bytes is refused and logged.
    // True when the address was accepted and handed on.
    static bool openURL(const std::string& url);
    static bool isOpenableUrl(const std::string& url);
    // Sees every accepted address before it is opened (the program's trace).
    static void setUrlObserver(UrlObserver observer);
    // Replaces the browser launch (tests and headless runs record instead); nullptr restores it.
    static void setUrlOpener(UrlHandler opener);
};

}  // namespace stage
