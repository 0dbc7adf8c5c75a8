/*
 * Turns JSON content into trees of game objects with configured components, and component settings
 * back into JSON. A load parses its text, then a Batch makes an empty root for each template,
 * builds the trees and hands them to the TemplateLibrary only when all have succeeded; Link later
 * fills the template references that were still unknown. SettingsReader notes each name it is
 * asked for, so that RejectUnknown can refuse the rest, and it stores references as fixups to
 * resolve after reading. Errors travel as exceptions inside and leave the loading functions as a
 * false result with a message.
 */
#include "platform/content/content.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "platform/internal/reset_parts.h"
#include "platform/scene.h"

namespace vt {

using content_detail::ContentError;
using content_detail::Fixup;
using content_detail::LoadState;

namespace content_detail {
// Created on first call, so it can be used during static initialisation in any order.
// ResetContentRegistries empties it.
std::map<std::type_index, std::any>& Resolvers() {
    static std::map<std::type_index, std::any> resolvers;
    return resolvers;
}
std::map<std::type_index, std::any>& Namers() {
    static std::map<std::type_index, std::any> namers;
    return namers;
}

// Chooses between the readable label and the JSON path. A label that already ends with the path
// stands alone: "Red · position" with path "position" stays as it is, while path
// "children[2].position" is added in brackets. Without a label the path is all there is to show.
std::string Where(const std::string& label, const std::string& jsonPath) {
    if (label.empty()) return jsonPath.empty() ? std::string("at the top level") : "at " + jsonPath;
    bool same = label.size() >= jsonPath.size() &&
                label.compare(label.size() - jsonPath.size(), jsonPath.size(), jsonPath) == 0;
    return jsonPath.empty() || same ? label : label + " (" + jsonPath + ")";
}

OrderedJson FloatJson(float f) {
    if (!std::isfinite(f)) return 0;
    if (f == std::trunc(f) && std::fabs(f) < 1e9f) return static_cast<long long>(f);
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
    return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}
}  // namespace content_detail

namespace {
std::string Describe(const OrderedJson& v) {
    std::string text = v.dump();
    // Long values are cut to 40 bytes, 37 of the text and three dots, to keep messages short.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(v.type_name()) + " " + text;
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& s : items) out += (out.empty() ? "" : ", ") + s;
    return out;
}

GameObject* FindInTemplate(GameObject* root, const std::string& path);

// Placement bounds: objects of a level lie within a few tens of units, at scales near 1.
constexpr float kMaxPosition = 100000.0f;
constexpr float kMinScale = 0.001f;
constexpr float kMaxScale = 1000.0f;
// A template's tree, counting what its instances copy in: far above any level, far below what exhausts
// the stack or memory (each instance copies its template, so nested instances multiply).
constexpr int kMaxObjectDepth = 48;
constexpr std::size_t kMaxTemplateObjects = 20000;

// An error that already names its file: it passes unchanged through the builds of enclosing templates.
struct SourcedError {
    std::string message;
};
}  // namespace

// ---- SettingsReader ----

SettingsReader::SettingsReader(const OrderedJson& object, std::string jsonPath, LoadState* state,
                               GameObject* root, std::string label)
    : mObject(object), mPath(std::move(jsonPath)), mState(state), mRoot(root), mLabel(std::move(label)) {}

// Does not mark the name as read, unlike Member: a setting that is only asked about here is still
// refused by RejectUnknown.
bool SettingsReader::Has(std::string_view name) const {
    return mObject.is_object() && mObject.contains(name);
}

const OrderedJson* SettingsReader::Member(std::string_view name) {
    // Marked before the lookup, so a setting that is absent still appears among the known ones in
    // RejectUnknown's message. A null pointer means absent; a JSON null is returned as a value.
    MarkRead(name);
    if (!mObject.is_object()) return nullptr;
    auto it = mObject.find(name);
    return it == mObject.end() ? nullptr : &*it;
}

std::string SettingsReader::MemberPath(std::string_view name) const {
    return mPath.empty() ? std::string(name) : mPath + "." + std::string(name);
}

// An object's own settings read "Level_02/Red1 · position"; a component's "Level_02/Red1 · Target.m_X".
std::string SettingsReader::MemberLabel(std::string_view name) const {
    if (mLabel.empty()) return "";
    return mLabel + (mLabel.find(" · ") == std::string::npos ? " · " : ".") + std::string(name);
}

// Puts a JSON path in terms of this reader's label. With mPath "components[0]" and mLabel "Red ·
// Target", the path "components[0].speed" leaves ".speed", loses its dot and becomes "Red ·
// Target.speed". A path that does not start with mPath gets the plain label, and an empty label
// stays empty, so that Where falls back to the path.
std::string SettingsReader::LabelOf(const std::string& jsonPath) const {
    if (mLabel.empty() || jsonPath == mPath) return mLabel;
    if (!mPath.empty() && jsonPath.rfind(mPath, 0) != 0) return mLabel;
    std::string tail = jsonPath.substr(mPath.size());
    if (!tail.empty() && tail[0] == '.') tail.erase(0, 1);
    return MemberLabel(tail);
}

// Does not return. The ReadValue overloads rely on this: after a failed check they use the value
// without testing it again.
void SettingsReader::Fail(const std::string& jsonPath, const std::string& what) const {
    throw ContentError{content_detail::Where(LabelOf(jsonPath), jsonPath) + ": " + what};
}

void SettingsReader::FailAt(const std::string& jsonPath, const std::string& expected,
                            const OrderedJson& got) const {
    Fail(jsonPath, expected + ", got " + Describe(got));
}

void SettingsReader::ReadValue(const OrderedJson& v, const std::string& path, bool& out) const {
    if (!v.is_boolean()) FailAt(path, "expected true or false", v);
    out = v.get<bool>();
}

void SettingsReader::ReadValue(const OrderedJson& v, const std::string& path, int& out) const {
    // The test is on the JSON type, so 3.0 is refused although its value is whole.
    if (!v.is_number_integer()) FailAt(path, "expected a whole number", v);
    long long n = v.get<long long>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        FailAt(path, "expected a whole number within 32 bits", v);
    out = static_cast<int>(n);
}

// A number read into a float: a double past the float range would turn into infinity.
float SettingsReader::FloatOf(const OrderedJson& v, const std::string& path) const {
    const double d = v.get<double>();
    if (!json_detail::FitsFloat(d)) FailAt(path, "expected a number within the range of a float", v);
    return static_cast<float>(d);
}

void SettingsReader::ReadValue(const OrderedJson& v, const std::string& path, float& out) const {
    if (!v.is_number()) FailAt(path, "expected a number", v);
    out = FloatOf(v, path);
}

