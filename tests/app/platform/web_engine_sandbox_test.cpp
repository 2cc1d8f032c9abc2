/*
 * Checks when the web engine may start: a table pairs start conditions with the expected answer,
 * and one test passes each row to webEngineCanStart().
 */
#include "app/platform/web_engine_sandbox.h"

#include <gtest/gtest.h>

using tavrimo::WebEngineStartConditions;

namespace {

struct Case {
    const char *name;
    WebEngineStartConditions conditions;
    bool canStart;
};

// As root the engine would end the process unless the user turned its sandbox off.
const Case kCases[] = {
    {"an ordinary user", {.runsAsRoot = false}, true},
    {"root", {.runsAsRoot = true}, false},
    {"root with the sandbox variable", {.runsAsRoot = true, .sandboxVariableSet = true}, true},
    {"root with the no-sandbox flag among others",
     {.runsAsRoot = true, .chromiumFlags = "--disable-gpu  --no-sandbox --lang=ru"},
     true},
    {"root with another flag alone", {.runsAsRoot = true, .chromiumFlags = "--disable-gpu"}, false},
    {"root with a flag that only starts alike", {.runsAsRoot = true, .chromiumFlags = "--no-sandboxing"}, false},
};

// Flags count as whole words: "--no-sandbox" is found among other flags and after a double space,
// while "--no-sandboxing" does not count.
TEST(WebEngineSandbox, StartsUnlessRootKeepsTheSandboxOn)
{
    for (const Case &c : kCases)
        EXPECT_EQ(tavrimo::webEngineCanStart(c.conditions), c.canStart) << c.name;
}

} // namespace
