// A UI element with a background image and a caption: switches their pointer input with its state and
// their drawing with its visibility, and knows the screens that enclose it.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "ui/ui_base.h"

namespace vt {
class Image;
class Text;
}  // namespace vt

namespace vantrel {

class UIScreen;

class UIItem : public vt::Behaviour<UIItem, UIBase> {
public:
    // When not set, the image on this object is taken on the first frame.
    vt::Ref<vt::Image> _Background;
    vt::Ref<vt::Text> _Text;  // may be empty
    // The screens on this object and its parents, nearest first, gathered on the first frame.
    std::vector<vt::Ref<UIScreen>> mParentUI;

    UIItem() { ListenToOwnEvents(); }
    UIItem(const UIItem& o)
        : vt::Behaviour<UIItem, UIBase>(o), _Background(o._Background), _Text(o._Text), mData(o.mData) {
        ListenToOwnEvents();
    }

    // The caption, or none when there is no label; setting it without a label does nothing.
    std::optional<std::string> pText() const;
    void pText(const std::string& value);

    // A payload the owning screen attaches (a level record, a power-up button record, ...).
    const std::any& pData() const { return mData; }
    std::any& pData() { return mData; }
    void pData(std::any value) { mData = std::move(value); }

    void Start() override;

    // Calls the look of the new state.
    virtual void OnItemStateChange();
    virtual void SetInteractive();
    virtual void SetNonIteractive();
    virtual void SetDisabled();
    // Shows or hides the background and caption, and passes the visibility to every active item on this
    // object and below it.
    virtual void OnItemVisibilityChange();

private:
    // The handlers go in at creation, before any first frame, and are called through their virtual slots.
    void ListenToOwnEvents();
    std::any mData;
};

}  // namespace vantrel