void SettingsReader::ReadValue(const OrderedJson& v, const std::string& path, std::string& out) const {
    if (!v.is_string()) FailAt(path, "expected a string", v);
    // Taken by reference, so an overlong text is refused before it is copied. The limit counts
    // bytes, and a character outside ASCII takes more than one.
    const std::string& text = v.get_ref<const std::string&>();
    if (text.size() > kMaxStringBytes)
        Fail(path, "a text of " + std::to_string(text.size()) + " bytes is longer than the " +
                       std::to_string(kMaxStringBytes) + " a setting may hold");
    out = text;
}

void SettingsReader::ReadValue(const OrderedJson& v, const std::string& path, Vector2& out) const {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        FailAt(path, "expected [x, y]", v);
    out = {FloatOf(v[0], path + "[0]"), FloatOf(v[1], path + "[1]")};
}

void SettingsReader::ReadValue(const OrderedJson& v, const std::string& path, Vector3& out) const {
    // Two numbers are enough: [1, 2] gives (1, 2, 0). The missing z becomes 0 and does not keep
    // what out held before, which ReadPlacement has to correct for scales.
    bool ok = v.is_array() && (v.size() == 2 || v.size() == 3) &&
              std::all_of(v.begin(), v.end(), [](const OrderedJson& e) { return e.is_number(); });
    if (!ok) FailAt(path, "expected [x, y] or [x, y, z]", v);
    out = {FloatOf(v[0], path + "[0]"), FloatOf(v[1], path + "[1]"),
           v.size() == 3 ? FloatOf(v[2], path + "[2]") : 0.0f};
}

void SettingsReader::ReadValue(const OrderedJson& v, const std::string& path, Color& out) const {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                   std::all_of(s.begin() + 1, s.end(),
                               [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!hex) FailAt(path, "expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\"", v);
        // The check above leaves six or eight hex digits, so stoul can neither throw nor exceed 32
        // bits. The second argument of Color::Hex is true when there are eight, that is when alpha
        // is given.
        uint32_t n = static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
        out = Color::Hex(n, s.size() == 9);
        return;
    }
    bool ok = v.is_array() && (v.size() == 3 || v.size() == 4) &&
              std::all_of(v.begin(), v.end(), [](const OrderedJson& e) { return e.is_number(); });
    if (!ok) FailAt(path, "expected a colour as \"#RRGGBB\" or [r, g, b, a] in 0..1", v);
    // Three numbers leave alpha at 1.
    out = {FloatOf(v[0], path + "[0]"), FloatOf(v[1], path + "[1]"), FloatOf(v[2], path + "[2]"),
           v.size() == 4 ? FloatOf(v[3], path + "[3]") : 1.0f};
}

std::string SettingsReader::RefPathOf(const std::string& jsonPath, const OrderedJson& v, const char* kind) {
    // The object must hold the kind as its one member, so an extra or misspelt entry beside it is
    // an error and not silently ignored. Null is allowed by the message because ObjectRef and
    // ObjectRefList deal with it before they get here.
    if (!v.is_object() || v.size() != 1 || !v.contains(kind) || !v[kind].is_string())
        FailAt(jsonPath, std::string("expected {\"") + kind + "\": \"...\"} or null", v);
    return v[kind].get<std::string>();
}

std::string SettingsReader::RefPath(std::string_view name, const OrderedJson& v, const char* kind) {
    return RefPathOf(MemberPath(name), v, kind);
}

// Puts a reference off until reading is over, since its target may not have been built yet. Label
// and path are stored as text because in a template build the reader is gone by the time the fixup
// is resolved. Whatever assign writes to must stay at its address until then.
void SettingsReader::AddFixup(std::string_view name, std::string path, bool isTemplate,
                              std::function<bool(GameObject*)> assign, std::string wanted) {
    if (!mState) Fail(MemberPath(name), "references cannot be read here");
    // Without a root there is no tree in which an object path could start, as in a data document
    // read by ReadContentText. Template references need none and are still accepted.
    if (!isTemplate && !mRoot) Fail(MemberPath(name), "object references are only allowed inside a template");
    Fixup f;
    f.jsonPath = MemberPath(name);
    f.label = LabelOf(f.jsonPath);
    f.path = std::move(path);
    f.isTemplate = isTemplate;
    f.templateRoot = mRoot;
    f.assign = std::move(assign);
    f.wanted = std::move(wanted);
    mState->fixups.push_back(std::move(f));
}

// An object of this template ("object") or another template ("template"), one or a list of them.
void SettingsReader::ObjectRef(std::string_view name, Ref<GameObject>& out, const char* kind) {
    const OrderedJson* v = Member(name);
    // An absent or null entry leaves out as it was, so an override that does not mention the
    // reference keeps the one copied from the template.
    if (!v || v->is_null()) return;
    // The callback keeps the address of the field, not its value, and fills it when the fixup is
    // resolved.
    Ref<GameObject>* field = &out;
    AddFixup(
        name, RefPath(name, *v, kind), std::string_view(kind) == "template",
        [field](GameObject* o) {
            *field = o;
            return true;
        },
        "");
}

void SettingsReader::ObjectRefList(std::string_view name, std::vector<Ref<GameObject>>& out,
                                   const char* kind) {
    const OrderedJson* v = Member(name);
    if (!v) return;
    if (!v->is_array())
        FailAt(MemberPath(name), std::string("expected an array of ") + kind + " references", *v);
    // Sized once, before the loop: the callbacks hold addresses of elements, which growing the
    // vector later would invalidate. Null entries stay as empty references, so positions match
    // those in the JSON.
    out.assign(v->size(), Ref<GameObject>());
    for (size_t i = 0; i < v->size(); ++i) {
        if ((*v)[i].is_null()) continue;
        // Each entry is reported by its place, so the third of "targets" is named "targets[2]".
        std::string item = std::string(name) + "[" + std::to_string(i) + "]";
        Ref<GameObject>* field = &out[i];
        AddFixup(
            item, RefPathOf(MemberPath(item), (*v)[i], kind), std::string_view(kind) == "template",
            [field](GameObject* o) {
                *field = o;
                return true;
            },
            "");
    }
}

void SettingsReader::Object(std::string_view name, Ref<GameObject>& out) { ObjectRef(name, out, "object"); }
void SettingsReader::ObjectList(std::string_view name, std::vector<Ref<GameObject>>& out) {
    ObjectRefList(name, out, "object");
}
void SettingsReader::Template(std::string_view name, Ref<GameObject>& out) {
    ObjectRef(name, out, "template");
}
void SettingsReader::TemplateList(std::string_view name, std::vector<Ref<GameObject>>& out) {
    ObjectRefList(name, out, "template");
}

