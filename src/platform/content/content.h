// Content as data: object templates and data tables read from JSON files, with components created by type
// name through a registry and their settings read by name.
//
// A template file holds one object tree, or several under "templates":
//
//   { "name": "Level_01",
//     "position": [0, 0], "rotation": 0, "scale": [1, 1], "tag": "Untagged", "active": true,
//     "components": [ { "type": "TargetRotation", "m_Speed": 45, "m_Pivot": {"object": "Hub"} } ],
//     "children": [ { "name": "Hub", ... } ] }
//
// Settings of a component are the members of its entry besides "type" and "enabled". A reference to an
// object of the same template is {"object": "path/from/root"} ("" is the root); to a component,
// {"component": "path"} (the first component of the field's type on that object); to another template,
// {"template": "Name"}. Assets (sprites, sounds, materials) are named by strings and looked up through
// resolvers that the engine's subsystems register.
//
// Every error names the file, the JSON path and what was expected, e.g.
//   content/levels/level_03.json: at children[2].components[0].m_Speed: expected a number, got string
// and nothing of a file that fails is kept, so the game never starts half-loaded.
#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/game_object.h"
#include "platform/json.h"
#include "platform/math.h"

namespace vt {

class TemplateLibrary;

namespace content_detail {
// Thrown inside the loader only; the library turns it into an error message at its boundary.
struct ContentError {
    std::string message;
};

// A reference to resolve once every object of the file exists.
struct Fixup {
    std::string jsonPath;
    std::string path;  // object path inside the template, or a template name
    bool isTemplate = false;
    GameObject* templateRoot = nullptr;
    std::function<bool(GameObject*)> assign;  // false: the object lacks the wanted component
    std::string wanted;                       // what assign needs, for the error message
};

struct LoadState {
    std::vector<Fixup> fixups;
};

// Asset resolvers by the asset's C++ type.
std::map<std::type_index, std::any>& Resolvers();
}  // namespace content_detail

// Reads one settings object (a component's entry, a record) by member name.
class SettingsReader {
public:
    SettingsReader(const OrderedJson& object, std::string jsonPath, content_detail::LoadState* state,
                   GameObject* templateRoot);

    bool Has(std::string_view name) const;
    const std::string& jsonPath() const { return mPath; }

    // A missing member keeps the field's default; a member of the wrong type is an error.
    // Vector2 is [x, y]; Vector3 is [x, y] or [x, y, z]; Color is "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)].
    template <class T>
    void Field(std::string_view name, T& out) {
        if (const OrderedJson* v = Member(name)) ReadValue(*v, MemberPath(name), out);
    }
    template <class T>
    void Field(std::string_view name, std::vector<T>& out) {
        const OrderedJson* v = Member(name);
        if (!v) return;
        if (!v->is_array()) FailAt(MemberPath(name), "expected an array", *v);
        std::vector<T> items(v->size());
        for (size_t i = 0; i < v->size(); ++i)
            ReadValue((*v)[i], MemberPath(name) + "[" + std::to_string(i) + "]", items[i]);
        out = std::move(items);
    }

    // An enumeration by name or by number.
    template <class E>
    void Enum(std::string_view name, E& out, std::initializer_list<std::pair<const char*, E>> names) {
        const OrderedJson* v = Member(name);
        if (!v) return;
        if (v->is_number_integer()) {
            int n = v->get<int>();
            for (const auto& [label, value] : names)
                if (static_cast<int>(value) == n) {
                    out = value;
                    return;
                }
        } else if (v->is_string()) {
            for (const auto& [label, value] : names)
                if (*v == label) {
                    out = value;
                    return;
                }
        }
        std::string known;
        for (const auto& [label, value] : names) known += (known.empty() ? "" : ", ") + std::string(label);
        FailAt(MemberPath(name), "expected one of " + known, *v);
    }

