#include "solver/search.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/transform.h"
#include "solver/forked_jobs.h"
#include "solver/playthrough.h"

namespace vantrel::solver {

namespace {
using Json = nlohmann::ordered_json;

// The flight the bow gives an arrow: the speed of a full pull and the world's gravity.
constexpr float kFullSpeed = 12.0f;
constexpr float kGravity = 9.81f;
// Frames from the press to the release: press, drag, release.
constexpr int kShotFrames = 3;
// How far ahead a state is watched to aim at moving things, and the release delays tried on them.
constexpr int kScoutFrames = 360;
constexpr int kDelayStep = 15;
constexpr int kMaxDelay = 180;
// Still things on a level where something else moves wait less: only for a turning block to pass.
constexpr int kMaxStillDelay = 90;
// The longest a played shot, a look ahead or a state's expansion may take before it is given up.
constexpr unsigned kShotSeconds = 60;
constexpr unsigned kExpandSeconds = 900;
// Shots without an arrow (a spot, a power-up) allowed in one sequence.
constexpr int kMaxActionShots = 3;

// ---- Candidate shots ----

// Whether the flight from (ox, oy) at (vx, vy) meets no solid collider before time t (triggers and
// arrows do not stop it).
bool Clear(float ox, float oy, float vx, float vy, float t, const std::set<const vt::Collider2D*>& movers) {
    vt::Vector2 previous{ox, oy};
    for (float s = 0.05f; s <= t + 1e-4f; s += 0.05f) {
        const vt::Vector2 at{ox + vx * s, oy + vy * s - 0.5f * kGravity * s * s};
        const vt::Vector2 d = at - previous;
        std::array<vt::RaycastHit2D, 8> hits;
        const int n = vt::Physics2D::RaycastNonAlloc(previous, d.Normalized(), d.Magnitude(), hits);
        for (int i = 0; i < n; ++i) {
            const auto& h = hits[static_cast<size_t>(i)];
            if (!h.collider->isTrigger() && !movers.count(h.collider) &&
                h.collider->gameObject()->name.find("Arrow") == std::string::npos)
                return false;
        }
        previous = at;
    }
    return true;
}

struct Aim {
    float angle = 0, pull = 0, flight = 0;
};

// The pull at this angle whose flight curve passes through `to`, with its flight time; false when the
// bow cannot reach it at that angle. The arrow leaves from where it rests on the drawn bow.
bool PullFor(vt::Vector3 bow, vt::Vector3 to, float angleDegrees, Aim& aim, float& ox, float& oy) {
    const float a = angleDegrees * vt::Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    if (c < 0.05f) return false;
    float pull = 0.8f, v = 0;
    for (int i = 0; i < 3; ++i) {
        ox = bow.x + c * (0.7f - pull);
        oy = bow.y + s * (0.7f - pull);
        const float dx = to.x - ox, dy = to.y - oy;
        const float denom = 2 * c * c * (dx * (s / c) - dy);
        if (dx <= 0 || denom <= 0) return false;
        v = std::sqrt(kGravity * dx * dx / denom);
        pull = v / kFullSpeed;
    }
    if (pull < 0.15f || pull > 1.0f) return false;
    aim = {angleDegrees, pull, (to.x - ox) / (v * c)};
    return true;
}

// The lowest (or highest) arc from the bow through `to` clear of the blocks that stand still (one that
// moves may be out of the way by the time the arrow passes).
bool ArcThrough(vt::Vector3 bow, vt::Vector3 to, bool high, const std::set<const vt::Collider2D*>& movers,
                Aim& out) {
    for (int i = 0; i <= 290; ++i) {
        const float angle =
            high ? 85.0f - 0.5f * static_cast<float>(i) : -60.0f + 0.5f * static_cast<float>(i);
        Aim aim;
        float ox = 0, oy = 0;
        if (!PullFor(bow, to, angle, aim, ox, oy)) continue;
        const float a = angle * vt::Mathf::Deg2Rad;
        const float v = aim.pull * kFullSpeed;
        // Clear up to just short of the aim point, which may itself be solid (a prism's rim).
        if (!Clear(ox, oy, v * std::cos(a), v * std::sin(a), std::max(0.0f, aim.flight - 0.05f), movers))
            continue;
        out = aim;
        return true;
    }
    return false;
}

// The one arc from the bow through both points, when the bow can shoot it clear of still blocks: one
// arrow for two targets (or a pick-up and a target).
bool ArcThroughBoth(vt::Vector3 bow, vt::Vector3 p1, vt::Vector3 p2,
                    const std::set<const vt::Collider2D*>& movers, Aim& out) {
    float pull = 0.8f, angle = 0, v = 0, ox = 0, oy = 0;
    for (int i = 0; i < 4; ++i) {
        // y = A x - B x^2 from the arrow's start, through both points: two linear equations in A and B.
        const float c0 = std::cos(angle * vt::Mathf::Deg2Rad), s0 = std::sin(angle * vt::Mathf::Deg2Rad);
        ox = bow.x + c0 * (0.7f - pull);
        oy = bow.y + s0 * (0.7f - pull);
        const float x1 = p1.x - ox, y1 = p1.y - oy, x2 = p2.x - ox, y2 = p2.y - oy;
        const float det = x1 * x2 * x2 - x2 * x1 * x1;
        if (x1 <= 0.2f || x2 <= 0.2f || std::fabs(det) < 1e-4f) return false;
        const float A = (y1 * x2 * x2 - y2 * x1 * x1) / det;
        const float B = (y1 * x2 - y2 * x1) / det;
        if (B <= 0) return false;
        const float theta = std::atan(A), c = std::cos(theta);
        v = std::sqrt(kGravity / (2 * B * c * c));
        angle = theta * vt::Mathf::Rad2Deg;
        pull = v / kFullSpeed;
        if (pull > 1.0f || pull < 0.15f) return false;
    }
    const float a = angle * vt::Mathf::Deg2Rad;
    const float far = std::max(p1.x, p2.x) - ox;
    const float flight = far / (v * std::cos(a));
    if (!Clear(ox, oy, v * std::cos(a), v * std::sin(a), std::max(0.0f, flight - 0.05f), movers))
        return false;
    out = {angle, pull, flight};
    return true;
}

// What a state does when nothing is shot, watched in a copy of it: where each aim point is, frame by
// frame, and which solid colliders move (a turning cross, a sliding block).
struct Lookahead {
    std::vector<std::vector<vt::Vector3>> tracks;
    std::set<const vt::Collider2D*> movers;
};

Lookahead Scout(Playthrough& p, const std::vector<AimPoint>& points) {
    // The colliders are named by their place in the scene's list, the same in the copy as here.
    const std::vector<vt::Collider2D*> colliders = vt::FindObjectsOfType<vt::Collider2D>();
    auto answers = RunForked(
        1, 1, nullptr,
        [&](int) {
            std::vector<const vt::Transform*> parts;
            for (const AimPoint& a : points) parts.push_back(p.Part(a.path));
            std::vector<std::pair<vt::Vector3, vt::Quaternion>> start;
            for (vt::Collider2D* c : colliders)
                start.emplace_back(c->transform().position(), c->transform().rotation());
            std::vector<bool> moved(colliders.size(), false);
            std::vector<std::vector<vt::Vector3>> seen(points.size());
            for (int f = 0; f <= kScoutFrames; ++f) {
                for (size_t i = 0; i < points.size(); ++i)
                    seen[i].push_back(parts[i] ? parts[i]->position() : points[i].position);
                if (f % 10 == 0)
                    for (size_t i = 0; i < colliders.size(); ++i) {
                        const vt::Transform& t = colliders[i]->transform();
                        const vt::Quaternion r = t.rotation();
                        const vt::Quaternion& r0 = start[i].second;
                        const float turn = std::fabs(r.x - r0.x) + std::fabs(r.y - r0.y) +
                                           std::fabs(r.z - r0.z) + std::fabs(r.w - r0.w);
                        if ((t.position() - start[i].first).Magnitude() > 0.02f || turn > 1e-3f)
                            moved[i] = true;
                    }
                p.engine().Step(kFrame);
            }
            Json tracks = Json::array();
            for (const auto& track : seen) {
                Json t = Json::array();
                for (const vt::Vector3& v : track) t.push_back({v.x, v.y});
                tracks.push_back(t);
            }
            Json movers = Json::array();
            for (size_t i = 0; i < moved.size(); ++i)
                if (moved[i]) movers.push_back(i);
            return Json{{"tracks", tracks}, {"movers", movers}}.dump();
        },
        kShotSeconds);
    Lookahead out;
    out.tracks.resize(points.size());
    if (!answers[0]) return out;
    const Json doc = Json::parse(*answers[0], nullptr, false);
    if (!doc.is_object() || !doc["tracks"].is_array() || doc["tracks"].size() != points.size()) return out;
    for (size_t i = 0; i < points.size(); ++i)
        for (const auto& v : doc["tracks"][i])
            out.tracks[i].push_back({v[0].get<float>(), v[1].get<float>(), 0});
    for (const auto& i : doc["movers"]) {
        const size_t k = i.get<size_t>();
        if (k < colliders.size() && !colliders[k]->isTrigger()) out.movers.insert(colliders[k]);
    }
    return out;
}

void AddUnique(std::vector<Shot>& shots, const Shot& shot) {
    const Shot s = Quantized(shot);
    const auto same = [&](const Shot& o) {
        return o.fires == s.fires && o.actions == s.actions && o.waitFrames == s.waitFrames &&
               std::fabs(o.angle - s.angle) < 0.25f && std::fabs(o.pull - s.pull) < 0.005f;
    };
    if (std::none_of(shots.begin(), shots.end(), same)) shots.push_back(s);
}

std::vector<Shot> Candidates(Playthrough& p, const Solution& prefix, bool grid, bool powerUps) {
    std::vector<Shot> out;
    // A lesson that hands over a power-up: using it is a move of its own, beside the arrows.
    if (powerUps && p.offersLongShot())
        out.push_back({{{Action::Kind::TapHud, "BtnLongTrajectoryArrow"}}, false, 0, 0, 0});
    if (powerUps && p.offersHammer())
        for (const std::string& t : p.StandingTargets())
            out.push_back(
                {{{Action::Kind::TapHud, "BtnHammer"}, {Action::Kind::PressWorld, t}}, false, 0, 0, 0});
    const int actionShots =
        static_cast<int>(std::count_if(prefix.begin(), prefix.end(), [](const Shot& s) { return !s.fires; }));
    if (actionShots < kMaxActionShots && (prefix.empty() || prefix.back().fires))
        for (const std::string& spot : p.BowSpots())
            out.push_back({{{Action::Kind::TapHud, "BtnBowReposition"}, {Action::Kind::PressWorld, spot}},
                           false,
                           0,
                           0,
                           0});

    const vt::Vector3 bow = p.bowPosition();
    const std::vector<AimPoint> points = p.AimPoints();
    const Lookahead ahead = Scout(p, points);
    // With anything solid moving, when the arrow leaves matters for every aim, not only moving ones.
    const bool worldMoves = !ahead.movers.empty();
    for (size_t i = 0; i < points.size(); ++i) {
        const auto& track = ahead.tracks[i];
        bool moving = false;
        for (const vt::Vector3& v : track) moving = moving || (v - points[i].position).Magnitude() > 0.05f;
        const auto where = [&](int frame) {
            if (track.empty()) return points[i].position;
            return track[static_cast<size_t>(std::clamp(frame, 0, static_cast<int>(track.size()) - 1))];
        };
        const int maxDelay = moving ? kMaxDelay : worldMoves ? kMaxStillDelay : 0;
        for (int delay = 0; delay <= maxDelay; delay += kDelayStep)
            for (bool high : {false, true}) {
                // A moving thing is aimed at where it will be when the arrow gets there: of the arrival
                // frames ahead, the one whose arc takes just that long from the release.
                Aim aim;
                bool found = false;
                if (!moving) {
                    found = ArcThrough(bow, points[i].position, high, ahead.movers, aim);
                } else {
                    const int release = delay + kShotFrames;
                    float bestError = 2.5f;  // frames
                    for (int arrive = release + 6; arrive < std::min(kScoutFrames, release + 150);
                         arrive += 2) {
                        Aim a;
                        if (!ArcThrough(bow, where(arrive), high, ahead.movers, a)) continue;
                        const float error = std::fabs(static_cast<float>(release) + a.flight / kFrame -
                                                      static_cast<float>(arrive));
                        if (error < bestError) {
                            bestError = error;
                            aim = a;
                            found = true;
                        }
                    }
                }
                if (found) AddUnique(out, {{}, true, aim.angle, aim.pull, delay});
            }
    }
    // Through two still things at once.
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j) {
            const auto still = [&](size_t k) {
                for (const vt::Vector3& v : ahead.tracks[k])
                    if ((v - points[k].position).Magnitude() > 0.05f) return false;
                return true;
            };
            Aim aim;
            if (!still(i) || !still(j) ||
                !ArcThroughBoth(bow, points[i].position, points[j].position, ahead.movers, aim))
                continue;
            for (int delay = 0; delay <= (worldMoves ? kMaxStillDelay : 0); delay += kDelayStep)
                AddUnique(out, {{}, true, aim.angle, aim.pull, delay});
        }
    if (grid)
        for (int angle = -20; angle <= 80; angle += 10)
            for (float pull : {0.6f, 0.8f, 1.0f})
                AddUnique(out, {{}, true, static_cast<float>(angle), pull, 0});
    return out;
}

// ---- States ----

struct Outcome {
    bool won = false, lost = false;
    int arrowsUsed = 0, targetsLeft = 0;
    std::string standing;  // the standing targets, to tell states apart
};

Json OutcomeJson(Playthrough& p) {
    std::string standing;
    for (const std::string& s : p.StandingTargets()) standing += s + ";";
    return {{"won", p.won()},
            {"lost", p.lost() || p.birdHit()},
            {"arrows", p.arrowsUsed()},
            {"left", p.targetsLeft()},
            {"standing", standing}};
}

Outcome ReadOutcome(const Json& j) {
    Outcome o;
    o.won = j.value("won", false);
    o.lost = j.value("lost", false);
    o.arrowsUsed = j.value("arrows", 0);
    o.targetsLeft = j.value("left", 0);
    o.standing = j.value("standing", "");
    return o;
}

struct State {
    Solution shots;
    Outcome outcome;
};

bool Better(const State& a, const State& b) {
    if (a.outcome.targetsLeft != b.outcome.targetsLeft) return a.outcome.targetsLeft < b.outcome.targetsLeft;
    if (a.outcome.arrowsUsed != b.outcome.arrowsUsed) return a.outcome.arrowsUsed < b.outcome.arrowsUsed;
    return a.shots.size() < b.shots.size();
}

// Plays every candidate from the state reached by `prefix` (in a child of the level's start), each in a
// child of that state. Returns the candidates with their outcomes.
std::vector<State> Expand(Playthrough& p, const Solution& prefix, bool grid, bool powerUps, JobSlots& slots) {
    auto answer = RunForked(
        1, 1, nullptr,
        [&](int) {
            for (const Shot& s : prefix) p.Play(s);
            const std::vector<Shot> candidates = Candidates(p, prefix, grid, powerUps);
            const auto outcomes =
                RunForked(static_cast<int>(candidates.size()), slots.slots(), &slots, [&](int i) {
                    p.Play(candidates[static_cast<size_t>(i)]);
                    return OutcomeJson(p).dump();
                });
            Json list = Json::array();
            for (size_t i = 0; i < candidates.size(); ++i) {
                if (!outcomes[i]) continue;
                list.push_back({{"shot", ToJson(candidates[i])},
                                {"outcome", Json::parse(*outcomes[i], nullptr, false)}});
            }
            return list.dump();
        },
        kExpandSeconds);
    std::vector<State> out;
    if (!answer[0]) return out;
    const Json list = Json::parse(*answer[0], nullptr, false);
    if (!list.is_array()) return out;
    for (const Json& e : list) {
        State s{prefix, ReadOutcome(e["outcome"])};
        Shot shot;
        std::string error;
        if (!FromJson(e["shot"], "shot", shot, error)) continue;
        s.shots.push_back(shot);
        out.push_back(std::move(s));
    }
    return out;
}

// One beam search from the level's start. `best` holds the fewest-arrow win so far (arrows 0: none) and
// is improved in place.
void Beam(Playthrough& p, int budget, bool grid, bool powerUps, int width, int& evaluations,
          int maxEvaluations, JobSlots& slots, State& best, bool& haveBest) {
    std::vector<State> beam{State{}};
    const int maxDepth = budget + kMaxActionShots;
    for (int depth = 0; depth < maxDepth && !beam.empty() && evaluations < maxEvaluations; ++depth) {
        std::vector<State> children;
        for (const State& s : beam) {
            auto more = Expand(p, s.shots, grid, powerUps, slots);
            evaluations += static_cast<int>(more.size());
            for (State& c : more) children.push_back(std::move(c));
        }
        std::vector<State> next;
        for (State& c : children) {
            if (c.outcome.won) {
                if (!haveBest || c.outcome.arrowsUsed < best.outcome.arrowsUsed ||
                    (c.outcome.arrowsUsed == best.outcome.arrowsUsed && c.shots.size() < best.shots.size())) {
                    best = c;
                    haveBest = true;
                }
                continue;
            }
            if (c.outcome.lost || c.outcome.arrowsUsed >= budget) continue;
            next.push_back(std::move(c));
        }
        // Only states that could still win with fewer arrows than the best go on: each needs one more.
        if (haveBest)
            std::erase_if(
                next, [&](const State& s) { return s.outcome.arrowsUsed + 1 >= best.outcome.arrowsUsed; });
        std::stable_sort(next.begin(), next.end(), Better);
        // The best state of each distinct set of standing targets first, then the rest; the moves without
        // an arrow (a spot, a power-up) keep a place of their own, as they burst nothing yet.
        std::vector<State> kept;
        std::set<std::pair<std::string, int>> seen;
        int actionStates = 0;
        for (State& s : next) {
            if (static_cast<int>(kept.size()) >= width) break;
            const bool action = !s.shots.back().fires;
            if (action && actionStates >= 2) continue;
            if (!seen.insert({s.outcome.standing, s.outcome.arrowsUsed * 2 + (action ? 1 : 0)}).second)
                continue;
            actionStates += action;
            kept.push_back(s);
        }
        beam = std::move(kept);
    }
}

Json ResultJson(const LevelResult& r) {
    Json shots = Json::array();
    for (const Shot& s : r.shots) shots.push_back(ToJson(s));
    return {{"level", r.level},
            {"solved", r.solved},
            {"arrows", r.arrows},
            {"budget", r.budget},
            {"evaluations", r.evaluations},
            {"seconds", r.seconds},
            {"mechanics", r.mechanics},
            {"error", r.error},
            {"shots", shots}};
}

LevelResult ReadResult(const Json& j) {
    LevelResult r;
    r.level = j.value("level", 0);
    r.solved = j.value("solved", false);
    r.arrows = j.value("arrows", 0);
    r.budget = j.value("budget", 0);
    r.evaluations = j.value("evaluations", 0);
    r.seconds = j.value("seconds", 0.0);
    r.error = j.value("error", "");
    r.mechanics = j.value("mechanics", "");
    std::string error;
    if (!j.contains("shots") || !j["shots"].is_array()) return r;
    for (const Json& s : j["shots"]) {
        Shot shot;
        if (FromJson(s, "shot", shot, error)) r.shots.push_back(shot);
    }
    return r;
}
}  // namespace

