/*
 * Turns a font entry into one output holding the bytes of an installed face, falling back to
 * DejaVuSans with a warning, so the pack name need not match the face inside.
 */
#include "FontMaker.h"

#include <stdexcept>

#include "Files.h"
#include "FontLocator.h"

namespace assetgen {

std::vector<Output> makeFont(const Entry& entry, const FontSpec& spec, MakeContext& context) {
    auto face = findInstalledFace(spec.face);
    if (!face) {
        face = findInstalledFace("DejaVuSans");
        if (face && context.warn) context.warn("font face \"" + spec.face + "\" is not installed; \"" + entry.name + "\" gets DejaVuSans");
    }
    if (!face) throw std::runtime_error("font face \"" + spec.face + "\" is not installed, nor DejaVuSans");
    std::vector<std::uint8_t> bytes = readWholeFile(*face);
    // readWholeFile reports failure as an empty result, which would otherwise enter the pack as an
    // empty font.
    if (bytes.empty()) throw std::runtime_error("cannot read font face " + face->string());
    return {Output{entry.name, std::move(bytes)}};
}

}  // namespace assetgen