    // References inside the same template, resolved once the whole template exists.
    void Object(std::string_view name, Ref<GameObject>& out);
    void ObjectList(std::string_view name, std::vector<Ref<GameObject>>& out);
    template <class T>
    void Component(std::string_view name, Ref<T>& out) {
        const OrderedJson* v = Member(name);
        if (!v) return;
        std::string path = RefPath(name, *v, "component");
        Ref<T>* field = &out;
        AddFixup(
            name, path, false,
            [field](GameObject* o) {
                T* c = o->GetComponent<T>();
                if (!c) return false;
                *field = c;
                return true;
            },
            "a component of the field's type");
    }
    template <class T>
    void ComponentList(std::string_view name, std::vector<Ref<T>>& out) {
        const OrderedJson* v = Member(name);
        if (!v) return;
        if (!v->is_array()) FailAt(MemberPath(name), "expected an array of component references", *v);
        out.assign(v->size(), Ref<T>());
        for (size_t i = 0; i < v->size(); ++i) {
            std::string itemName = std::string(name) + "[" + std::to_string(i) + "]";
            std::string path =
                RefPathOf(MemberPath(name) + "[" + std::to_string(i) + "]", (*v)[i], "component");
            Ref<T>* field = &out[i];
            AddFixup(
                itemName, path, false,
                [field](GameObject* o) {
                    T* c = o->GetComponent<T>();
                    if (!c) return false;
                    *field = c;
                    return true;
                },
                "a component of the field's type");
        }
    }
    // Another template of the library, by name (its root object).
    void Template(std::string_view name, Ref<GameObject>& out);
    void TemplateList(std::string_view name, std::vector<Ref<GameObject>>& out);

    // A named asset, looked up through the resolver registered for T.
    template <class T>
    void Asset(std::string_view name, T& out) {
        const OrderedJson* v = Member(name);
        if (!v) return;
        if (v->is_null()) {
            out = T{};
            return;
        }
        if (!v->is_string()) FailAt(MemberPath(name), "expected an asset name", *v);
        auto& resolvers = content_detail::Resolvers();
        auto it = resolvers.find(std::type_index(typeid(T)));
        if (it == resolvers.end()) Fail(MemberPath(name), "no assets of this kind are available");
        const auto& resolve =
            std::any_cast<const std::function<std::optional<T>(const std::string&)>&>(it->second);
        std::optional<T> found = resolve(v->get<std::string>());
        if (!found) Fail(MemberPath(name), "unknown asset '" + v->get<std::string>() + "'");
        out = std::move(*found);
    }

    // Nested records: each element is read by `read` with a reader of its own.
    template <class R>
    void Record(std::string_view name, R& out, const std::function<void(SettingsReader&, R&)>& read) {
        const OrderedJson* v = Member(name);
        if (!v) return;
        if (!v->is_object()) FailAt(MemberPath(name), "expected an object", *v);
        SettingsReader sub(*v, MemberPath(name), mState, mRoot);
        read(sub, out);
        sub.RejectUnknown();
    }
    template <class R>
    void Records(std::string_view name, std::vector<R>& out,
                 const std::function<void(SettingsReader&, R&)>& read) {
        const OrderedJson* v = Member(name);
        if (!v) return;
        if (!v->is_array()) FailAt(MemberPath(name), "expected an array of objects", *v);
        out.clear();
        out.resize(v->size());  // sized first: references recorded below point into these elements
        for (size_t i = 0; i < v->size(); ++i) {
            std::string p = MemberPath(name) + "[" + std::to_string(i) + "]";
            if (!(*v)[i].is_object()) FailAt(p, "expected an object", (*v)[i]);
            SettingsReader sub((*v)[i], p, mState, mRoot);
            read(sub, out[i]);
            sub.RejectUnknown();
        }
    }

    // Fails on members nobody read: a misspelt setting is an error, not silently ignored.
    void RejectUnknown() const;
    void MarkRead(std::string_view name) { mRead.emplace_back(name); }

