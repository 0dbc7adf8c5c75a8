/*
 * Turns shots into other forms: mirrored or rounded copies, a line of text, and JSON. ToJson and
 * FromJson form a pair, and ToJson rounds by the same scales as Quantized, so a quantized shot
 * comes back from JSON with the same angle and pull. FromJson checks what it reads and stops at
 * the first fault, with the path of the bad value in the error.
 */
#include "solver/shot.h"

#include <cmath>
#include <cstdio>

namespace vantrel::solver {

// For angles from -180 to 180 the subtraction gives 0 to 360, so only the upper end needs
// wrapping: 30 becomes 150, and -30 becomes 210, then -150. The result stays in the range FromJson
// accepts.
Shot Mirrored(const Shot& shot) {
    Shot m = shot;
    m.angle = 180.0f - shot.angle;
    if (m.angle > 180.0f) m.angle -= 360.0f;
    return m;
}

std::string Describe(const Shot& shot) {
    char buf[96];
    std::string out;
    if (shot.fires) {
        std::snprintf(buf, sizeof buf, "angle %.2f, pull %.3f, wait %d", static_cast<double>(shot.angle),
                      static_cast<double>(shot.pull), shot.waitFrames);
        out = buf;
    } else {
        out = "no arrow, wait " + std::to_string(shot.waitFrames);
    }
    if (!shot.actions.empty()) {
        out += ", taps ";
        for (size_t i = 0; i < shot.actions.size(); ++i) out += (i ? " > " : "") + shot.actions[i].name;
    }
    return out;
}

namespace {
// Works in double so that the written number is the short decimal: 31.4567 at scale 100 becomes
// 3145.67, then 3146, then 31.46.
double Rounded(float v, double scale) { return std::round(static_cast<double>(v) * scale) / scale; }
}  // namespace

Shot Quantized(const Shot& shot) {
    Shot q = shot;
    q.angle = static_cast<float>(Rounded(shot.angle, 100));
    q.pull = static_cast<float>(Rounded(shot.pull, 1000));
    return q;
}

nlohmann::ordered_json ToJson(const Shot& shot) {
    nlohmann::ordered_json j;
    if (!shot.actions.empty()) {
        nlohmann::ordered_json taps = nlohmann::ordered_json::array();
        // Each tap becomes an object with a single key, the form FromJson insists on; the list
        // keeps the order of the taps.
        for (const Action& a : shot.actions)
            taps.push_back({{a.kind == Action::Kind::TapHud ? "hud" : "world", a.name}});
        j["actions"] = taps;
    }
    // Written only when false, since a missing "fires" reads back as true. Angle and pull are then
    // left out too.
    if (!shot.fires) j["fires"] = false;
    if (shot.fires) {
        j["angle"] = Rounded(shot.angle, 100);
        j["pull"] = Rounded(shot.pull, 1000);
    }
    j["wait"] = shot.waitFrames;
    return j;
}

// A fault found before the reset below leaves the caller's shot as it was; a later one leaves it
// partly filled, so use it only when this returns true.
bool FromJson(const nlohmann::ordered_json& json, const std::string& at, Shot& shot, std::string& error) {
    if (!json.is_object()) {
        error = at + ": a shot is an object";
        return false;
    }
    static const char* const kKnown[] = {"actions", "fires", "angle", "pull", "wait"};
    // Unknown keys are refused first, so a misspelt optional key such as "action" is an error and
    // not silently dropped.
    for (auto it = json.begin(); it != json.end(); ++it) {
        bool known = false;
        for (const char* k : kKnown) known = known || it.key() == k;
        if (!known) {
            error = at + "." + it.key() + ": unknown setting (known: actions, fires, angle, pull, wait)";
            return false;
        }
    }
    // Starts from the defaults, so nothing from the caller's earlier shot survives where a key is
    // absent.
    shot = Shot{};
    const auto number = [&](const char* key, float& out, int lo, int hi) {
        if (!json.contains(key)) {
            error = at + "." + key + ": missing";
            return false;
        }
        const auto& v = json[key];
        // The type is tested first because get<double> throws on a value that is not a number.
        // Both bounds are included.
        if (!v.is_number() || v.get<double>() < lo || v.get<double>() > hi) {
            error =
                at + "." + key + ": needs a number from " + std::to_string(lo) + " to " + std::to_string(hi);
            if (!v.is_number()) error += ", not " + v.dump();
            return false;
        }
        out = v.get<float>();
        return true;
    };
    if (json.contains("fires")) {
        if (!json["fires"].is_boolean()) {
            error = at + ".fires: needs true or false";
            return false;
        }
        shot.fires = json["fires"].get<bool>();
    }
    if (!shot.fires) shot.pull = 0;  // a shot without an arrow has no pull
    if (shot.fires && (!number("angle", shot.angle, -180, 180) || !number("pull", shot.pull, 0, 1)))
        return false;
    // Read through the same float helper: whole numbers up to 100000 are exact in a float, and
    // 12.5 differs from its floor, 12, and is refused.
    float wait = 0;
    if (!number("wait", wait, 0, 100000)) return false;
    if (wait != std::floor(wait)) {
        error = at + ".wait: needs a whole number of frames";
        return false;
    }
    shot.waitFrames = static_cast<int>(wait);
    if (json.contains("actions")) {
        const auto& list = json["actions"];
        if (!list.is_array()) {
            error = at + ".actions: needs a list";
            return false;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string here = at + ".actions[" + std::to_string(i) + "]";
            const auto& a = list[i];
            // The size is tested before begin() is used, so an empty object is never dereferenced.
            if (!a.is_object() || a.size() != 1 || !a.begin().value().is_string() ||
                (a.begin().key() != "hud" && a.begin().key() != "world")) {
                error =
                    here + ": a tap is {\"hud\": \"<element name>\"} or {\"world\": \"<path in the level>\"}";
                return false;
            }
            shot.actions.push_back(
                {a.begin().key() == "hud" ? Action::Kind::TapHud : Action::Kind::PressWorld,
                 a.begin().value().get<std::string>()});
        }
    }
    return true;
}

}  // namespace vantrel::solver
