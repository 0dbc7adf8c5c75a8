#include "platform/content/content.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/internal/reset_parts.h"

namespace vt {

using content_detail::ContentError;
using content_detail::Fixup;
using content_detail::LoadState;

namespace content_detail {
std::map<std::type_index, std::any>& Resolvers() {
    static std::map<std::type_index, std::any> resolvers;
    return resolvers;
}
}  // namespace content_detail

namespace {
std::string Describe(const OrderedJson& v) {
    std::string text = v.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(v.type_name()) + " " + text;
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& s : items) out += (out.empty() ? "" : ", ") + s;
    return out;
}
}  // namespace

// ---- SettingsReader ----

SettingsReader::SettingsReader(const OrderedJson& object, std::string jsonPath, LoadState* state,
                               GameObject* root)
    : mObject(object), mPath(std::move(jsonPath)), mState(state), mRoot(root) {}

bool SettingsReader::Has(std::string_view name) const { return mObject.contains(name); }

const OrderedJson* SettingsReader::Member(std::string_view name) {
    MarkRead(name);
    auto it = mObject.find(name);
    return it == mObject.end() ? nullptr : &*it;
}

std::string SettingsReader::MemberPath(std::string_view name) const {
    return mPath.empty() ? std::string(name) : mPath + "." + std::string(name);
}

void SettingsReader::Fail(const std::string& jsonPath, const std::string& what) const {
    throw ContentError{(jsonPath.empty() ? std::string("at the top level") : "at " + jsonPath) + ": " + what};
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
    if (!v.is_number_integer()) FailAt(path, "expected a whole number", v);
    long long n = v.get<long long>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        FailAt(path, "expected a whole number within 32 bits", v);
    out = static_cast<int>(n);
}

void SettingsReader::ReadValue(const OrderedJson& v, const std::string& path, float& out) const {
    if (!v.is_number()) FailAt(path, "expected a number", v);
    out = v.get<float>();
}

void SettingsReader::ReadValue(const OrderedJson& v, const std::string& path, std::string& out) const {
    if (!v.is_string()) FailAt(path, "expected a string", v);
    out = v.get<std::string>();
}

void SettingsReader::ReadValue(const OrderedJson& v, const std::string& path, Vector2& out) const {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        FailAt(path, "expected [x, y]", v);
    out = {v[0].get<float>(), v[1].get<float>()};
}

void SettingsReader::ReadValue(const OrderedJson& v, const std::string& path, Vector3& out) const {
    bool ok = v.is_array() && (v.size() == 2 || v.size() == 3) &&
              std::all_of(v.begin(), v.end(), [](const OrderedJson& e) { return e.is_number(); });
    if (!ok) FailAt(path, "expected [x, y] or [x, y, z]", v);
    out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
}

void SettingsReader::ReadValue(const OrderedJson& v, const std::string& path, Color& out) const {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                   std::all_of(s.begin() + 1, s.end(),
                               [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!hex) FailAt(path, "expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\"", v);
        uint32_t n = static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
        out = Color::Hex(n, s.size() == 9);
        return;
    }
    bool ok = v.is_array() && (v.size() == 3 || v.size() == 4) &&
              std::all_of(v.begin(), v.end(), [](const OrderedJson& e) { return e.is_number(); });
    if (!ok) FailAt(path, "expected a colour as \"#RRGGBB\" or [r, g, b, a] in 0..1", v);
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.0f};
}

std::string SettingsReader::RefPathOf(const std::string& jsonPath, const OrderedJson& v, const char* kind) {
    if (!v.is_object() || v.size() != 1 || !v.contains(kind) || !v[kind].is_string())
        FailAt(jsonPath, std::string("expected {\"") + kind + "\": \"...\"}", v);
    return v[kind].get<std::string>();
}

std::string SettingsReader::RefPath(std::string_view name, const OrderedJson& v, const char* kind) {
    return RefPathOf(MemberPath(name), v, kind);
}

