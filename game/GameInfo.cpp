// The game library's identity, until its screens land.
namespace game {
const char* gameTitle() { return "Lisa & John"; }
}  // namespace game
