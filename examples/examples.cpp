#include "examples.h"

#include <string>
#include <utility>
#include <vector>

namespace vantrel {
namespace {

struct Entry {
    std::string name;
    vt::SceneManager::Assembler assemble;
};

// Filled while the program starts, before main; constant after.
std::vector<Entry>& Examples() {
    static std::vector<Entry> examples;
    return examples;
}

}  // namespace

ExampleScene::ExampleScene(const char* name, vt::SceneManager::Assembler assemble) {
    Examples().push_back({name, std::move(assemble)});
}

void RegisterExampleScenes() {
    for (const Entry& e : Examples()) vt::SceneManager::Register(e.name, e.assemble);
}

}  // namespace vantrel
