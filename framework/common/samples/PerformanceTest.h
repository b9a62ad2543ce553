#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

struct CardPackUI {
    bool isSpecial = false;
    bool isBought = false;
    bool interactable = false;
};

// Times a list filter run in sequence and in parallel (development tool).
class PerformanceTest : public platform::Behaviour {
public:
    int count = 100000;
    bool isSort = false;

    void Update() override;
    static std::vector<CardPackUI> GenerateSampleList(int count);
    // Writes "FindAll LINQ: {0} ms" and "FindAll PLINQ: {0} ms"; returns both filters' results.
    struct Result {
        std::vector<CardPackUI> sequential, parallel;
    };
    static Result MeasurePerformance(const std::vector<CardPackUI>& list, int runs = 1000);
};

// An empty component with no behaviour.
class ExcelReader : public platform::Behaviour {};
