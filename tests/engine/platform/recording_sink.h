#pragma once

#include <utility>
#include <vector>

#include "engine/platform/window_procedure.h"

// An EventSink that records what it receives; its activation facts are set
// by the test.
class RecordingSink : public EventSink
{
public:
    void OnInput(int type, int parameter) override { inputs.emplace_back(type, parameter); }
    void OnQuit() override { ++quits; }
    void OnActivate(bool active) override
    {
        activations.push_back(active);
        facts.appActive = active;
    }
    ActivationFacts GetActivationFacts() const override { return facts; }

    std::vector<std::pair<int, int>> inputs;
    std::vector<bool> activations;
    int quits = 0;
    ActivationFacts facts;
};
