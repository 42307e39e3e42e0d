/*
 * Reads the drawn frame back and encodes it as a PNG, returning each failure as text; the pixel
 * check comes first, so a run without pixels creates no folder.
 */
#include "host/Screenshot.h"

#include <filesystem>
#include <system_error>

#include "engine/render/Renderer.h"

namespace host {

std::string saveScreenshot(stage::Renderer& renderer, const std::string& path) {
    std::optional<stage::Image> frame = renderer.readFramebuffer();
    if (!frame) return "this run has no pixels to save (OpenGL did not start)";
    std::error_code error;
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare name such as shot.png has no parent path and needs no folder.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) return "cannot create the folder \"" + folder.string() + "\": " + error.message();
    // The screen is opaque: its alpha channel carries nothing worth keeping.
    if (!frame->savePng(path, false)) return "cannot write \"" + path + "\"";
    return {};
}

}  // namespace host
