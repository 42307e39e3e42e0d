/*
 * Types by chaining short sequences: each shows one prefix, raises the count, waits, then calls
 * typeLine again until the count passes the line's length.
 */
#include "game/kit/Typewriter.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/base/Ref.h"
#include "engine/scene/Label.h"

namespace game {

void typeLine(stage::Node* runner, stage::Label* label, const std::string& line, int& count, float tailDelay) {
    if (!runner || !label) return;
    // For "Hi", counts 0, 1 and 2 show "", "H" and "Hi"; count 3 ends the run. A negative count is
    // treated as 0.
    std::size_t shown = std::min(static_cast<std::size_t>(std::max(count, 0)), line.size());
    std::string prefix = line.substr(0, shown);
    stage::RefPtr<stage::Label> kept(label);
    int* counter = &count;
    auto showNext = stage::CallFunc::create([kept, prefix, counter] {
        kept->setString(prefix);
        ++*counter;
    });
    auto continueOrEnd = stage::CallFunc::create([runner, kept, line, counter, tailDelay] {
        // The length is cast to a signed type because an unsigned comparison would turn a negative
        // count into a huge number.
        if (static_cast<long long>(line.size()) >= *counter) {
            typeLine(runner, kept.get(), line, *counter, tailDelay);
            return;
        }
        runner->runAction(stage::Sequence::create(stage::DelayTime::create(tailDelay),
                                                  stage::CallFunc::create([counter] { *counter = 0; })));
    });
    runner->runAction(stage::Sequence::create(showNext, stage::DelayTime::create(kTypewriterStep), continueOrEnd));
}

}  // namespace game