LevelResult SolveLevel(Playthrough& p, int levelIndex, const SearchOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    JobSlots slots(options.workers);
    auto answer = RunForked(1, 1, nullptr, [&](int) {
        LevelResult r;
        r.level = levelIndex + 1;
        if (!p.Begin(levelIndex, r.error)) return ResultJson(r).dump();
        r.budget = p.arrowBudget();
        r.mechanics = p.Mechanics();
        State best;
        bool haveBest = false;
        // First the aimed shots alone, which win most levels quickly; then with the grid, for banks and
        // fans, looking only for wins with fewer arrows than the first pass found. A lesson's free power-up
        // comes once, so the level's par is what arrows and its own actions do on every attempt; the
        // power-up is used only when nothing else wins.
        Beam(p, r.budget, false, false, options.beamWidth, r.evaluations, options.maxEvaluations, slots, best,
             haveBest);
        if (!haveBest || best.outcome.arrowsUsed > 1)
            Beam(p, r.budget, true, false, options.beamWidth, r.evaluations, options.maxEvaluations, slots,
                 best, haveBest);
        if (!haveBest && (p.offersHammer() || p.offersLongShot()))
            Beam(p, r.budget, true, true, options.beamWidth, r.evaluations, options.maxEvaluations, slots,
                 best, haveBest);
        r.solved = haveBest;
        if (haveBest) {
            r.arrows = best.outcome.arrowsUsed;
            r.shots = best.shots;
        }
        return ResultJson(r).dump();
    });
    LevelResult r;
    if (answer[0])
        r = ReadResult(Json::parse(*answer[0], nullptr, false));
    else
        r.error = "the search of level " + std::to_string(levelIndex + 1) + " stopped without an answer";
    r.level = levelIndex + 1;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return r;
}

std::vector<LevelResult> SolveLevels(Playthrough& p, const std::vector<int>& levelIndices,
                                     const SearchOptions& options,
                                     const std::function<void(const LevelResult&)>& solved) {
    // Levels are searched one after another, each using every worker for its candidates: a level's
    // first depth has one state to expand, and its candidates fill the workers.
    std::vector<LevelResult> out;
    for (int index : levelIndices) {
        out.push_back(SolveLevel(p, index, options));
        if (solved) solved(out.back());
    }
    return out;
}

bool Replay(Playthrough& p, int levelIndex, const Solution& shots, int& arrowsUsed, std::string& error) {
    if (!p.Begin(levelIndex, error)) return false;
    for (const Shot& s : shots) {
        if (p.decided()) break;
        p.Play(s);
    }
    arrowsUsed = p.arrowsUsed();
    if (!p.won()) {
        error = "level " + std::to_string(levelIndex + 1) + (p.lost() ? " was lost" : " was not won") +
                " by its stored shots (" + std::to_string(p.targetsLeft()) + " targets left, " +
                std::to_string(arrowsUsed) + " arrows used)";
        return false;
    }
    return true;
}

}  // namespace vantrel::solver
