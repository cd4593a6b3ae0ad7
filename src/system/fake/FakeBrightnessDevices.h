#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "system/BrightnessDevices.h"

namespace sys {

// A display driver that answers each brightness query from a script: one
// answer (levels, or none for a refusal) per query, in order; once the script
// is used up every query is refused. Records the policy of each query and
// whether the device was closed.
class FakeBrightnessDevices : public BrightnessDevices {
public:
    struct Driver {
        std::vector<std::optional<DisplayBrightness>> Answers;
        std::vector<std::uint8_t> Policies; // of the queries asked
        int Opened = 0;
        int Closed = 0;
    };

    OpenedBrightnessDevice OpenBrightnessDevice() override {
        OpenedBrightnessDevice opened;
        opened.State = State;
        if (State == BrightnessDeviceState::Open) {
            ++Display.Opened;
            opened.Device = std::make_unique<Device>(Display);
        }
        return opened;
    }

    // Answers every query, with the levels of a driver that keeps both.
    void AnswerAlways(std::uint8_t ac, std::uint8_t dc, int times = 16) {
        for (int i = 0; i < times; ++i) {
            Display.Answers.push_back(DisplayBrightness{0, ac, dc});
        }
    }

    BrightnessDeviceState State = BrightnessDeviceState::Open;
    Driver Display;

private:
    class Device : public BrightnessDevice {
    public:
        explicit Device(Driver& driver) : driver_(driver) {}
        ~Device() override { ++driver_.Closed; }
        std::optional<DisplayBrightness> QueryDisplayBrightness(std::uint8_t policy) override {
            const std::size_t index = driver_.Policies.size();
            driver_.Policies.push_back(policy);
            if (index >= driver_.Answers.size() || !driver_.Answers[index]) {
                return std::nullopt;
            }
            DisplayBrightness answer = *driver_.Answers[index];
            answer.Policy = policy;
            return answer;
        }

    private:
        Driver& driver_;
    };
};

} // namespace sys
