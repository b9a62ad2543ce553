/*
 * Builds a small screen out of platform UI objects and installs it in a program, so that the front
 * end can be tested against known buttons and texts. Installing registers the builder as scene 0,
 * loads that scene and adds a state hook. The builder creates the objects, wires the buttons and
 * hands the ones it needs to a DemoHome component. That component holds the play counter, which
 * the state hook reads.
 */
#include "scenarios/FrontEndTestScene.h"

#include "app/Program.h"
#include "platform/core/Input.h"
#include "platform/core/Objects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tallyfold {

using namespace platform;

namespace {

struct DemoHome : Behaviour {
    Ref<Text> playsLabel;
    Ref<Button> play;
    Ref<GameObject> optionsPanel;
    int plays = 0;

    void Awake() override {
        // BuildDemoScene sets play only after AddComponent has returned, so this wiring relies on
        // Awake running later than that; with play still null no listener is added.
        if (play) play->onClick.AddListener(this, &DemoHome::OnPlay);
    }
    void Update() override {
        // Escape is looked at only while the panel is shown, so on the bare home screen the key
        // does nothing here.
        if (optionsPanel && optionsPanel->activeSelf() && Input::GetKeyDown(KeyCode::Escape))
            optionsPanel->SetActive(false);
    }
    void OnPlay() {
        ++plays;
        // The counter goes up even without a label; the label only mirrors it.
        if (playsLabel) playsLabel->SetText("plays: " + std::to_string(plays));
    }
};

Text* Label(Transform& parent, const std::string& name, const std::string& text, int size) {
    Text* t = CreateUIObject<Text>(name, &parent);
    t->SetText(text);
    t->SetFontSize(size);
    t->SetAlignment(TextAnchor::MiddleCenter);
    return t;
}

Image* Panel(Transform& parent, const std::string& name, Color colour) {
    Image* img = CreateUIObject<Image>(name, &parent);
    img->rectTransform()->Stretch();
    img->SetColor(colour);
    return img;
}

// The button sits on the same object as its image, so moving the button's object moves the picture
// too. The caption is a child stretched over it.
Button* MakeButton(Transform& parent, const std::string& name, const std::string& caption) {
    Image* img = CreateUIObject<Image>(name, &parent);
    img->rectTransform()->SetSizeDelta({600, 150});
    Button* b = img->gameObject().AddComponent<Button>();
    Text* t = Label(img->transform(), "Caption", caption, 60);
    t->rectTransform()->Stretch();
    return b;
}

void BuildDemoScene() {
    Canvas* canvas = CreateUIObject<Canvas>("Canvas");

    // The home background lets taps through to the world behind; the overlay blocks.
    Image* home = Panel(canvas->transform(), "Home", Color(0.1f, 0.1f, 0.15f));
    home->SetRaycastTarget(false);
    Text* title = Label(home->transform(), "Title", "front-end test", 90);
    title->rectTransform()->SetSizeDelta({1000, 160});
    title->rectTransform()->SetAnchoredPosition({0, 600});
    Text* plays = Label(home->transform(), "Plays", "plays: 0", 60);
    plays->rectTransform()->SetSizeDelta({1000, 100});
    plays->rectTransform()->SetAnchoredPosition({0, 420});

    RectTransform* menu = CreateUIObject("Menu", &home->transform());
    // The height fits the content exactly: three buttons of 150 and two gaps of 30 make 510.
    menu->SetSizeDelta({600, 510});
    menu->SetAnchoredPosition({0, -100});
    auto* layout = menu->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->spacing = 30;
    layout->childForceExpandHeight = false;
    Button* play = MakeButton(*menu, "Play", "Play");
    Button* shop = MakeButton(*menu, "Shop", "Shop");
    shop->SetInteractable(false);
    Button* options = MakeButton(*menu, "Options", "Options");

    Image* overlay = Panel(canvas->transform(), "OptionsPanel", Color(0, 0, 0, 0.6f));
    Image* window = CreateUIObject<Image>("Window", &overlay->transform());
    window->rectTransform()->SetSizeDelta({800, 600});
    Text* heading = Label(window->transform(), "Title", "Options", 70);
    heading->rectTransform()->SetSizeDelta({700, 120});
    heading->rectTransform()->SetAnchoredPosition({0, 180});
    Button* close = MakeButton(window->transform(), "Close", "Close");
    AsRect(close->gameObject())->SetAnchoredPosition({0, -150});
    // The panel is hidden once its children are built, so the scene starts on the home screen.
    overlay->gameObject().SetActive(false);

    // Authored wiring: the panel opens and closes through persistent listeners.
    options->onClick.AddPersistentListener(&overlay->gameObject(), &GameObject::SetActive, true);
    // The stored argument decides the effect: both buttons call SetActive on the same panel,
    // Options with true and Close with false.
    close->onClick.AddPersistentListener(&overlay->gameObject(), &GameObject::SetActive, false);

    auto* demo = home->gameObject().AddComponent<DemoHome>();
    demo->playsLabel = plays;
    demo->play = play;
    demo->optionsPanel = &overlay->gameObject();
}

}  // namespace

void InstallFrontEndTestScene(Program& program) {
    Engine& e = program.engine();
    // The scene has to be registered under its number before LoadScene can ask for it.
    e.RegisterScene(0, "Demo", BuildDemoScene);
    e.LoadScene(0);
    program.hooks().state.push_back([] {
        // The component is looked up anew on each call instead of being captured, so the hook
        // holds no pointer that a scene change could leave dangling. With no DemoHome present it
        // reports 0.
        DemoHome* demo = FindObjectOfType<DemoHome>();
        return StateLines{{"plays", demo ? std::to_string(demo->plays) : "0"}};
    });
}

}  // namespace tallyfold
