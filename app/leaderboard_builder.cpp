/*
 * Lays out the leaderboard screen in code and hands the widgets to the screen component through
 * its reference fields. The title, the paging arrows and the back icon get their look here, while
 * player, page, total and row texts start empty. The sprite art is registered first, since the
 * panels and buttons refer to sprites by name. Rows go into four parallel lists, so one index
 * picks the level, score, star icon and star count of the same row.
 */
#include "leaderboard_builder.h"

#include <string>

#include "platform/ui/text.h"
#include "ui/screens/ui_leaderboard.h"
#include "ui_art.h"
#include "ui_style.h"

namespace vantrel {

UILeaderboard* BuildLeaderboard(vt::Transform& canvas) {
    RegisterUiArt();
    vt::GameObject* content = nullptr;
    auto* screen = ScreenRoot<UILeaderboard>(canvas, "Leaderboard", content);
    vt::Transform& card = Card(content, {660, 560}, "SCORES");

    screen->m_TxtPlayer = BoldLabel(card, "TxtPlayer", "", {520, 40}, {0, 210}, 28, kInk);
    // Two columns of rows: level, best score and stars.
    constexpr int kRowsPerColumn = 6;
    // The first column is filled from top to bottom before the second, so row index is column * 6
    // + row. Column 1, row 2 gives index 8, at x = 150 and y = 150 - 100 = 50. Keep the four
    // emplace_back calls together in each pass, or the lists stop lining up.
    for (int column = 0; column < 2; ++column) {
        const float x = column == 0 ? -150.0f : 150.0f;
        for (int row = 0; row < kRowsPerColumn; ++row) {
            // Rows are 50 apart and 42 high, which leaves a gap of 8. The sixth row sits at y =
            // -100 and ends at -121, just above the total line, whose box starts at -130.
            const float y = 150.0f - 50.0f * static_cast<float>(row);
            const std::string id = std::to_string(column * kRowsPerColumn + row);
            Sliced(card, "Row" + id, "Panel", {280, 42}, {x, y}, palette::kMist);
            screen->m_RowLevels.emplace_back(BoldLabel(card, "TxtRowLevel" + id, "", {110, 36}, {x - 75, y},
                                                       22, palette::kInkSoft, vt::TextAnchor::MiddleLeft));
            screen->m_RowScores.emplace_back(BoldLabel(card, "TxtRowScore" + id, "", {90, 36}, {x + 30, y},
                                                       22, kInk, vt::TextAnchor::MiddleRight));
            screen->m_RowStarIcons.emplace_back(
                Picture(card, "StarRow" + id, "Star", {26, 26}, {x + 98, y})->gameObject());
            screen->m_RowStars.emplace_back(
                BoldLabel(card, "TxtRowStars" + id, "", {30, 36}, {x + 126, y}, 22, kInk));
        }
    }
    screen->m_TxtTotal = BoldLabel(card, "TxtTotal", "", {560, 40}, {0, -150}, 26, palette::kGoldInk);
    screen->m_TxtOnline = BoldLabel(card, "TxtOnline", "", {600, 32}, {0, -188}, 20, palette::kInkSoft);

    UIButton* prev = SpriteButton(card, "BtnPrevPage", "<", "RoundButtonBlue", {64, 64}, {-120, -234}, 30);
    screen->m_TxtPage = BoldLabel(card, "TxtPage", "", {140, 40}, {0, -234}, 24, kInk);
    UIButton* next = SpriteButton(card, "BtnNextPage", ">", "RoundButtonBlue", {64, 64}, {120, -234}, 30);
    screen->m_BtnPrevPage = prev->gameObject();
    screen->m_BtnNextPage = next->gameObject();
    UIButton* back = SpriteButton(card, "BtnBack", "", "RoundButtonGreen", {92, 92}, {-300, 250});
    Picture(back->transform(), "Icon", "IconBack", {44, 44}, {0, 3});
    return screen;
}

}  // namespace vantrel
