// The paper-plane game's chances: how long the teacher writes before she turns round, which student
// the arrow marks and which level-up line is said. They come from the game's seeded source; a test
// hands in chances of its own to script them.
#pragma once

namespace game::plane {

class PlaneChances {
public:
    virtual ~PlaneChances() = default;
    // Whole seconds, 1 to 14.
    virtual int teacherWait();
    // A student, 0 to 6: the last student and the teacher are never marked.
    virtual int markedStudent();
    // 0 to 7, an index into the level-up lines.
    virtual int levelUpLine();
};

// The chances in use.
PlaneChances& chances();
// Not owned; nullptr goes back to the seeded source.
void useChances(PlaneChances* own);

}  // namespace game::plane
