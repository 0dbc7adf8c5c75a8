// Content as data: object templates and data tables read from JSON files, with components created by type
// name through a registry and their settings read by name.
//
// A template file holds one object tree, or several under "templates":
//
//   { "name": "Level_01",
//     "position": [0, 0], "rotation": 0, "scale": [1, 1], "tag": "Untagged", "active": true,
//     "components": [ { "type": "TargetRotation", "m_Speed": 45, "m_Pivot": {"object": "Hub"} } ],
//     "children": [ { "name": "Hub", ... },
//                   { "template": "Target_Red", "name": "Red1", "position": [-1, 2.6],
//                     "overrides": [ {"path": "Visual/Left", "type": "SpriteRenderer", "sortingOrder": 3} ] }
//                     ] }
//
// Settings of a component are the members of its entry besides "type" and "enabled". A reference to an
// object of the same template is {"object": "path/from/root"} ("" is the root); to a component,
// {"component": "path"} (the first component of the field's type on that object); to another template,
// {"template": "Name"}. Assets (sprites, sounds, materials) are named by strings and looked up through
// resolvers that the engine's subsystems register.
//
// A child entry with "template" is an instance: a deep copy of that template (the same copy as spawning),
// placed with its own name, position, rotation, scale, tag and active flag where given. "overrides" changes
// settings of components inside it, each entry naming the object by its path from the instance's root and
// the component by type; "components" and "children" add to its root. References in an instance's
// entries resolve from the instance's own root. Templates may instance templates, but never themselves.
//
// Every component type declares its settings once, in a field list: a function template over a visitor
// that both reads them from content (SettingsReader) and writes them back (SettingsWriter):
//
//   template <class F> void Fields(F& f) { f.Field("m_Speed", m_Speed); f.Object("m_Pivot", m_Pivot); }
//
// Every error names the file, the object by its path of names, the setting and the JSON path, e.g.
//   content/levels/level_03.json: Level_03/Hub · TargetRotation.m_Speed (children[2].components[0].m_Speed):
//   expected a number, got string
// and nothing of a file that fails is kept, so the game never starts half-loaded.
#pragma once

#include <any>
#include <charconv>
#include <concepts>
#include <cstdint>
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

// A reference to resolve once every object of the template exists.
struct Fixup {
    std::string jsonPath;
    std::string label;  // the object's path of names and the setting, for the message
    std::string path;   // object path inside the template, or a template name
    bool isTemplate = false;
    GameObject* templateRoot = nullptr;
    std::function<bool(GameObject*)> assign;  // false: the object lacks the wanted component
    std::string wanted;                       // what assign needs, for the error message
};

struct LoadState {
    std::vector<Fixup> fixups;
};

// Asset resolvers (name to asset) and namers (asset to name) by the asset's C++ type.
std::map<std::type_index, std::any>& Resolvers();
std::map<std::type_index, std::any>& Namers();

// "what failed" with the object and setting named, then the JSON path: "A/B · Type.m_X (children[0]...)".
std::string Where(const std::string& label, const std::string& jsonPath);
// The JSON form of a number read into a float: its shortest decimal spelling, whole numbers as integers.
OrderedJson FloatJson(float f);
}  // namespace content_detail

// Reads one settings object (a component's entry, a record) by member name. It is the reading visitor of
// a field list; SettingsWriter below is the writing one, with the same calls.
class SettingsReader {
public:
    static constexpr bool kReading = true;
    // The longest text a setting may hold: names, paths and the messages a player reads are far shorter.
    static constexpr std::size_t kMaxStringBytes = 4096;

    // label names the entry for people: the object's path of names and the component type.
    SettingsReader(const OrderedJson& object, std::string jsonPath, content_detail::LoadState* state,
                   GameObject* templateRoot, std::string label = "");

    bool Has(std::string_view name) const;
    const std::string& jsonPath() const { return mPath; }
    const std::string& label() const { return mLabel; }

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