// Call it after the last setting has been read, since a name not marked by then counts as unknown.
// Structural names pass as well, but are not offered in the list of known settings.
void SettingsReader::RejectUnknown() const {
    if (!mObject.is_object()) return;
    for (auto it = mObject.begin(); it != mObject.end(); ++it) {
        if (std::find(mRead.begin(), mRead.end(), it.key()) != mRead.end() ||
            std::find(mStructural.begin(), mStructural.end(), it.key()) != mStructural.end())
            continue;
        std::vector<std::string> known;
        // "type" and "enabled" are left out of the suggestions, and a name that was marked several
        // times is listed once. If nothing remains, the message says that the entry takes no
        // settings.
        for (const auto& r : mRead)
            if (r != "type" && r != "enabled" && std::find(known.begin(), known.end(), r) == known.end())
                known.push_back(r);
        Fail(MemberPath(it.key()), known.empty()
                                       ? std::string("unknown setting: this entry takes no settings")
                                       : "unknown setting (known here: " + Join(known) + ")");
    }
}

// ---- SettingsWriter ----

OrderedJson SettingsWriter::Value(Vector2 v) {
    return OrderedJson::array({content_detail::FloatJson(v.x), content_detail::FloatJson(v.y)});
}

OrderedJson SettingsWriter::Value(Vector3 v) {
    OrderedJson out = OrderedJson::array({content_detail::FloatJson(v.x), content_detail::FloatJson(v.y)});
    // A zero z is left out, because reading two numbers gives z = 0 again.
    if (v.z != 0.0f) out.push_back(content_detail::FloatJson(v.z));
    return out;
}

// "#RRGGBB(AA)" when every channel is a whole byte, else [r, g, b, a].
OrderedJson SettingsWriter::Value(Color c) {
    const float channels[] = {c.r, c.g, c.b, c.a};
    bool bytes = true;
    unsigned n = 0;
    for (float ch : channels) {
        // A channel counts as a whole byte when its scaled value lies within 0.001 of one. 0.5
        // scales to 127.5, which is half a step from 128, so a colour with that channel is written
        // as an array.
        float scaled = ch * 255.0f;
        long rounded = std::lround(scaled);
        bytes = bytes && rounded >= 0 && rounded <= 255 &&
                std::fabs(scaled - static_cast<float>(rounded)) < 1e-3f;
        // Packs the channels as RRGGBBAA. The clamp keeps an out-of-range channel from spilling
        // into its neighbours; n goes unused in that case, as bytes is then false.
        n = (n << 8) | static_cast<unsigned>(std::clamp(rounded, 0L, 255L));
    }
    if (!bytes) {
        OrderedJson out = OrderedJson::array();
        for (float ch : channels) out.push_back(content_detail::FloatJson(ch));
        return out;
    }
    // Room for '#', eight digits and the closing zero.
    char text[10];
    // An opaque colour drops its alpha byte: 0xFF0000FF is written "#FF0000".
    if (c.a >= 1.0f)
        std::snprintf(text, sizeof text, "#%06X", n >> 8);
    else
        std::snprintf(text, sizeof text, "#%08X", n);
    return std::string(text);
}

// Climbs from the object to mRoot and puts each name in front, so a grandchild gives "Body/Arm".
// The root itself gives an empty path, which FindInTemplate reads as the root again. Running out
// of parents before mRoot is met means that the object belongs to another tree.
OrderedJson SettingsWriter::ObjectJson(const GameObject* o, const char* kind) const {
    if (!o) return nullptr;
    std::string path;
    const GameObject* at = o;
    while (at && at != mRoot) {
        path = path.empty() ? at->name : at->name + "/" + path;
        const Transform* parent = at->transform().parent();
        at = parent ? parent->gameObject() : nullptr;
    }
    if (at != mRoot) throw ContentError{"refers to '" + o->name + "', outside the tree being written"};
    return OrderedJson{{kind, path}};
}

OrderedJson SettingsWriter::TemplateJson(const GameObject* o) {
    if (!o) return nullptr;
    return OrderedJson{{"template", o->name}};
}

void SettingsWriter::Fail(std::string_view name, const std::string& what) {
    throw ContentError{std::string(name) + ": " + what};
}

// Lets the type's registered write function fill a SettingsWriter and moves the result to out. On
// failure out is untouched and error holds the reason.
bool WriteComponentSettings(Component& component, const GameObject& root, OrderedJson& out,
                            std::string& error) {
    const std::string* name = ComponentRegistry::NameOf(component);
    if (!name) {
        error = "the component's type is not registered for content";
        return false;
    }
    SettingsWriter w(&root);
    try {
        // Find cannot return null here, because NameOf took the name from the same map. A type
        // registered without a write function is passed over.
        if (const auto* entry = ComponentRegistry::Find(*name); entry->write) entry->write(component, w);
    } catch (const ContentError& e) {
        error = *name + "." + e.message;
        return false;
    }
    out = std::move(w.json());
    return true;
}

// Applies settings to a component that already exists and resolves their references at once:
// object paths from root, template names in the given library or the main one. Nothing is rolled
// back, so after a false result the component may hold some of the new settings.
bool ReadComponentSettings(Component& component, GameObject& root, const OrderedJson& settings,
                           std::string& error, const TemplateLibrary* library) {
    const std::string* name = ComponentRegistry::NameOf(component);
    if (!name) {
        error = "the component's type is not registered for content";
        return false;
    }
    const TemplateLibrary& lib = library ? *library : TemplateLibrary::Main();
    LoadState state;
    try {
        SettingsReader r(settings, "", &state, &root, component.gameObject()->name + " · " + *name);
        if (!settings.is_object()) r.FailAt("", "expected an object of settings", settings);
        if (const auto* entry = ComponentRegistry::Find(*name); entry->read) entry->read(component, r);
        // Runs before the fixups, so a misspelt setting is reported ahead of a reference that
        // leads nowhere.
        r.RejectUnknown();
        for (Fixup& f : state.fixups) {
            GameObject* target = f.isTemplate ? lib.Find(f.path) : FindInTemplate(&root, f.path);
            if (!target) r.Fail(f.jsonPath, "nothing at '" + f.path + "'");
            if (!f.assign(target)) r.Fail(f.jsonPath, "object '" + f.path + "' has no " + f.wanted);
        }
    } catch (const ContentError& e) {
        error = e.message;
        return false;
    }
    return true;
}

// ---- ComponentRegistry ----

std::map<std::string, ComponentRegistry::Entry>& ComponentRegistry::Entries() {
    static std::map<std::string, Entry> entries;
    return entries;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& typeName) {
    auto it = Entries().find(typeName);
    return it == Entries().end() ? nullptr : &it->second;
}

// Matches the component's dynamic type exactly: a class derived from a registered one is not found
// under its base's name. The search is linear, and if a type is registered under two names the
// alphabetically first one is returned.
const std::string* ComponentRegistry::NameOf(const Component& component) {
    const std::type_index type(typeid(component));
    for (const auto& [name, e] : Entries())
        if (e.type == type) return &name;
    return nullptr;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, e] : Entries()) names.push_back(name);
    return names;
}

