/*
 * Turns a content document into level records in two passes: field readers fill a local list, then
 * a check refuses values that the field types allow but a level cannot be played with. The file
 * and text entry points share this path and differ in where the document comes from and in whether
 * a record may come without objects. The caller's vector is replaced by a move only after both
 * passes succeed, so a failed reload keeps the table already in use.
 */
#include "core/level_table.h"

#include <string>

#include "platform/content/content.h"

namespace vantrel {
namespace {
void ReadRecord(vt::SettingsReader& r, LevelData& d) {
    r.Field("_PlayerPosition", d._PlayerPosition);
    r.Field("_PlayerScale", d._PlayerScale);
    r.Records<ObstacleData>("_ObstacleData", d._ObstacleData, [](vt::SettingsReader& o, ObstacleData& e) {
        o.Field("_ObstaclePosition", e._ObstaclePosition);
        o.Template("_ObstacleTemplate", e._ObstacleTemplate);
    });
    r.Field("_NumOfArrows", d._NumOfArrows);
    r.Field("_TimeToComplete", d._TimeToComplete);
    // GetLevelStars takes the first row whose _ArrowsUsed is at least the arrows used, so rows
    // belong in rising order. With rows (1, 3 stars) and (2, 2 stars), two arrows skip the first
    // row and earn 2.
    r.Records<LevelStarsData>("_LevelStarsData", d._LevelStarsData,
                              [](vt::SettingsReader& s, LevelStarsData& e) {
                                  s.Field("_ArrowsUsed", e._ArrowsUsed);
                                  s.Field("_Stars", e._Stars);
                              });
    r.Field("_ParabolaPointsDeltaTime", d._ParabolaPointsDeltaTime);
    r.Field("_ShowControlsTutorial", d._ShowControlsTutorial);
    r.Field("_ShowLongTrajectoryTutorial", d._ShowLongTrajectoryTutorial);
    r.Field("_ShowBowRepositionTutorial", d._ShowBowRepositionTutorial);
    r.Field("_ShowRemoveBlockersTutorial", d._ShowRemoveBlockersTutorial);
    r.Field("_ShowHammerButtonPressTutorial", d._ShowHammerButtonPressTutorial);
    r.Field("_ShowBannerAd", d._ShowBannerAd);
    r.Field("_LevelMessage", d._LevelMessage);
    r.Asset("_BackgroundMaterial", d._BackgroundMaterial);
    r.Enum("_BannerAdPosition", d._BannerAdPosition,
           {{"None", eBannerAdPosition::None},
            {"Top", eBannerAdPosition::Top},
            {"Bottom", eBannerAdPosition::Bottom}});
}

// Far above any level's budget; scores are counted in hundreds per arrow left.
constexpr int kMaxArrows = 1000;

// What the settings' types cannot say: every level can be played. Checked once the references are resolved,
// so an unknown template is reported as such.
bool CheckLevels(const std::vector<LevelData>& levels, const std::string& source, std::string& error,
                 LevelRecords records = LevelRecords::Whole) {
    // The first bad value ends the check, so error describes one problem at a time. Indices in the
    // path count from zero: the third level reads m_LevelData[2].
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelData& d = levels[i];
        const std::string at = source + ": at m_LevelData[" + std::to_string(i) + "]";
        // The upper bound also limits CalculateScore: 1000 arrows with none used give 100000, well
        // within int.
        if (d._NumOfArrows < 1 || d._NumOfArrows > kMaxArrows) {
            error = at + "._NumOfArrows: a level needs from 1 to " + std::to_string(kMaxArrows) +
                    " arrows, got " + std::to_string(d._NumOfArrows);
            return false;
        }
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // times.
        if (!(d._TimeToComplete > 0.0f)) {
            error =
                at + "._TimeToComplete: expected a time above 0, got " + std::to_string(d._TimeToComplete);
            return false;
        }
        if (!(d._ParabolaPointsDeltaTime > 0.0f)) {
            error = at + "._ParabolaPointsDeltaTime: expected a step above 0, got " +
                    std::to_string(d._ParabolaPointsDeltaTime);
            return false;
        }
        if (d._ObstacleData.empty() && records == LevelRecords::Whole) {
            error = at + "._ObstacleData: a level needs at least one object";
            return false;
        }
        // Runs for both kinds of record: WithoutObjects permits an empty list, not an entry
        // lacking its template, at which SetLevel would stop building.
        for (size_t k = 0; k < d._ObstacleData.size(); ++k)
            if (!d._ObstacleData[k]._ObstacleTemplate) {
                error = at + "._ObstacleData[" + std::to_string(k) +
                        "]._ObstacleTemplate: a level object needs a template";
                return false;
            }
    }
    return true;
}

// The returned function holds a reference to the vector, which must outlive the read; both callers
// pass a local that does.
std::function<void(vt::SettingsReader&)> Reader(std::vector<LevelData>& into) {
    return [&into](vt::SettingsReader& r) {
        if (!r.Has("m_LevelData"))
            r.Fail("m_LevelData", "the level table needs \"m_LevelData\", an array of level records");
        r.Records<LevelData>("m_LevelData", into, ReadRecord);
    };
}
}  // namespace

bool LoadLevelTable(const std::filesystem::path& file, std::vector<LevelData>& levels, std::string& error) {
    std::vector<LevelData> read;
    // The check runs only after a successful read, so a read error is never overwritten.
    if (!vt::ReadContentDocument(file, Reader(read), error) || !CheckLevels(read, file.string(), error))
        return false;
    levels = std::move(read);
    return true;
}

bool ReadLevelTable(std::string_view text, const std::string& sourceName, std::vector<LevelData>& levels,
                    std::string& error, LevelRecords records) {
    std::vector<LevelData> read;
    if (!vt::ReadContentText(text, sourceName, Reader(read), error) ||
        !CheckLevels(read, sourceName, error, records))
        return false;
    levels = std::move(read);
    return true;
}

}  // namespace vantrel