    [[noreturn]] void Fail(const std::string& jsonPath, const std::string& what) const;
    [[noreturn]] void FailAt(const std::string& jsonPath, const std::string& expected,
                             const OrderedJson& got) const;

private:
    const OrderedJson* Member(std::string_view name);
    std::string MemberPath(std::string_view name) const;
    std::string RefPath(std::string_view name, const OrderedJson& v, const char* kind);
    void ObjectRef(std::string_view name, Ref<GameObject>& out, const char* kind);
    void ObjectRefList(std::string_view name, std::vector<Ref<GameObject>>& out, const char* kind);
    std::string RefPathOf(const std::string& jsonPath, const OrderedJson& v, const char* kind);
    void AddFixup(std::string_view name, std::string path, bool isTemplate,
                  std::function<bool(GameObject*)> assign, std::string wanted);
    void ReadValue(const OrderedJson& v, const std::string& path, bool& out) const;
    void ReadValue(const OrderedJson& v, const std::string& path, int& out) const;
    void ReadValue(const OrderedJson& v, const std::string& path, float& out) const;
    void ReadValue(const OrderedJson& v, const std::string& path, std::string& out) const;
    void ReadValue(const OrderedJson& v, const std::string& path, Vector2& out) const;
    void ReadValue(const OrderedJson& v, const std::string& path, Vector3& out) const;
    void ReadValue(const OrderedJson& v, const std::string& path, Color& out) const;

    const OrderedJson& mObject;
    std::string mPath;
    content_detail::LoadState* mState;
    GameObject* mRoot;
    std::vector<std::string> mRead;
};

// Component types that content may name, each with the reader of its settings.
class ComponentRegistry {
public:
    using Reader = std::function<void(Component&, SettingsReader&)>;
    using Factory = std::function<Component*(GameObject&)>;

    template <class T>
    static void Register(const std::string& typeName, std::function<void(T&, SettingsReader&)> read = {}) {
        Entry e;
        e.create = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
        if (read) e.read = [read](Component& c, SettingsReader& r) { read(static_cast<T&>(c), r); };
        Entries()[typeName] = std::move(e);
    }
    static bool Has(const std::string& typeName) { return Entries().count(typeName) != 0; }
    static std::vector<std::string> Names();
    // Forgets every registered type.
    static void Clear() { Entries().clear(); }

    struct Entry {
        Factory create;
        Reader read;
    };
    static const Entry* Find(const std::string& typeName);

private:
    static std::map<std::string, Entry>& Entries();
};

// Resolvers for named assets: the sprite set, the sound bank, materials.
class ContentAssets {
public:
    template <class T>
    static void SetResolver(std::function<std::optional<T>(const std::string&)> resolve) {
        content_detail::Resolvers()[std::type_index(typeid(T))] = std::move(resolve);
    }
};

// The loaded templates by name. Loading a file either adds all of its templates or none.
class TemplateLibrary {
public:
    TemplateLibrary() = default;
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;

    // Loads one file; on failure returns false with the reason in error (naming the file) and keeps nothing.
    bool LoadFile(const std::filesystem::path& file, std::string& error);
    bool LoadText(std::string_view text, const std::string& sourceName, std::string& error);
    // Loads every *.json file below dir, in name order; stops at the first failing file.
    bool LoadDirectory(const std::filesystem::path& dir, std::string& error);
    // Resolves references between templates ({"template": "Name"}); call once everything is loaded.
    bool Link(std::string& error);

    GameObject* Get(const std::string& name) const;
    bool Has(const std::string& name) const { return mTemplates.count(name) != 0; }
    std::vector<std::string> Names() const;
    // Frees every template; handles to them read as none.
    void Clear();

    // The library the running game loads its content into (templates found by name from data tables).
    static TemplateLibrary& Main();

private:
    struct Pending {
        std::string source;
        content_detail::Fixup fixup;
    };
    std::map<std::string, std::unique_ptr<ObjectTemplate>> mTemplates;
    std::vector<Pending> mTemplateFixups;
};

// Reads a data document (a level table, a catalogue) with a settings reader over its top-level object.
// Template references in it are looked up in `library` (the main library by default).
bool ReadContentDocument(const std::filesystem::path& file, const std::function<void(SettingsReader&)>& read,
                         std::string& error, const TemplateLibrary* library = nullptr);
bool ReadContentText(std::string_view text, const std::string& sourceName,
                     const std::function<void(SettingsReader&)>& read, std::string& error,
                     const TemplateLibrary* library = nullptr);

}  // namespace vt
