// Test helpers: a component that records its lifecycle calls into a shared journal.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace test {

using Journal = std::vector<std::string>;

class Recorder : public vt::Behaviour<Recorder> {
public:
    Recorder() = default;
    Recorder(Journal* journal, std::string label) : journal(journal), label(std::move(label)) {}

    Journal* journal = nullptr;
    std::string label;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) {
        if (journal) journal->push_back(label + "." + what);
    }
};

// Entries of the journal that start with label, in order.
inline Journal Only(const Journal& j, const std::string& label) {
    Journal out;
    for (const auto& e : j)
        if (e.rfind(label + ".", 0) == 0) out.push_back(e.substr(label.size() + 1));
    return out;
}

}  // namespace test