void SettingsReader::AddFixup(std::string_view name, std::string path, bool isTemplate,
                              std::function<bool(GameObject*)> assign, std::string wanted) {
    if (!mState) Fail(MemberPath(name), "references cannot be read here");
    if (!isTemplate && !mRoot) Fail(MemberPath(name), "object references are only allowed inside a template");
    Fixup f;
    f.jsonPath = MemberPath(name);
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
    if (!v || v->is_null()) return;
    Ref<GameObject>* field = &out;
    AddFixup(name, RefPath(name, *v, kind), std::string_view(kind) == "template", [field](GameObject* o) {
        *field = o;
        return true;
    }, "");
}

void SettingsReader::ObjectRefList(std::string_view name, std::vector<Ref<GameObject>>& out, const char* kind) {
    const OrderedJson* v = Member(name);
    if (!v) return;
    if (!v->is_array()) FailAt(MemberPath(name), std::string("expected an array of ") + kind + " references", *v);
    out.assign(v->size(), Ref<GameObject>());
    for (size_t i = 0; i < v->size(); ++i) {
        std::string item = std::string(name) + "[" + std::to_string(i) + "]";
        Ref<GameObject>* field = &out[i];
        AddFixup(item, RefPathOf(MemberPath(item), (*v)[i], kind), std::string_view(kind) == "template",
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
void SettingsReader::Template(std::string_view name, Ref<GameObject>& out) { ObjectRef(name, out, "template"); }
void SettingsReader::TemplateList(std::string_view name, std::vector<Ref<GameObject>>& out) {
    ObjectRefList(name, out, "template");
}

void SettingsReader::RejectUnknown() const {
    if (!mObject.is_object()) return;
    for (auto it = mObject.begin(); it != mObject.end(); ++it) {
        if (std::find(mRead.begin(), mRead.end(), it.key()) != mRead.end()) continue;
        std::vector<std::string> known;
        for (const auto& r : mRead)
            if (r != "type" && r != "enabled") known.push_back(r);
        Fail(MemberPath(it.key()), known.empty()
                                       ? std::string("unknown setting: this entry takes no settings")
                                       : "unknown setting (known here: " + Join(known) + ")");
    }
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

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, e] : Entries()) names.push_back(name);
    return names;
}

// ---- TemplateLibrary ----

namespace {
bool ReadFile(const std::filesystem::path& file, std::string& text, std::string& error) {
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

void BuildObject(const OrderedJson& j, const std::string& path, GameObject& object, LoadState& state,
                 GameObject* root) {
    SettingsReader r(j, path, &state, root);
    if (!j.contains("name")) r.Fail(path, "an object needs a \"name\"");
    r.Field("name", object.name);
    r.Field("tag", object.tag);
    bool active = true;
    r.Field("active", active);
    object.SetActive(active);
    Vector3 position = object.transform().localPosition();
    r.Field("position", position);
    object.transform().SetLocalPosition(position);
    if (j.contains("rotation") && j["rotation"].is_number()) {
        float z = 0;
        r.Field("rotation", z);
        object.transform().SetLocalEulerAngles({0, 0, z});
    } else {
        Vector3 euler;
        r.Field("rotation", euler);
        object.transform().SetLocalEulerAngles(euler);
    }
    Vector3 scale = object.transform().localScale();
    if (j.contains("scale") && j["scale"].is_number()) {
        float s = 1;
        r.Field("scale", s);
        scale = {s, s, s};
    } else {
        r.Field("scale", scale);
        if (j.contains("scale") && j["scale"].size() == 2) scale.z = 1.0f;
    }
    object.transform().SetLocalScale(scale);

    r.MarkRead("components");
    if (j.contains("components")) {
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
            SettingsReader settings(entry, entryPath, &state, root);
            settings.MarkRead("type");
            bool enabled = true;
            settings.Field("enabled", enabled);
            c->SetEnabled(enabled);
            if (registered->read) registered->read(*c, settings);
            settings.RejectUnknown();
        }
    }
    r.MarkRead("children");
    if (j.contains("children")) {
        const OrderedJson& list = j["children"];
        std::string listPath = path.empty() ? "children" : path + ".children";
        if (!list.is_array()) r.FailAt(listPath, "expected an array of objects", list);
        for (size_t i = 0; i < list.size(); ++i) {
            std::string childPath = listPath + "[" + std::to_string(i) + "]";
            if (!list[i].is_object()) r.FailAt(childPath, "expected an object", list[i]);
            GameObject* child = object.CreateChild("");
            BuildObject(list[i], childPath, *child, state, root);
        }
    }
    r.RejectUnknown();
}

GameObject* FindInTemplate(GameObject* root, const std::string& path) {
    if (path.empty() || path == ".") return root;
    Transform* t = root->transform().Find(path);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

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
    std::vector<std::unique_ptr<ObjectTemplate>> built;
    LoadState state;
    try {
        SettingsReader top(*doc, "", &state, nullptr);
        std::vector<std::pair<const OrderedJson*, std::string>> roots;
        if (doc->is_object() && doc->contains("templates")) {
            const OrderedJson& list = (*doc)["templates"];
            if (!list.is_array()) top.FailAt("templates", "expected an array of templates", list);
            if (doc->size() != 1) top.Fail("", "a file with \"templates\" holds nothing else");
            for (size_t i = 0; i < list.size(); ++i)
                roots.emplace_back(&list[i], "templates[" + std::to_string(i) + "]");
        } else if (doc->is_object()) {
            roots.emplace_back(&*doc, "");
        } else {
            top.FailAt("", "expected a template object", *doc);
        }
        for (const auto& [j, path] : roots) {
            if (!j->is_object()) top.FailAt(path, "expected a template object", *j);
            auto tmpl = std::make_unique<ObjectTemplate>("");
            BuildObject(*j, path, tmpl->root(), state, &tmpl->root());
            const std::string& name = tmpl->root().name;
            bool twice = mTemplates.count(name) != 0 ||
                         std::any_of(built.begin(), built.end(),
                                     [&](const auto& b) { return b->root().name == name; });
            if (twice)
                top.Fail(path.empty() ? "name" : path + ".name", "template '" + name + "' is defined twice");
            built.push_back(std::move(tmpl));
        }
        for (Fixup& f : state.fixups) {
            if (f.isTemplate) continue;
            GameObject* target = FindInTemplate(f.templateRoot, f.path);
            if (!target)
                top.Fail(f.jsonPath,
                         "no object at path '" + f.path + "' in template '" + f.templateRoot->name + "'");
            if (!f.assign(target)) top.Fail(f.jsonPath, "object '" + f.path + "' has no " + f.wanted);
        }
    } catch (const ContentError& e) {
        error = source + ": " + e.message;
        return false;
    }
    for (Fixup& f : state.fixups)
        if (f.isTemplate) mTemplateFixups.push_back({source, std::move(f)});
    for (auto& t : built) {
        std::string name = t->root().name;
        mTemplates[name] = std::move(t);
    }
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
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
        if (!LoadFile(f, error)) return false;
    return true;
}

bool TemplateLibrary::Link(std::string& error) {
    for (Pending& p : mTemplateFixups) {
        GameObject* target = Get(p.fixup.path);
        if (!target) {
            error = p.source + ": at " + p.fixup.jsonPath + ": unknown template '" + p.fixup.path + "'";
            return false;
        }
        p.fixup.assign(target);
    }
    mTemplateFixups.clear();
    return true;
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
    mTemplateFixups.clear();
}

TemplateLibrary& TemplateLibrary::Main() {
    static TemplateLibrary library;
    return library;
}

void detail::ResetContentRegistries() {
    TemplateLibrary::Main().Clear();
    ComponentRegistry::Clear();
    content_detail::Resolvers().clear();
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
        SettingsReader r(*doc, "", &state, nullptr);
        if (!doc->is_object()) r.FailAt("", "expected an object", *doc);
        read(r);
        r.RejectUnknown();
        for (Fixup& f : state.fixups) {
            GameObject* target = lib.Get(f.path);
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
    return ReadContentText(text, file.string(), read, error, library);
}

}  // namespace vt
