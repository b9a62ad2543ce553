/*
 * Builds the shop's object tree in code: the dialog, its close button, a column for the groups,
 * and the templates the rows are made from. The templates nest: a group refers to a pack template,
 * and a pack to a reward template. Each is kept inactive and outside the layout that will hold its
 * rows, so it neither shows nor takes up space. The builder ends by linking the parts to the
 * fields that ShopDialog reads when it lists.
 */
#include "SDKTemplate/ShopDialog.h"
#include "platform/core/Resources.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "services/ServiceStartup.h"
#include "ui/UiPrefabs.h"

using namespace platform;
using namespace UiPrefabs;

namespace {

constexpr float kWidth = 1000;
constexpr Vector2 kPackSize{kWidth, 100};
constexpr float kHeader = 60;

// A column that sizes itself to its rows, from the top.
RectTransform* Column(Transform& parent, const std::string& name, Vector2 position, float spacing) {
    // The height starts at 0 and is set by the fitter; with the pivot at the top edge, the column
    // grows downwards as rows are added.
    RectTransform* column = Node(parent, name, position, {kWidth, 0});
    column->SetPivot({0.5f, 1});
    auto* layout = column->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->spacing = spacing;
    layout->childAlignment = TextAnchor::UpperCenter;
    // Without forced expansion the rows are not stretched to share out spare space.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* fit = column->gameObject().AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    return column;
}

// One reward icon with its "x<value>".
IAPItemRewardUI* RewardTemplate(Transform& parent) {
    RectTransform* root = Node(parent, "Reward", {0, 0}, {150, 90});
    root->gameObject().SetActive(false);
    auto* reward = root->gameObject().AddComponent<IAPItemRewardUI>();
    // The 70 wide icon centred at -35 ends at 0, where the 80 wide value centred at 40 begins.
    reward->iconItem = Picture(*root, "Icon", {-35, 0}, {70, 70}, "");
    reward->txtValue = Label(*root, "Value", "", 32, {40, 0}, {80, 60});
    return reward;
}

// A pack row: its name, its reward icons and the price on its buy button.
IAPItemUI* PackTemplate(Transform& parent) {
    Image* root = Panel(parent, "Pack", {0, 0}, kPackSize, {0.2f, 0.22f, 0.3f, 1});
    root->gameObject().SetActive(false);
    auto* pack = root->gameObject().AddComponent<IAPItemUI>();
    // Read as centres and widths, the name covers -490 to -170, the rewards -170 to 250 and the
    // button 260 to 480, all within the row's -500 to 500. Widening one part means moving its
    // neighbours.
    pack->txtName = Label(root->transform(), "Name", "", 36, {-330, 0}, {320, 90});
    RectTransform* rewards = Node(root->transform(), "Rewards", {40, 0}, {420, 90});
    auto* row = rewards->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->childAlignment = TextAnchor::MiddleLeft;
    auto* display = rewards->gameObject().AddComponent<IAPItemRewardDisplay>();
    display->attachMent = &rewards->gameObject();
    // The template hangs on the pack itself, not on the "Rewards" node, so the horizontal layout
    // does not place it among the icons.
    display->prefabItem = RewardTemplate(root->transform());
    pack->items = display;
    // The button's own caption stays empty, because the price label below covers the same 220 by
    // 84 area.
    pack->btnPrice = MakeButton(root->transform(), "Buy", "", {370, 0}, {220, 84});
    pack->txtPrice = Label(pack->btnPrice->transform(), "Price", "", 40, {0, 0}, {220, 84});
    pack->iconPrice = Picture(pack->btnPrice->transform(), "Icon", {-85, 0}, {44, 44}, "");
    // The price icon starts hidden, so a price shows as text alone until the icon is activated.
    pack->iconPrice->gameObject().SetActive(false);
    return pack;
}

// A group row: its header and its panel of packs.
IAPGroupItem* GroupTemplate(Transform& parent) {
    RectTransform* root = Node(parent, "Group", {0, 0}, {kWidth, kHeader});
    // As in Column, the top pivot makes the group grow downwards from its header.
    root->SetPivot({0.5f, 1});
    root->gameObject().SetActive(false);
    auto* layout = root->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->spacing = 10;
    layout->childAlignment = TextAnchor::UpperCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* fit = root->gameObject().AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* group = root->gameObject().AddComponent<IAPGroupItem>();
    Label(*root, "Header", "", 44, {0, 0}, {kWidth, kHeader});
    RectTransform* packs = Column(*root, "Packs", {0, 0}, 10);
    auto* panel = packs->gameObject().AddComponent<IAPGroupPanel>();
    panel->attachMent = &packs->gameObject();
    // The template waits outside the laid-out rows.
    RectTransform* templates = Node(parent, "PackTemplates", {0, 0}, {0, 0});
    // A sibling of the group rather than a child, so the group's layout holds just the header and
    // the packs column.
    templates->gameObject().SetActive(false);
    panel->prefabItem = PackTemplate(*templates);
    group->groupContent = panel;
    return group;
}

}  // namespace

ShopDialog* BuildShopDialog(Transform& dialogRoot) {
    ShopDialog* shop = UiPrefabs::Screen<ShopDialog>(dialogRoot, "Shop");
    Transform& root = shop->transform();
    shop->closeBtn = MakeButton(root, "Close", "Close", {400, 760}, {200, 110});
    // ShopDialog::List tests both this reference and its value, so a layout that fails to load
    // leaves the list unfilled.
    shop->dataConfig = Resources::Load<IAPPackConfigVariable>(ServiceStartup::kShopLayoutPath);
    // The close button, centred at 760 and 110 high, reaches down to 705, so the groups start 45
    // below it.
    RectTransform* groups = Column(root, "Groups", {0, 660}, 20);
    auto* manager = groups->gameObject().AddComponent<IAPGroupManager>();
    // The rows go into the object that carries the manager, which is why List can rebuild the
    // layout through the manager's own object.
    manager->attachMent = &groups->gameObject();
    // Beside the groups column, not in it, so the templates are not laid out as rows.
    RectTransform* templates = Node(root, "GroupTemplates", {0, 0}, {0, 0});
    templates->gameObject().SetActive(false);
    manager->prefabItem = GroupTemplate(*templates);
    shop->groupManager = manager;
    return shop;
}