    // A setting the component keeps behind a getter and a setter.
    template <class Get, class Set>
    void Property(std::string_view name, Get get, Set set) {
        if (!Has(name)) {
            MarkRead(name);
            return;
        }
        std::decay_t<decltype(get())> value = get();
        Field(name, value);
        set(value);
    }
    template <class C, class T, class Arg>
    void Property(std::string_view name, C& c, T (C::*get)() const, void (C::*set)(Arg)) {
        Property(
            name, [&] { return (c.*get)(); }, [&](const auto& v) { (c.*set)(v); });
    }
    // A shorthand that content may use and that is written back through other settings (a LineRenderer's
    // "width" sets both of its widths).
    template <class T, class Set>
    void Shorthand(std::string_view name, Set set) {
        if (!Has(name)) {
            MarkRead(name);
            return;
        }
        T value{};
        Field(name, value);
        set(value);
    }

    // An enumeration by name or by number.
    template <class E>
    void Enum(std::string_view name, E& out, std::initializer_list<std::pair<const char*, E>> names) {
        const OrderedJson* v = Member(name);
        if (!v) return;
        if (v->is_number_integer()) {
            // Compared as read: a number past int must not wrap round onto a known value.
            const bool fits =
                !v->is_number_unsigned() || v->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX);
            const std::int64_t n = fits ? v->get<std::int64_t>() : 0;
            for (const auto& [label, value] : names)
                if (fits && static_cast<std::int64_t>(value) == n) {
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

    // References inside the same template, resolved once the whole template exists; null is none.
    void Object(std::string_view name, Ref<GameObject>& out);
    void ObjectList(std::string_view name, std::vector<Ref<GameObject>>& out);
    template <class T>
    void Component(std::string_view name, Ref<T>& out) {
        const OrderedJson* v = Member(name);
        if (!v || v->is_null()) return;
        ComponentRefAt(std::string(name), RefPath(name, *v, "component"), out);
    }
    template <class T>
    void ComponentList(std::string_view name, std::vector<Ref<T>>& out) {
        const OrderedJson* v = Member(name);
        if (!v) return;
        if (!v->is_array()) FailAt(MemberPath(name), "expected an array of component references", *v);
        out.assign(v->size(), Ref<T>());
        for (size_t i = 0; i < v->size(); ++i) {
            if ((*v)[i].is_null()) continue;
            std::string itemName = std::string(name) + "[" + std::to_string(i) + "]";
            ComponentRefAt(itemName, RefPathOf(MemberPath(itemName), (*v)[i], "component"), out[i]);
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
    template <class T, class Get, class Set>
    void AssetProperty(std::string_view name, Get get, Set set) {
        if (!Has(name)) {
            MarkRead(name);
            return;
        }
        T value = get();
        Asset(name, value);
        set(value);
    }

    // Nested records: each element is read by `fields(reader, record)` with a reader of its own.
    template <class R, class Fn>
    void Record(std::string_view name, R& out, Fn&& fields) {
        const OrderedJson* v = Member(name);
        if (!v) return;
        if (!v->is_object()) FailAt(MemberPath(name), "expected an object", *v);
        SettingsReader sub(*v, MemberPath(name), mState, mRoot, MemberLabel(name));
        fields(sub, out);
        sub.RejectUnknown();
    }
    template <class R, class Fn>
    void Records(std::string_view name, std::vector<R>& out, Fn&& fields) {
        const OrderedJson* v = Member(name);
        if (!v) return;
        if (!v->is_array()) FailAt(MemberPath(name), "expected an array of objects", *v);
        out.clear();
        out.resize(v->size());  // sized first: references recorded below point into these elements
        for (size_t i = 0; i < v->size(); ++i) {
            std::string item = std::string(name) + "[" + std::to_string(i) + "]";
            std::string p = MemberPath(item);
            if (!(*v)[i].is_object()) FailAt(p, "expected an object", (*v)[i]);
            SettingsReader sub((*v)[i], p, mState, mRoot, MemberLabel(item));
            fields(sub, out[i]);
            sub.RejectUnknown();
        }
    }

    // Fails on members nobody read: a misspelt setting is an error, not silently ignored; the message
    // lists the settings this entry knows.
    void RejectUnknown() const;
    void MarkRead(std::string_view name) { mRead.emplace_back(name); }
    // Accepts a member that says what the entry is ("path" of an override) rather than a setting of it.
    void MarkStructural(std::string_view name) { mStructural.emplace_back(name); }

    // jsonPath is this entry's path or one below it.
    [[noreturn]] void Fail(const std::string& jsonPath, const std::string& what) const;
    [[noreturn]] void FailAt(const std::string& jsonPath, const std::string& expected,
                             const OrderedJson& got) const;

private:
    const OrderedJson* Member(std::string_view name);
    std::string MemberPath(std::string_view name) const;
    std::string MemberLabel(std::string_view name) const;
    std::string LabelOf(const std::string& jsonPath) const;
    std::string RefPath(std::string_view name, const OrderedJson& v, const char* kind);
    void ObjectRef(std::string_view name, Ref<GameObject>& out, const char* kind);
    void ObjectRefList(std::string_view name, std::vector<Ref<GameObject>>& out, const char* kind);
    std::string RefPathOf(const std::string& jsonPath, const OrderedJson& v, const char* kind);
    template <class T>
    void ComponentRefAt(const std::string& name, std::string path, Ref<T>& out) {
        Ref<T>* field = &out;
        AddFixup(
            name, std::move(path), false,
            [field](GameObject* o) {
                T* c = o->GetComponent<T>();
                if (!c) return false;
                *field = c;
                return true;
            },
            "component of the field's type");
    }
    void AddFixup(std::string_view name, std::string path, bool isTemplate,
                  std::function<bool(GameObject*)> assign, std::string wanted);
    float FloatOf(const OrderedJson& v, const std::string& path) const;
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
    std::string mLabel;
    std::vector<std::string> mRead;
    std::vector<std::string> mStructural;
};

// Writes settings back as JSON through the same field lists, in the form SettingsReader reads: references
// as paths from `root` (the template or instance the component belongs to), assets by name.
class SettingsWriter {
public:
    static constexpr bool kReading = false;

    explicit SettingsWriter(const GameObject* root) : mRoot(root), mJson(OrderedJson::object()) {}

    const OrderedJson& json() const { return mJson; }
    OrderedJson& json() { return mJson; }
    bool Has(std::string_view) const { return false; }
    void MarkRead(std::string_view) {}

    template <class T>
    void Field(std::string_view name, const T& value) {
        mJson[std::string(name)] = Value(value);
    }
    template <class T>
    void Field(std::string_view name, const std::vector<T>& values) {
        OrderedJson list = OrderedJson::array();
        for (const T& v : values) list.push_back(Value(v));
        mJson[std::string(name)] = std::move(list);
    }
    template <class Get, class Set>
    void Property(std::string_view name, Get get, Set) {
        Field(name, get());
    }
    template <class C, class T, class Arg>
    void Property(std::string_view name, C& c, T (C::*get)() const, void (C::*)(Arg)) {
        Field(name, (c.*get)());
    }
    template <class T, class Set>
    void Shorthand(std::string_view, Set) {}

    template <class E>
    void Enum(std::string_view name, const E& value, std::initializer_list<std::pair<const char*, E>> names) {
        for (const auto& [label, v] : names)
            if (v == value) {
                mJson[std::string(name)] = label;
                return;
            }
        mJson[std::string(name)] = static_cast<int>(value);
    }

    void Object(std::string_view name, const Ref<GameObject>& ref) {
        mJson[std::string(name)] = ObjectJson(ref.get(), "object");
    }
    void ObjectList(std::string_view name, const std::vector<Ref<GameObject>>& refs) {
        OrderedJson list = OrderedJson::array();
        for (const auto& r : refs) list.push_back(ObjectJson(r.get(), "object"));
        mJson[std::string(name)] = std::move(list);
    }
    template <class T>
    void Component(std::string_view name, const Ref<T>& ref) {
        const vt::Component* c = ref.get();
        mJson[std::string(name)] = ObjectJson(c ? c->gameObject() : nullptr, "component");
    }
    template <class T>
    void ComponentList(std::string_view name, const std::vector<Ref<T>>& refs) {
        OrderedJson list = OrderedJson::array();
        for (const auto& r : refs) {
            const vt::Component* c = r.get();
            list.push_back(ObjectJson(c ? c->gameObject() : nullptr, "component"));
        }
        mJson[std::string(name)] = std::move(list);
    }
    void Template(std::string_view name, const Ref<GameObject>& ref) {
        mJson[std::string(name)] = TemplateJson(ref.get());
    }
    void TemplateList(std::string_view name, const std::vector<Ref<GameObject>>& refs) {
        OrderedJson list = OrderedJson::array();
        for (const auto& r : refs) list.push_back(TemplateJson(r.get()));
        mJson[std::string(name)] = std::move(list);
    }

    template <class T>
    void Asset(std::string_view name, const T& value) {
        if (!value) {
            mJson[std::string(name)] = nullptr;
            return;
        }
        auto& namers = content_detail::Namers();
        auto it = namers.find(std::type_index(typeid(T)));
        if (it == namers.end()) Fail(name, "assets of this kind have no names to write");
        const auto& nameOf = std::any_cast<const std::function<std::string(const T&)>&>(it->second);
        std::string assetName = nameOf(value);
        if (assetName.empty()) Fail(name, "the asset has no name");
        mJson[std::string(name)] = assetName;
    }
    template <class T, class Get, class Set>
    void AssetProperty(std::string_view name, Get get, Set) {
        Asset<T>(name, get());
    }

    template <class R, class Fn>
    void Record(std::string_view name, R& record, Fn&& fields) {
        SettingsWriter sub(mRoot);
        fields(sub, record);
        mJson[std::string(name)] = std::move(sub.mJson);
    }
    template <class R, class Fn>
    void Records(std::string_view name, std::vector<R>& records, Fn&& fields) {
        OrderedJson list = OrderedJson::array();
        for (R& r : records) {
            SettingsWriter sub(mRoot);
            fields(sub, r);
            list.push_back(std::move(sub.mJson));
        }
        mJson[std::string(name)] = std::move(list);
    }

private:
    static OrderedJson Value(bool v) { return v; }
    static OrderedJson Value(int v) { return v; }
    static OrderedJson Value(float v) { return content_detail::FloatJson(v); }
    static OrderedJson Value(const std::string& v) { return v; }
    static OrderedJson Value(Vector2 v);
    static OrderedJson Value(Vector3 v);
    static OrderedJson Value(Color c);
    OrderedJson ObjectJson(const GameObject* o, const char* kind) const;
    static OrderedJson TemplateJson(const GameObject* o);
    [[noreturn]] static void Fail(std::string_view name, const std::string& what);

    const GameObject* mRoot;
    OrderedJson mJson;
};

// Component types that content may name, each with its field list.
class ComponentRegistry {
public:
    using Reader = std::function<void(Component&, SettingsReader&)>;
    using Writer = std::function<void(Component&, SettingsWriter&)>;
    using Factory = std::function<Component*(GameObject&)>;

    // A type whose field list is its member template Fields(F&), or one without settings.
    template <class T>
    static void Register(const std::string& typeName) {
        if constexpr (requires(T & c, SettingsReader & r) { c.Fields(r); })
            Register<T>(typeName, [](auto& f, T& c) { c.Fields(f); });
        else
            Add<T>(typeName, {}, {});
    }
    // A type whose field list is `fields(visitor, component)`, a generic callable.
    template <class T, class Fn>
    static void Register(const std::string& typeName, Fn fields) {
        Add<T>(
            typeName, [fields](Component& c, SettingsReader& r) { fields(r, static_cast<T&>(c)); },
            [fields](Component& c, SettingsWriter& w) { fields(w, static_cast<T&>(c)); });
    }
    // Declares that a registered type's object, when it acts, at once makes copies of a template that act in
    // turn (a split arrow launching arrows): `spawned` gives that template's root, or null. Linking refuses
    // a chain of these that leads back to where it began, which would never end.
    template <class T, class Fn>
    static void SetSpawns(const std::string& typeName, Fn spawned) {
        auto it = Entries().find(typeName);
        if (it == Entries().end()) return;
        it->second.spawns = [spawned](const Component& c) -> const GameObject* {
            return spawned(static_cast<const T&>(c));
        };
    }
    static bool Has(const std::string& typeName) { return Entries().count(typeName) != 0; }
    static std::vector<std::string> Names();
    // Forgets every registered type.
    static void Clear() { Entries().clear(); }

    struct Entry {
        std::type_index type = typeid(void);
        Factory create;
        Reader read;
        Writer write;
        std::function<const GameObject*(const Component&)> spawns;
    };
    static const Entry* Find(const std::string& typeName);
    // The registered name of a component's own type, or null.
    static const std::string* NameOf(const Component& component);

private:
    template <class T>
    static void Add(const std::string& typeName, Reader read, Writer write) {
        Entry e;
        e.type = typeid(T);
        e.create = [](GameObject& o) -> Component* { return o.AddComponent<T>(); };
        e.read = std::move(read);
        e.write = std::move(write);
        Entries()[typeName] = std::move(e);
    }
    static std::map<std::string, Entry>& Entries();
};

// A component's settings as JSON through its field list (the entry content would hold, without "type"),
// references written as paths from root. False with the reason in error for a type not registered.
bool WriteComponentSettings(Component& component, const GameObject& root, OrderedJson& out,
                            std::string& error);

// Applies settings (an entry as WriteComponentSettings gives it) to a component of the tree under root;
// references resolve from root, templates from `library` (the main library by default). On failure the
// reason is in error and the component may be partly changed.
bool ReadComponentSettings(Component& component, GameObject& root, const OrderedJson& settings,
                           std::string& error, const TemplateLibrary* library = nullptr);

// Resolvers for named assets: the sprite set, the sound bank, materials. The namer gives an asset's name
// back, for writing settings; without one such settings cannot be written.
class ContentAssets {
public:
    template <class T>
    static void SetResolver(std::function<std::optional<T>(const std::string&)> resolve,
                            std::function<std::string(const T&)> name = {}) {
        content_detail::Resolvers()[std::type_index(typeid(T))] = std::move(resolve);
        if (name) content_detail::Namers()[std::type_index(typeid(T))] = std::move(name);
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
    // Loads every *.json file below dir together, so a template may instance one from any other file;
    // adds all of them or, on the first error, none.
    bool LoadDirectory(const std::filesystem::path& dir, std::string& error);
    // Resolves references to templates that were not loaded yet when their file was ({"template": "Name"});
    // call once everything is loaded. Names resolve as Find does. Then refuses templates that spawn
    // themselves, directly or through others (see ComponentRegistry::SetSpawns).
    bool Link(std::string& error);

    // A template built in code (a screen assembled by the game) under a name that content can refer to
    // ({"template": "Name"}): an empty root to build the tree into, or null when the name is taken. Add it
    // before loading the content that names it.
    GameObject* Create(const std::string& name);

    GameObject* Get(const std::string& name) const;
    // A template of this library or, for a library loaded on the side (a tool's, a test's), of the main
    // library, where the game keeps the templates it builds in code; null when neither holds the name.
    GameObject* Find(const std::string& name) const;
    bool Has(const std::string& name) const { return mTemplates.count(name) != 0; }
    std::vector<std::string> Names() const;
    // Frees every template; handles to them read as none.
    void Clear();

    // The library the running game loads its content into (templates found by name from data tables).
    static TemplateLibrary& Main();

    // One parsed file of a batch being loaded.
    struct Source {
        std::string name;
        OrderedJson doc;
    };

private:
    struct Pending {
        std::string source;
        std::string owner;  // the template holding the reference
        content_detail::Fixup fixup;
    };
    class Batch;
    bool LoadSources(std::vector<Source> sources, std::string& error);

    bool FindSpawnCycle(std::string& error) const;

    std::map<std::string, std::unique_ptr<ObjectTemplate>> mTemplates;
    std::map<std::string, std::string> mSources;  // the file each loaded template came from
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
