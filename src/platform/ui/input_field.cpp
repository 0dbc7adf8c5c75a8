/*
 * Keeps an edited string and mirrors it into a text graphic and a placeholder. Selection and focus
 * drive each other: OnSelect activates the field and activation selects its object, with the
 * focused flag stopping the recursion. While focused, Update feeds the frame's typed bytes through
 * Append and RemoveLastCharacter, then shows the text, notifies, and last ends the edit. Append is
 * the one way in for new text, so SetText is filtered like typing.
 */
#include "platform/ui/input_field.h"

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event_system.h"

namespace vt {
namespace {
// Length of the UTF-8 sequence that starts with this byte (1 for a stray continuation byte).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Counts the bytes that are not continuation bytes (10xxxxxx), so a two-byte letter such as C3 A9
// counts once.
size_t CountCharacters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

bool InputField::Append(std::string_view typed) {
    bool changed = false;
    size_t count = CountCharacters(mText);
    for (size_t i = 0; i < typed.size();) {
        unsigned char lead = static_cast<unsigned char>(typed[i]);
        // The cap keeps a sequence cut off at the end of the input inside the view.
        size_t len = std::min(SequenceLength(lead), typed.size() - i);
        std::string_view ch = typed.substr(i, len);
        i += len;
        if (len == 1 && (lead < 0x20 || lead == 0x7F)) continue;  // control characters are keys, not text
        if (contentType == InputContentType::IntegerNumber) {
            bool digit = lead >= '0' && lead <= '9';
            // A minus passes only as the first character: "-5" is kept whole, "5-" becomes "5".
            bool sign = lead == '-' && mText.empty();
            if (len != 1 || !(digit || sign)) continue;
        } else if (contentType == InputContentType::Alphanumeric) {
            bool ok =
                (lead >= '0' && lead <= '9') || (lead >= 'a' && lead <= 'z') || (lead >= 'A' && lead <= 'Z');
            if (len != 1 || !ok) continue;
        }
        // Tested after the filters, so rejected characters use up none of the limit. With limit 3
        // and "ab" held, "cde" adds only "c".
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        mText.append(ch);
        ++count;
        changed = true;
    }
    return changed;
}

bool InputField::RemoveLastCharacter() {
    if (mText.empty()) return false;
    // Steps back over continuation bytes to the lead byte: for 61 C3 A9, end goes from 3 to 2 and
    // the erase starts at 1, leaving 61.
    size_t end = mText.size();
    while (end > 0 && (static_cast<unsigned char>(mText[end - 1]) & 0xC0) == 0x80) --end;
    mText.erase(end > 0 ? end - 1 : 0);
    return true;
}

void InputField::SetText(const std::string& text) {
    std::string before = mText;
    SetTextWithoutNotify(text);
    // Compares the filtered result, so a text that filters down to the old one tells nobody.
    if (mText != before) onValueChanged.Invoke(mText);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    mText.clear();
    Append(text);
    ShowText();
}

void InputField::ShowText() {
    if (Text* t = textComponent.get()) t->text = mText;
    if (Graphic* p = placeholder.get()) p->SetEnabled(mText.empty());
}

void InputField::ActivateInputField() {
    if (mEdit->focused || !isActiveAndEnabled() || !IsInteractable()) return;
    // Set before the object is selected, so a call coming back through OnSelect stops at the guard
    // above.
    mEdit->focused = true;
    UIEventSystem* es = UIEventSystem::Current();
    if (!es) return;
    es->AddTextInputOwner();
    if (es->selectedGameObject() != gameObject()) es->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
    if (!mEdit->focused) return;
    // Cleared first, so a deselection during the calls below returns at the guard and onEndEdit
    // fires once per edit.
    mEdit->focused = false;
    UIEventSystem* es = UIEventSystem::Current();
    if (es) es->RemoveTextInputOwner();
    onEndEdit.Invoke(mText);
    // Checked after onEndEdit, since a listener may already have selected another object.
    if (es && es->selectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::Update() {
    if (!mEdit->focused) return;
    bool changed = false;
    bool end = false;
    // Back ends may pass backspace and return inside the typed text as well as as keys.
    const std::string& typed = Input::inputString();
    size_t from = 0;
    // Runs one step past the end to flush the last piece. "ab\bc" appends "ab", removes "b", then
    // appends "c", giving "ac".
    for (size_t i = 0; i <= typed.size(); ++i) {
        char c = i < typed.size() ? typed[i] : '\0';
        if (i < typed.size() && c != '\b' && c != '\r' && c != '\n') continue;
        changed |= Append(std::string_view(typed).substr(from, i - from));
        if (c == '\b') changed |= RemoveLastCharacter();
        if (c == '\r' || c == '\n') end = true;
        from = i + 1;
    }
    if (Input::GetKeyDown(KeyCode::Backspace)) changed |= RemoveLastCharacter();
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) end = true;
    if (changed) {
        ShowText();
        onValueChanged.Invoke(mText);
    }
    if (end) DeactivateInputField();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    if (mEdit->focused) {
        // An object about to be destroyed gives back its text input ownership but does not fire
        // onEndEdit or touch the selection.
        if (gameObject()->IsDestroyQueued()) {
            mEdit->focused = false;
            if (UIEventSystem* es = UIEventSystem::Current()) es->RemoveTextInputOwner();
        } else {
            DeactivateInputField();
        }
    }
    Selectable::OnDisable();
}

}  // namespace vt
