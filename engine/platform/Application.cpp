/*
 * Vets web addresses and hands the accepted ones to a browser, and keeps a pointer to the current
 * application object. In openURL an address passes the check, then goes to the observer, then to
 * the replacement opener if one is set, else to an xdg-open child process. Both hooks are
 * process-wide and share one mutex, which is released before either of them runs.
 */
#include "engine/platform/Application.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/Printable.h"

extern char** environ;

namespace stage {

namespace {

constexpr size_t kMaxUrlLength = 2048;

struct UrlHooks {
    std::mutex mutex;
    Application::UrlObserver observer;
    Application::UrlHandler opener;
};

UrlHooks& hooks() {
    static UrlHooks h;
    return h;
}

Application* current = nullptr;

bool startsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= text.size()) return false;
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// The child is reaped on a thread of its own so no zombie stays behind.
bool spawnBrowser(const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads end of file on standard input instead of sharing ours.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int result = posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // Zero means the child was started, not that a page was opened.
    if (result != 0) {
        Log::warning("application", "cannot start xdg-open for %s", url.c_str());
        return false;
    }
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace

Application::Application() { current = this; }

Application::~Application() {
    // An older object may be destroyed first without unseating a newer one.
    if (current == this) current = nullptr;
}

Application* Application::instance() { return current; }

bool Application::isOpenableUrl(const std::string& url) {
    if (url.size() > kMaxUrlLength) return false;
    size_t schemeLength = startsWithNoCase(url, "https://") ? 8 : startsWithNoCase(url, "http://") ? 7 : 0;
    if (schemeLength == 0 || url.size() == schemeLength) return false;
    for (char c : url) {
        auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 text is accepted.
        if (byte <= 0x20 || byte == 0x7f) return false;
    }
    return true;
}

bool Application::openURL(const std::string& url) {
    if (!isOpenableUrl(url)) {
        Log::warning("application", "refused to open \"%s\"", printable(url, 200).c_str());
        return false;
    }
    UrlObserver observer;
    UrlHandler opener;
    {
        // The hooks are copied here and called after unlocking, so a hook may set hooks itself
        // without deadlocking on this non-recursive mutex.
        std::lock_guard lock(hooks().mutex);
        observer = hooks().observer;
        opener = hooks().opener;
    }
    if (observer) observer(url);
    return opener ? opener(url) : spawnBrowser(url);
}

void Application::setUrlObserver(UrlObserver observer) {
    std::lock_guard lock(hooks().mutex);
    hooks().observer = std::move(observer);
}

void Application::setUrlOpener(UrlHandler opener) {
    std::lock_guard lock(hooks().mutex);
    hooks().opener = std::move(opener);
}

}  // namespace stage
