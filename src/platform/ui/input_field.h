// A one-line text entry: pressing it focuses it; while focused it takes the typed text
// (vt::Input::inputString()) and Backspace; Return, Escape or a press elsewhere ends the edit.
//
// The text is shown by textComponent, the placeholder graphic only while the text is empty.
#pragma once

#include <string>

#include "platform/event.h"
#include "platform/ui/not_copied.h"
#include "platform/ui/selectable.h"

namespace vt {

class Text;

enum class InputContentType { Standard, IntegerNumber, Alphanumeric };

class InputField : public Behaviour<InputField, Selectable> {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // in characters (code points); 0: no limit
    InputContentType contentType = InputContentType::Standard;
    // Told the text after every change while editing, and by SetText.
    Event<const std::string&> onValueChanged;
    // Told the text when an edit ends.
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return mText; }
    // Sets the text (cut to the limit and the content type) and tells onValueChanged if it changed.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    bool isFocused() const { return mEdit->focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Edit {
        bool focused = false;
    };
    // Appends typed text that passes the content type and the limit; true if anything was taken.
    bool Append(std::string_view typed);
    bool RemoveLastCharacter();
    void ShowText();
    std::string mText;
    NotCopied<Edit> mEdit;
};

}  // namespace vt
