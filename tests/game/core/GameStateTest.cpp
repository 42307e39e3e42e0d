/*
 * Checks which look globals each reset routine zeroes and which it leaves alone. The globals in
 * one table first get distinct non-zero numbers, the routine under test runs, and a second walk in
 * the same order compares each global with zero or with its own number. The expected sets are put
 * together from three shared name lists. The globals outlive a test, so the load values are
 * restored after each case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <variant>

#include "game/core/GameState.h"

namespace game {
namespace {

// The name links a global to the expected sets, and the variant lets int and float globals share
// one table.
struct LookGlobal {
    const char* name;
    std::variant<int*, float*> value;
};

// The row position gives the test number: SetEyeball gets 1, SetEyeBrow 2. A global without a row
// is not checked, even when a set names it. SetFrock, SetNoseRing and SetTikka are in none of the
// expected sets, so the routines must keep them.
const LookGlobal kLook[] = {
    {"SetEyeball", &SetEyeball},         {"SetEyeBrow", &SetEyeBrow},
    {"SetEyeLashes", &SetEyeLashes},     {"SetEyeshadow", &SetEyeshadow},
    {"SetLiptics", &SetLiptics},         {"SetBlush", &SetBlush},
    {"SetHairColor", &SetHairColor},     {"SetEaringColor", &SetEaringColor},
    {"SetnecklashColor", &SetnecklashColor}, {"SetHair", &SetHair},
    {"SetEaring", &SetEaring},           {"SetNeckless", &SetNeckless},
    {"SetTop", &SetTop},                 {"SetFrock", &SetFrock},
    {"SetPurse", &SetPurse},             {"SetShoes", &SetShoes},
    {"SetBracelate", &SetBracelate},     {"BOYSetTop", &BOYSetTop},
    {"BOYSetFrock", &BOYSetFrock},       {"BOYSetHair", &BOYSetHair},
    {"BOYSetEaring", &BOYSetEaring},     {"BOYSetNeckless", &BOYSetNeckless},
    {"SetNoseRing", &SetNoseRing},       {"SetTikka", &SetTikka},
};

const std::set<std::string> kMakeup = {
    "SetnecklashColor", "SetEaringColor", "SetHairColor", "SetNeckless", "SetEaring", "SetLiptics",
    "SetBlush", "SetEyeshadow", "SetEyeLashes", "SetEyeBrow", "SetEyeball", "SetHair"};
const std::set<std::string> kGirl = {"SetShoes", "SetEaring", "SetBracelate", "SetNeckless",
                                     "SetPurse", "SetHair", "SetTop"};
const std::set<std::string> kBoy = {"BOYSetFrock", "BOYSetTop", "BOYSetNeckless", "BOYSetEaring", "BOYSetHair"};

// A name that is in several lists, such as SetHair in kMakeup and kGirl, ends up in the union
// once.
std::set<std::string> join(std::initializer_list<std::set<std::string>> parts) {
    std::set<std::string> all;
    for (const auto& part : parts) all.insert(part.begin(), part.end());
    return all;
}

struct ResetCase {
    const char* name;
    std::function<void()> reset;
    std::set<std::string> cleared;
};

class LookResetTest : public ::testing::TestWithParam<ResetCase> {
protected:
    void TearDown() override { restoreLoadValues(); }
};

TEST_P(LookResetTest, ClearsExactlyItsList) {
    const ResetCase& c = GetParam();
    int next = 1;
    for (const auto& g : kLook) {
        // The cast gives the number the global's own type; numbers this small are exact as float,
        // so the later comparison can be exact.
        std::visit([&](auto* v) { *v = static_cast<std::remove_pointer_t<decltype(v)>>(next); }, g.value);
        ++next;
    }
    c.reset();
    next = 1;
    for (const auto& g : kLook) {
        double expected = c.cleared.count(g.name) ? 0.0 : next;
        double actual = std::visit([](auto* v) { return static_cast<double>(*v); }, g.value);
        EXPECT_EQ(actual, expected) << g.name;
        ++next;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Routines, LookResetTest,
    ::testing::Values(
        ResetCase{"HomeMenu", resetHomeMenuLook,
                  join({kMakeup, kBoy, {"SetShoes", "SetBracelate", "SetPurse", "SetTop"}})},
        ResetCase{"Makeup", resetMakeupLook, kMakeup},
        ResetCase{"Spa", resetSpaLook, join({kGirl, kBoy})},
        ResetCase{"GirlDressup", resetGirlDressupLook, kGirl},
        ResetCase{"BoyDressup", resetBoyDressupLook, kBoy},
        ResetCase{"Replay10", [] { resetReplayLook(10); }, kMakeup},
        ResetCase{"Replay11", [] { resetReplayLook(11); }, kGirl},
        ResetCase{"Replay12", [] { resetReplayLook(12); }, kBoy},
        ResetCase{"Replay9", [] { resetReplayLook(9); }, {}},
        ResetCase{"Replay13", [] { resetReplayLook(13); }, {}}),
    [](const testing::TestParamInfo<ResetCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace game