// ---- TemplateLibrary ----

namespace {
bool ReadFile(const std::filesystem::path& file, std::string& text, std::string& error) {
    // Only regular files of a size the JSON layer parses: a device or a pipe here would never end.
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // A file that does not exist passes this test and the size test below, and is reported when it
    // cannot be opened.
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        error = file.string() + ": is not a regular file";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (!ec && size > Json::ParseLimits{}.maxBytes) {
        error = file.string() + ": is " + std::to_string(size) + " bytes, more than the " +
                std::to_string(Json::ParseLimits{}.maxBytes) + " a content file may hold";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

GameObject* FindInTemplate(GameObject* root, const std::string& path) {
    // An empty path or "." means the root itself, which is how the empty path from ObjectJson
    // leads back to it.
    if (path.empty() || path == ".") return root;
    Transform* t = root->transform().Find(path);
    return t ? t->gameObject() : nullptr;
}

// FindInTemplate for many references into one finished tree: a parent with many children has them
// indexed by name on first use, so resolving a reference to each of a level's n objects costs n, not n * n.
// The tree must not change while it is used.
class PathFinder {
public:
    GameObject* Find(GameObject* root, const std::string& path) {
        if (path.empty() || path == ".") return root;
        GameObject* at = root;
        std::string_view rest = path;
        // Takes the path one name at a time. Empty parts are skipped, so "A//B" leads to the same
        // object as "A/B", and a child that is not found ends the loop with null.
        while (!rest.empty() && at) {
            const size_t slash = rest.find('/');
            const std::string_view part = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
            if (!part.empty()) at = Child(*at, part);
        }
        return at;
    }

private:
    // Parents with fewer children than this are scanned directly and get no index.
    static constexpr size_t kIndexFrom = 16;
    // The first child of that name, as Transform::Find takes.
    GameObject* Child(const GameObject& parent, std::string_view name) {
        const auto& children = parent.children();
        if (children.size() < kIndexFrom) {
            for (const auto& c : children)
                if (c->name == name) return c.get();
            return nullptr;
        }
        // added is true only on the first lookup under this parent, so its children are indexed
        // once. Of several children with the same name try_emplace keeps the first, so the result
        // agrees with the plain scan above.
        auto [it, added] = mIndex.try_emplace(&parent);
        if (added)
            for (const auto& c : children) it->second.try_emplace(c->name, c.get());
        const auto found = it->second.find(name);
        return found == it->second.end() ? nullptr : found->second;
    }
    // The inner keys are views of the children's own names. Renaming or removing a child would
    // leave them dangling, hence the rule that the tree must not change.
    std::unordered_map<const GameObject*, std::unordered_map<std::string_view, GameObject*>> mIndex;
};

std::string ChildLabel(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// The depth of a tree (1 for a lone object) and the number of objects in it, without recursion.
std::pair<int, std::size_t> TreeSize(const GameObject& root) {
    int depth = 0;
    std::size_t count = 0;
    // Each entry carries its own depth. A root with two children, one of which has a child, gives
    // depth 3 and count 4.
    std::vector<std::pair<const Transform*, int>> open{{&root.transform(), 1}};
    while (!open.empty()) {
        const auto [t, d] = open.back();
        open.pop_back();
        ++count;
        depth = std::max(depth, d);
        for (int i = 0; i < t->childCount(); ++i) open.emplace_back(t->GetChild(i), d + 1);
    }
    return {depth, count};
}
}  // namespace

// The files being loaded together: their templates by name, built on demand so that a template is complete
// before anything instances it.
class TemplateLibrary::Batch {
public:
    explicit Batch(TemplateLibrary& library) : mLibrary(library) {}

    // One template of the batch. json points into the documents held by LoadSources, which must
    // outlive the batch's work. state goes from Unbuilt through Building to Built, and coming upon
    // an item in Building again reveals a template that contains itself.
    struct Item {
        std::string source;
        const OrderedJson* json = nullptr;
        std::string path;
        std::unique_ptr<ObjectTemplate> tmpl;
        enum class State { Unbuilt, Building, Built } state = State::Unbuilt;
    };

    // Finds every template of a file and makes its (empty) root, so that references to it resolve at once.
    void Add(const Source& source) {
        // Has neither state nor root: it serves only to report errors with their paths.
        SettingsReader top(source.doc, "", nullptr, nullptr);
        std::vector<std::pair<const OrderedJson*, std::string>> roots;
        // A document is either a single template or an object whose one member, "templates", lists
        // several. In the second form the JSON paths in messages start with "templates[i]".
        if (source.doc.is_object() && source.doc.contains("templates")) {
            const OrderedJson& list = source.doc["templates"];
            if (!list.is_array()) top.FailAt("templates", "expected an array of templates", list);
            if (source.doc.size() != 1) top.Fail("", "a file with \"templates\" holds nothing else");
            for (size_t i = 0; i < list.size(); ++i)
                roots.emplace_back(&list[i], "templates[" + std::to_string(i) + "]");
        } else if (source.doc.is_object()) {
            roots.emplace_back(&source.doc, "");
        } else {
            top.FailAt("", "expected a template object", source.doc);
        }
        for (const auto& [j, path] : roots) {
            if (!j->is_object()) top.FailAt(path, "expected a template object", *j);
            std::string namePath = path.empty() ? "name" : path + ".name";
            if (!j->contains("name")) top.Fail(path, "an object needs a \"name\"");
            if (!(*j)["name"].is_string()) top.FailAt(namePath, "expected a string", (*j)["name"]);
            std::string name = (*j)["name"].get<std::string>();
            // Looks at this library and this batch, not at the main library as well, so another
            // library may define a name that the main one also has.
            if (mLibrary.mTemplates.count(name) || mItems.count(name))
                top.Fail(namePath, "template '" + name + "' is defined twice");
            Item item;
            item.source = source.name;
            item.json = j;
            item.path = path;
            item.tmpl = std::make_unique<ObjectTemplate>(name);
            // mItems is sorted by name; this list keeps the order of the files, in which BuildAll
            // goes through the templates.
            mOrder.push_back(name);
            mItems.emplace(name, std::move(item));
        }
    }

    void BuildAll() {
        for (const std::string& name : mOrder) Build(mItems.at(name));
    }

    // Hands the built templates and their pending references to the library.
    void Commit() {
        // Runs only after the whole batch has been built, so the library gets all of it or
        // nothing. Moving the unique_ptr leaves the template at its address, so references already
        // resolved to its root stay valid.
        for (Pending& p : mPending) mLibrary.mTemplateFixups.push_back(std::move(p));
        for (auto& [name, item] : mItems) {
            mLibrary.mTemplates[name] = std::move(item.tmpl);
            mLibrary.mSources[name] = item.source;
        }
    }

    // A template's root, existing or being loaded, or null.
    GameObject* Root(const std::string& name) {
        // The batch comes first. An item that is not built yet will do, because its root exists
        // from Add onwards and keeps its address.
        if (auto it = mItems.find(name); it != mItems.end()) return &it->second.tmpl->root();
        // Get searches this library alone. A name found only in the main library therefore stays
        // pending until Link, which uses Find.
        return mLibrary.Get(name);
    }

    // The complete template to copy for an instance; reader names the instance entry in errors.
    const GameObject& ForInstance(const std::string& name, const SettingsReader& reader,
                                  const std::string& jsonPath) {
        if (auto it = mItems.find(name); it != mItems.end()) {
            Item& item = it->second;
            // A template that is needed while it is still being built contains itself, directly or
            // through others. The names on mStack from its first appearance onwards show the way
            // round, such as "A → B → A".
            if (item.state == Item::State::Building) {
                std::string cycle;
                auto from = std::find(mStack.begin(), mStack.end(), name);
                for (auto s = from; s != mStack.end(); ++s) cycle += *s + " → ";
                reader.Fail(jsonPath, "template '" + name + "' instances itself: " + cycle + name);
            }
            // Returns at once if the template is already built; otherwise this build interrupts
            // the current one.
            Build(item);
            return item.tmpl->root();
        }
        const GameObject* existing = mLibrary.Find(name);
        if (!existing)
            reader.Fail(jsonPath, "unknown template '" + name + "' (expected the name of a template)");
        // A template in the library whose references still wait for Link cannot be copied yet:
        // Link fills the fields of the original only, and the copy's would stay empty.
        for (const Pending& p : mLibrary.mTemplateFixups)
            if (p.owner == name)
                reader.Fail(jsonPath, "template '" + name + "' still refers to template '" + p.fixup.path +
                                          "', which is not loaded; load it first");
        return *existing;
    }

private:
    void Build(Item& item);
    void BuildObject(const OrderedJson& j, const std::string& path, GameObject& object, LoadState& state,
                     GameObject* root, const std::string& parentLabel);
    void BuildInstance(const OrderedJson& j, const std::string& path, GameObject& parent, LoadState& state,
                       const std::string& parentLabel);
    void ReadPlacement(SettingsReader& r, const OrderedJson& j, GameObject& object);
    void AddComponents(SettingsReader& r, const OrderedJson& j, const std::string& path, GameObject& object,
                       LoadState& state, GameObject* root, const std::string& label);
    void AddChildren(SettingsReader& r, const OrderedJson& j, const std::string& path, GameObject& object,
                     LoadState& state, GameObject* root, const std::string& label);
    void ApplyOverrides(SettingsReader& r, const OrderedJson& j, const std::string& path,
                        GameObject& instance, LoadState& state, const std::string& label);
    void CountObjects(const SettingsReader& r, const std::string& path, int depth, std::size_t count);

    TemplateLibrary& mLibrary;
    std::map<std::string, Item> mItems;
    std::vector<std::string> mOrder;
    // Names of the templates being built, outermost first. The last is the one that mObjectDepth
    // and mObjectCount refer to.
    std::vector<std::string> mStack;
    // References to templates found neither in the batch nor in the library; Commit passes them on
    // for Link.
    std::vector<Pending> mPending;
    int mObjectDepth = 0;          // of the object being built, in the template being built
    std::size_t mObjectCount = 0;  // objects of that template so far
};

// Builds one template: first its tree, then the object references inside it, then its references
// to templates. It is entered again through ForInstance when an instance needs a template that is
// not ready, so the outer depth and count are put aside and restored at the end. After an
// exception they are not restored, which is enough because the error ends the load and the batch
// goes with it.
void TemplateLibrary::Batch::Build(Item& item) {
    if (item.state == Item::State::Built) return;
    item.state = Item::State::Building;
    GameObject& root = item.tmpl->root();
    mStack.push_back(root.name);
    // A template being built for an instance interrupts the build of the one that instances it.
    const int outerDepth = mObjectDepth;
    const std::size_t outerCount = mObjectCount;
    mObjectDepth = 0;
    mObjectCount = 0;
    try {
        // Bounds the recursion through ForInstance. Each unfinished template holds one place on
        // mStack, so a 49th one in the chain is refused.
        if (mStack.size() > static_cast<std::size_t>(kMaxObjectDepth))
            throw ContentError{"template '" + root.name + "' sits in a chain of more than " +
                               std::to_string(kMaxObjectDepth) + " templates instancing one another"};
        LoadState state;
        BuildObject(*item.json, item.path, root, state, &root, "");
        // Object references first: the template must be whole before anything copies it.
        PathFinder finder;
        for (Fixup& f : state.fixups) {
            if (f.isTemplate) continue;
            // Paths start at templateRoot, which is the template for its own objects but the copy
            // for entries written inside an instance.
            GameObject* target = finder.Find(f.templateRoot, f.path);
            if (!target)
                throw ContentError{content_detail::Where(f.label, f.jsonPath) + ": no object at path '" +
                                   f.path + "' in '" + f.templateRoot->name + "'"};
            if (!f.assign(target))
                throw ContentError{content_detail::Where(f.label, f.jsonPath) + ": object '" + f.path +
                                   "' has no " + f.wanted};
        }
        for (Fixup& f : state.fixups) {
            if (!f.isTemplate) continue;
            // A template reference needs only the address of the root, so the target may itself be
            // unbuilt. If the name is unknown, the fixup waits in mPending.
            if (GameObject* target = Root(f.path))
                f.assign(target);
            else
                mPending.push_back({item.source, root.name, std::move(f)});
        }
    } catch (const ContentError& e) {
        throw SourcedError{item.source + ": " + e.message};
    }
    mStack.pop_back();
    mObjectDepth = outerDepth;
    mObjectCount = outerCount;
    item.state = Item::State::Built;
}

// One more object at the current depth of the template being built; fails past the bounds of a tree.
void TemplateLibrary::Batch::CountObjects(const SettingsReader& r, const std::string& path, int depth,
                                          std::size_t count) {
    // depth is the height of what is added: 1 for a single object, that of the whole tree for an
    // instance. Callers raise mObjectDepth only afterwards, so it counts the enclosing objects.
    // Inside 46 of them, an instance 3 deep would reach 49 and is refused.
    if (mObjectDepth + depth > kMaxObjectDepth)
        r.Fail(path, "objects nest more than " + std::to_string(kMaxObjectDepth) + " deep in '" +
                         mStack.back() + "'");
    if (mObjectCount + count > kMaxTemplateObjects)
        r.Fail(path, "template '" + mStack.back() + "' grows past " + std::to_string(kMaxTemplateObjects) +
                         " objects");
    mObjectCount += count;
}

// Reads name, tag, activity and placement for new objects and instances alike. The values start
// from what the object has now, so an instance keeps what its template gave it wherever the entry
// says nothing.
void TemplateLibrary::Batch::ReadPlacement(SettingsReader& r, const OrderedJson& j, GameObject& object) {
    r.Field("name", object.name);
    r.Field("tag", object.tag);
    bool active = object.activeSelf();
    r.Field("active", active);
    object.SetActive(active);
    Vector3 position = object.transform().localPosition();
    r.Field("position", position);
    for (float p : {position.x, position.y, position.z})
        if (std::fabs(p) > kMaxPosition)
            r.FailAt(r.jsonPath().empty() ? "position" : r.jsonPath() + ".position",
                     "expected coordinates within " + std::to_string(static_cast<int>(kMaxPosition)) +
                         " of the parent",
                     j.value("position", OrderedJson()));
    object.transform().SetLocalPosition(position);
    // A single number is an angle about z, with x and y set to 0; an array gives the Euler angles
    // for the axes.
    if (j.contains("rotation")) {
        if (j["rotation"].is_number()) {
            float z = 0;
            r.Field("rotation", z);
            object.transform().SetLocalEulerAngles({0, 0, z});
        } else {
            Vector3 euler;
            r.Field("rotation", euler);
            object.transform().SetLocalEulerAngles(euler);
        }
    } else {
        // Marked although absent, so that "rotation" still appears among the known settings when
        // another name is refused.
        r.MarkRead("rotation");
    }
    Vector3 scale = object.transform().localScale();
    // One number applies to all three axes: 2 gives (2, 2, 2).
    if (j.contains("scale") && j["scale"].is_number()) {
        float s = 1;
        r.Field("scale", s);
        scale = {s, s, s};
    } else {
        r.Field("scale", scale);
        // Reading two numbers sets z to 0, which suits a position. A scale of 0 would be refused
        // just below, so z becomes 1 here.
        if (j.contains("scale") && j["scale"].size() == 2) scale.z = 1.0f;
    }
    // Scales multiply down to the physics shapes: none may vanish or grow past all proportion.
    for (float f : {scale.x, scale.y, scale.z})
        if (!(std::fabs(f) >= kMinScale && std::fabs(f) <= kMaxScale))
            r.FailAt(r.jsonPath().empty() ? "scale" : r.jsonPath() + ".scale",
                     "expected a scale from 0.001 to 1000 (or -0.001 to -1000, mirrored)",
                     j.value("scale", OrderedJson()));
    object.transform().SetLocalScale(scale);
}

// Creates the listed components in order. Each entry has a reader of its own, so unknown settings
// are judged entry by entry, while the fixups collect in the state shared by the whole template.
// root is where object references in the settings start.
void TemplateLibrary::Batch::AddComponents(SettingsReader& r, const OrderedJson& j, const std::string& path,
                                           GameObject& object, LoadState& state, GameObject* root,
                                           const std::string& label) {
    r.MarkRead("components");
    if (!j.contains("components")) return;
    const OrderedJson& list = j["components"];
    std::string listPath = path.empty() ? "components" : path + ".components";
    if (!list.is_array()) r.FailAt(listPath, "expected an array of components", list);
    for (size_t i = 0; i < list.size(); ++i) {
        const OrderedJson& entry = list[i];
        std::string entryPath = listPath + "[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            r.FailAt(entryPath, "expected a component {\"type\": \"...\", settings...}", entry);
        std::string type = entry["type"].get<std::string>();
        const ComponentRegistry::Entry* registered = ComponentRegistry::Find(type);
        if (!registered) r.Fail(entryPath + ".type", "unknown component type '" + type + "'");
        Component* c = registered->create(object);
        SettingsReader settings(entry, entryPath, &state, root, label + " · " + type);
        // Already used above to find the type; unmarked, it would be refused as unknown.
        settings.MarkRead("type");
        // A new component is enabled unless its entry says otherwise, unlike an override, which
        // keeps the flag as it is.
        bool enabled = true;
        settings.Field("enabled", enabled);
        c->SetEnabled(enabled);
        // A type registered without a read function accepts nothing beyond "type" and "enabled";
        // RejectUnknown refuses the rest.
        if (registered->read) registered->read(*c, settings);
        settings.RejectUnknown();
    }
}

void TemplateLibrary::Batch::AddChildren(SettingsReader& r, const OrderedJson& j, const std::string& path,
                                         GameObject& object, LoadState& state, GameObject* root,
                                         const std::string& label) {
    r.MarkRead("children");
    if (!j.contains("children")) return;
    const OrderedJson& list = j["children"];
    std::string listPath = path.empty() ? "children" : path + ".children";
    if (!list.is_array()) r.FailAt(listPath, "expected an array of objects", list);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string childPath = listPath + "[" + std::to_string(i) + "]";
        if (!list[i].is_object()) r.FailAt(childPath, "expected an object", list[i]);
        // An entry that names a template becomes a copy of it. It is not given root, because
        // references inside an instance start at the copy.
        if (list[i].contains("template")) {
            BuildInstance(list[i], childPath, object, state, label);
        } else {
            // Starts without a name; BuildObject insists on one in the entry and ReadPlacement
            // sets it.
            GameObject* child = object.CreateChild("");
            BuildObject(list[i], childPath, *child, state, root, label);
        }
    }
}

void TemplateLibrary::Batch::BuildObject(const OrderedJson& j, const std::string& path, GameObject& object,
                                         LoadState& state, GameObject* root, const std::string& parentLabel) {
    // Read ahead of the other settings because the label for error messages is made from it. A
    // name of the wrong type counts as empty here and is reported by ReadPlacement; until then the
    // JSON path stands in for it.
    std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
    std::string label = ChildLabel(parentLabel, name.empty() ? path : name);
    SettingsReader r(j, path, &state, root, label);
    if (!j.contains("name")) r.Fail(path, "an object needs a \"name\"");
    CountObjects(r, path, 1, 1);
    // Raised only while this object's own content is built, so the children that AddChildren
    // creates are counted one level deeper. An error skips the matching decrement, but it also
    // ends the load.
    ++mObjectDepth;
    ReadPlacement(r, j, object);
    AddComponents(r, j, path, object, state, root, label);
    AddChildren(r, j, path, object, state, root, label);
    r.RejectUnknown();
    --mObjectDepth;
}

// A copy of a template placed as a child, with what differs: placement, settings of its parts, additions.
void TemplateLibrary::Batch::BuildInstance(const OrderedJson& j, const std::string& path, GameObject& parent,
                                           LoadState& state, const std::string& parentLabel) {
    std::string templatePath = path + ".template";
    const OrderedJson& templateName = j["template"];
    // Taken from the entry's name, the template's name or the path, whichever is there first, so
    // that even an entry with a bad template name gets a readable label.
    std::string shownName = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>()
                            : templateName.is_string()                  ? templateName.get<std::string>()
                                                                        : path;
    std::string label = ChildLabel(parentLabel, shownName);
    // This reader works before the copy exists and so has no root. It covers the template name,
    // the unknown or circular template and the size limits; placed takes over once there is an
    // instance.
    SettingsReader r(j, path, &state, nullptr, label);
    r.MarkRead("template");
    if (!templateName.is_string()) r.FailAt(templatePath, "expected a template name", templateName);
    const GameObject& original = ForInstance(templateName.get<std::string>(), r, templatePath);
    const auto [depth, count] = TreeSize(original);
    // Checked before the copy is made, so an instance that would break the limits is never cloned.
    // The whole tree counts, because nested instances multiply.
    CountObjects(r, path, depth, count);
    GameObject* instance = Scene::CloneIntoTemplate(original, parent);
    ++mObjectDepth;
    // References in the instance's own entries start at the instance.
    SettingsReader placed(j, path, &state, instance, label);
    // placed keeps its own record of names read, so the mark made on r does not carry over.
    placed.MarkRead("template");
    ReadPlacement(placed, j, *instance);
    // Overrides come before the entry's own components and children, so they reach only the parts
    // that the template brought along.
    ApplyOverrides(placed, j, path, *instance, state, label);
    AddComponents(placed, j, path, *instance, state, instance, label);
    AddChildren(placed, j, path, *instance, state, instance, label);
    placed.RejectUnknown();
    --mObjectDepth;
}

// Changes components that the copy already has. An entry names the part by path and the component
// by type, and the type's ordinary read function then runs on the copied component. The original
// template is not touched.
void TemplateLibrary::Batch::ApplyOverrides(SettingsReader& r, const OrderedJson& j, const std::string& path,
                                            GameObject& instance, LoadState& state,
                                            const std::string& label) {
    r.MarkRead("overrides");
    if (!j.contains("overrides")) return;
    const OrderedJson& list = j["overrides"];
    std::string listPath = path + ".overrides";
    if (!list.is_array())
        r.FailAt(listPath, "expected an array of {\"path\": ..., \"type\": ..., settings...}", list);
    for (size_t i = 0; i < list.size(); ++i) {
        const OrderedJson& entry = list[i];
        std::string entryPath = listPath + "[" + std::to_string(i) + "]";
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            r.FailAt(entryPath,
                     "expected {\"path\": \"part/of/instance\", \"type\": \"Component\", settings...}",
                     entry);
        // Left empty when no path is given, which selects the instance itself.
        std::string part;
        if (entry.contains("path")) {
            if (!entry["path"].is_string())
                r.FailAt(entryPath + ".path", "expected a path string", entry["path"]);
            part = entry["path"].get<std::string>();
        }
        GameObject* object = FindInTemplate(&instance, part);
        if (!object)
            r.Fail(entryPath + ".path", "no object at path '" + part + "' in '" + instance.name + "'");
        std::string type = entry["type"].get<std::string>();
        const ComponentRegistry::Entry* registered = ComponentRegistry::Find(type);
        if (!registered) r.Fail(entryPath + ".type", "unknown component type '" + type + "'");
        Component* target = nullptr;
        std::vector<std::string> present;
        // The first component of exactly this type is taken; a second one of the same type on the
        // same part cannot be reached by an override. The names of the components present are
        // collected for the error message.
        for (const auto& c : object->components()) {
            if (!target && std::type_index(typeid(*c)) == registered->type) target = c.get();
            if (const std::string* n = ComponentRegistry::NameOf(*c)) present.push_back(*n);
        }
        if (!target)
            r.Fail(entryPath + ".type", "'" + (part.empty() ? instance.name : part) + "' has no " + type +
                                            (present.empty() ? "" : " (it has " + Join(present) + ")"));
        SettingsReader settings(entry, entryPath, &state, &instance, ChildLabel(label, part) + " · " + type);
        // Accepted like a read name, but kept out of the list of known settings, since it belongs
        // to the entry and not to the component.
        settings.MarkStructural("path");
        settings.MarkRead("type");
        // Without an "enabled" entry the copied component keeps the flag it has in the template.
        if (settings.Has("enabled")) {
            bool enabled = target->enabled();
            settings.Field("enabled", enabled);
            target->SetEnabled(enabled);
        } else {
            settings.MarkRead("enabled");
        }
        if (registered->read) registered->read(*target, settings);
        settings.RejectUnknown();
    }
}

bool TemplateLibrary::LoadFile(const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (!ReadFile(file, text, error)) return false;
    return LoadText(text, file.string(), error);
}

bool TemplateLibrary::LoadText(std::string_view text, const std::string& source, std::string& error) {
    std::string parseError;
    std::optional<OrderedJson> doc = Json::Parse(text, parseError);
    if (!doc) {
        error = source + ": " + parseError;
        return false;
    }
    std::vector<Source> sources;
    sources.push_back({source, std::move(*doc)});
    return LoadSources(std::move(sources), error);
}

// All template loads from files or text end here. The batch works on its own items and touches the
// library only in Commit, so a failed load leaves the library as it was. sources must not change
// meanwhile, because the items point into its documents.
bool TemplateLibrary::LoadSources(std::vector<Source> sources, std::string& error) {
    Batch batch(*this);
    try {
        // Every file is added before the first is built, so templates may instance or refer to one
        // another whatever the order of the files.
        for (const Source& s : sources) {
            try {
                batch.Add(s);
            } catch (const ContentError& e) {
                // Add does not know which file it is reading from in its errors, so the name is
                // put in front here. Build does this itself, which is why the outer handler needs
                // only SourcedError.
                throw SourcedError{s.name + ": " + e.message};
            }
        }
        batch.BuildAll();
    } catch (const SourcedError& e) {
        error = e.message;
        return false;
    }
    batch.Commit();
    return true;
}

bool TemplateLibrary::LoadDirectory(const std::filesystem::path& dir, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        error = dir.string() + ": no such content directory";
        return false;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    // The order in which a directory is walked is unspecified. Sorting makes the build order, and
    // with it the first error reported, the same from run to run.
    std::sort(files.begin(), files.end());
    // The files are parsed first and then loaded as one batch, so they may refer to each other,
    // and a single bad file means that none is loaded.
    std::vector<Source> sources;
    for (const auto& f : files) {
        std::string text, parseError;
        if (!ReadFile(f, text, error)) return false;
        std::optional<OrderedJson> doc = Json::Parse(text, parseError);
        if (!doc) {
            error = f.string() + ": " + parseError;
            return false;
        }
        sources.push_back({f.string(), std::move(*doc)});
    }
    return LoadSources(std::move(sources), error);
}

// Fills the template references that could not be resolved while loading; call it once the
// libraries they name are loaded. If one is still unknown the list is kept whole, so a later call
// starts again from the beginning and sets the earlier ones once more.
bool TemplateLibrary::Link(std::string& error) {
    for (Pending& p : mTemplateFixups) {
        GameObject* target = Find(p.fixup.path);
        if (!target) {
            error = p.source + ": " + content_detail::Where(p.fixup.label, p.fixup.jsonPath) +
                    ": unknown template '" + p.fixup.path + "'";
            return false;
        }
        p.fixup.assign(target);
    }
    mTemplateFixups.clear();
    // Comes last because it follows spawn references that the loop above may just have filled.
    // When a cycle is found, the references are already set and the list is empty, yet the result
    // is false.
    return !FindSpawnCycle(error);
}

namespace {
// The templates an object's own components spawn when it acts.
std::vector<const GameObject*> SpawnedBy(const GameObject& root) {
    std::vector<const GameObject*> out;
    for (const auto& c : root.components()) {
        const std::string* type = ComponentRegistry::NameOf(*c);
        const ComponentRegistry::Entry* entry = type ? ComponentRegistry::Find(*type) : nullptr;
        if (!entry || !entry->spawns) continue;
        if (const GameObject* next = entry->spawns(*c)) out.push_back(next);
    }
    return out;
}
}  // namespace

// Returns true if there is a cycle, with the chain in error. path is the chain being followed.
// Open marks the objects on it, and Done those whose spawns have all been followed without meeting
// a cycle, so each object is expanded only once.
bool TemplateLibrary::FindSpawnCycle(std::string& error) const {
    // Depth-first over "spawns" from every template of this library, without recursion: a chain found
    // again while it is still being followed is a cycle.
    enum class Mark { Open, Done };
    std::map<const GameObject*, Mark> marks;
    for (const auto& [startName, tmpl] : mTemplates) {
        const GameObject* start = &tmpl->root();
        if (marks.count(start)) continue;
        // An object on the chain, the templates it spawns, and the index of the next one to
        // follow.
        struct Step {
            const GameObject* object;
            std::vector<const GameObject*> next;
            size_t at = 0;
        };
        std::vector<Step> path{{start, SpawnedBy(*start)}};
        marks[start] = Mark::Open;
        while (!path.empty()) {
            Step& top = path.back();
            if (top.at == top.next.size()) {
                marks[top.object] = Mark::Done;
                path.pop_back();
                continue;
            }
            // at moves on before the push below, because push_back may relocate the steps and
            // leave top dangling.
            const GameObject* next = top.next[top.at++];
            auto seen = marks.find(next);
            if (seen == marks.end()) {
                marks[next] = Mark::Open;
                path.push_back({next, SpawnedBy(*next)});
                continue;
            }
            if (seen->second == Mark::Done) continue;
            std::string cycle;
            // Printing starts where next stands on the path, leaving out the steps that merely
            // lead to the cycle: the chain A → B → C with next B is shown as "B → C → B".
            bool in = false;
            for (const Step& s : path) {
                in = in || s.object == next;
                if (in) cycle += s.object->name + " → ";
            }
            cycle += next->name;
            // There is no source for a template made by Create or belonging to the main library
            // when this is another one; the message then begins without a file.
            auto source = mSources.find(next->name);
            error = (source != mSources.end() ? source->second + ": " : std::string()) + "template '" +
                    next->name + "' spawns itself when it acts, which never ends: " + cycle;
            return true;
        }
    }
    return false;
}
// Returns null for an empty name or one already taken in this library. The new root belongs to the
// library and stays valid until Clear.
GameObject* TemplateLibrary::Create(const std::string& name) {
    if (name.empty() || mTemplates.count(name)) return nullptr;
    auto& slot = mTemplates[name];
    slot = std::make_unique<ObjectTemplate>(name);
    return &slot->root();
}

// This library's own template hides one of the same name in the main library. The comparison with
// Main() avoids searching the same map twice.
GameObject* TemplateLibrary::Find(const std::string& name) const {
    GameObject* found = Get(name);
    if (!found && this != &Main()) found = Main().Get(name);
    return found;
}

GameObject* TemplateLibrary::Get(const std::string& name) const {
    auto it = mTemplates.find(name);
    return it == mTemplates.end() ? nullptr : &it->second->root();
}

std::vector<std::string> TemplateLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [n, t] : mTemplates) names.push_back(n);
    return names;
}

