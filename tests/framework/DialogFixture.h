#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace dialogtest {

// A dialog that notes its Show and Hide calls, with its active state at that moment.
class RecordingDialog : public Brask::Dialog {
public:
    std::string label;
    std::vector<std::string>* journal = nullptr;

    void Show(Action onShow) override {
        Note("show ");
        Dialog::Show(std::move(onShow));
    }
    void Hide(Action onHide) override {
        Note("hide ");
        Dialog::Hide(std::move(onHide));
    }

private:
    void Note(const std::string& what) {
        if (journal) journal->push_back(what + label);
    }
};

class HomeScreen : public RecordingDialog {};
class StoreScreen : public RecordingDialog {};
class Popup : public RecordingDialog {};
class GemPopup : public Popup {};
class NeverRegistered : public Brask::Dialog {};

// A behaviour that runs a callback in its next per-frame hook, as a tap handler would.
class FrameCall : public platform::Behaviour {
public:
    std::function<void()> fn;
    void Update() override {
        if (auto f = std::exchange(fn, nullptr)) f();
    }
};

// A canvas with the dialog root and the registry on it.
class DialogFixture : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the engine
    platform::Engine engine;
    platform::Canvas* canvas = platform::CreateUIObject<platform::Canvas>("Canvas", nullptr);
    platform::RectTransform* root = platform::CreateUIObject("Dialogs", &canvas->transform());
    Brask::DialogManager* manager = MakeManager();
    FrameCall* caller = platform::GameObject::Create("Caller")->AddComponent<FrameCall>();

    template <class T>
    T* AddDialog(const std::string& label, bool active, bool registered = true) {
        platform::RectTransform* rt = platform::CreateUIObject(label, root);
        auto* d = rt->gameObject().AddComponent<T>();
        d->label = label;
        d->journal = &journal;
        rt->gameObject().SetActive(active);
        if (registered) manager->Dialogs.emplace_back(d);
        return d;
    }

    // Runs fn inside the next frame's per-frame hooks and finishes that frame.
    void InFrame(std::function<void()> fn) {
        caller->fn = std::move(fn);
        engine.Step();
    }

private:
    Brask::DialogManager* MakeManager() {
        canvas->UpdateRootRect();
        auto* m = canvas->gameObject().AddComponent<Brask::DialogManager>();
        m->canvas = &canvas->transform();
        m->parrentAllDialog = root;
        return m;
    }
};

}  // namespace dialogtest
