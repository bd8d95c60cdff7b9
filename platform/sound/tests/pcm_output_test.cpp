// The one playback opener: LAB_SOUND=off and a missing device give no device
// at once, the null device opens, and the device name follows
// LAB_SOUND_DEVICE.
#include "platform/sound/PcmOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets (or unsets) a variable for one scope.
class Env {
public:
    Env(const char* name, std::optional<std::string> value) : name_(name)
    {
        // Copied into a string before the variable changes, since setenv may invalidate the
        // pointer getenv returned. An empty old_ records that the variable was unset, so the
        // destructor unsets it again instead of leaving it blank.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~Env()
    {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Held as a pointer, not copied: the name must outlive the object, as the string literals used
    // here do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PcmOutput, OpensOnlyAnExistingDeviceAndNothingWhenSoundIsOff)
{
    struct Case {
        const char* label;
        std::optional<std::string> labSound;
        const char* device;
        bool opens;
    };
    // The last row names the same device as the first, which opens, so its refusal can come only
    // from LAB_SOUND.
    const Case cases[] = {
        {"null device", std::nullopt, "null", true},
        {"LAB_SOUND set, not off", std::string("on"), "null", true},
        {"no such device", std::nullopt, "no_such_device_here", false},
        {"no name", std::nullopt, nullptr, false},
        {"sound off", std::string("off"), "null", false},
    };
    for (const Case& c : cases) {
        Env sound("LAB_SOUND", c.labSound);
        // An unset optional compares unequal to a string, so nullopt and "on" both expect false.
        EXPECT_EQ(lab::soundSwitchedOff(), c.labSound == std::string("off")) << c.label;
        const lab::PcmDevice pcm = lab::openPlayback(c.device, 2, 22050, 100000);
        EXPECT_EQ(pcm != nullptr, c.opens) << c.label;
    }
}

TEST(PcmOutput, TheDeviceNameComesFromTheEnvironment)
{
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "default"}, {std::string(), "default"}, {std::string("null"), "null"}, {std::string("hw:1"), "hw:1"}};
    // Only the name is compared and nothing is opened, so "hw:1" needs no such card.
    for (const auto& [value, expected] : cases) {
        Env device("LAB_SOUND_DEVICE", value);
        EXPECT_EQ(std::string(lab::soundDevice()), expected) << value.value_or("(unset)");
    }
}

}  // namespace
