// Building user-interface trees in code: a canvas ready for the pointer, plain rect objects, and the usual
// make-up of each control (a button with its label, a slider with its track, fill and handle, ...).
//
// Every control comes back with its parts wired (target graphic, fill and handle rects, check mark, text);
// sizes are in canvas units and each object is anchored at its parent's centre unless said otherwise.
#pragma once

#include <string>

#include "platform/math.h"

namespace vt {

class Button;
class Canvas;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Scene;
class Slider;
class Text;
class Toggle;
class Transform;

// A root canvas with a raycaster.
Canvas* CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0);
// A child with a rect transform of this size at this anchored position.
RectTransform* CreateRect(Transform& parent, std::string name, Vector2 size = {100.0f, 100.0f},
                          Vector2 anchoredPosition = {});
// A child stretched over the whole parent.
RectTransform* CreateStretched(Transform& parent, std::string name);

Image* CreateImage(Transform& parent, std::string name, Vector2 size, Vector2 anchoredPosition = {},
                   Color color = Color::white());
Text* CreateText(Transform& parent, std::string name, std::string text, Vector2 size,
                 Vector2 anchoredPosition = {});
// An image with a button and a label child named "Text".
Button* CreateButton(Transform& parent, std::string name, std::string label, Vector2 size,
                     Vector2 anchoredPosition = {});
// Background image, "Fill Area"/"Fill" and "Handle Slide Area"/"Handle", left to right.
Slider* CreateSlider(Transform& parent, std::string name, Vector2 size, Vector2 anchoredPosition = {});
// A background image holding a "Checkmark" image.
Toggle* CreateToggle(Transform& parent, std::string name, Vector2 size, Vector2 anchoredPosition = {});
// A background image with "Text" and "Placeholder" labels.
InputField* CreateInputField(Transform& parent, std::string name, std::string placeholder, Vector2 size,
                             Vector2 anchoredPosition = {});

}  // namespace vt