void TemplateLibrary::Clear() {
    mTemplates.clear();
    mSources.clear();
    // The fixups must go along with the templates, since their callbacks hold addresses of fields
    // inside the objects just freed.
    mTemplateFixups.clear();
}

TemplateLibrary& TemplateLibrary::Main() {
    static TemplateLibrary library;
    return library;
}

// Empties the process-wide state of this layer. Component types have to be registered again before
// templates that use them can be loaded.
void detail::ResetContentRegistries() {
    TemplateLibrary::Main().Clear();
    ComponentRegistry::Clear();
    content_detail::Resolvers().clear();
    content_detail::Namers().clear();
}

// ---- data documents ----

bool ReadContentText(std::string_view text, const std::string& source,
                     const std::function<void(SettingsReader&)>& read, std::string& error,
                     const TemplateLibrary* library) {
    const TemplateLibrary& lib = library ? *library : TemplateLibrary::Main();
    std::string parseError;
    std::optional<OrderedJson> doc = Json::Parse(text, parseError);
    if (!doc) {
        error = source + ": " + parseError;
        return false;
    }
    LoadState state;
    try {
        // There is no root, so object references are refused while reading, and each fixup
        // collected is a reference to a template.
        SettingsReader r(*doc, "", &state, nullptr);
        if (!doc->is_object()) r.FailAt("", "expected an object", *doc);
        // What read fills must live until this function returns: template references are written
        // by the fixups below, after read itself has ended.
        read(r);
        r.RejectUnknown();
        for (Fixup& f : state.fixups) {
            // Unlike the references of a template, these do not wait for Link, so the templates
            // they name must already be loaded.
            GameObject* target = lib.Find(f.path);
            if (!target) r.Fail(f.jsonPath, "unknown template '" + f.path + "'");
            f.assign(target);
        }
    } catch (const ContentError& e) {
        error = source + ": " + e.message;
        return false;
    }
    return true;
}

bool ReadContentDocument(const std::filesystem::path& file, const std::function<void(SettingsReader&)>& read,
                         std::string& error, const TemplateLibrary* library) {
    std::string text;
    if (!ReadFile(file, text, error)) return false;
    // The file's path serves as the source name, so errors from the text name the file just as
    // ReadFile's do.
    return ReadContentText(text, file.string(), read, error, library);
}

}  // namespace vt
