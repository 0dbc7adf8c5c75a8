/*
 * Checks what survives when one run of the game gives way to another inside a single process. One
 * test empties the process state and loads the content again; the other fills managers, pools,
 * bundles and volume under one engine, then creates a second and expects them back at their
 * starting values.
 */
#include "game_reset.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "audio/sound_manager.h"
#include "core/currency_manager.h"
#include "effects/pool_manager.h"
#include "effects/resource_load_manager.h"
#include "game_content.h"
#include "level_objects/burst_particles.h"
#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/process_state.h"
#include "platform/render/sprites.h"

using namespace vantrel;

namespace {
// A failed ASSERT here leaves only this helper, not the test that called it, which then goes on to
// its own checks.
void Load() {
    std::string error;
    ASSERT_TRUE(LoadGameContent(std::string(VANTREL_SOURCE_DIR) + "/content", error)) << error;
}
}  // namespace

// A reset empties the engine's registries the content was loaded into; the content must not stay marked
// as loaded, or its sprites, templates and component types would be missing until the process ends.
TEST(GameReset, AfterAResetTheContentLoadsAgainWhole) {
    Load();
    // The checks between reset and reload prove that the second Load really had to fill everything
    // again.
    vt::ResetProcessState();
    EXPECT_TRUE(LevelTable().empty());
    EXPECT_EQ(ItemsCatalogue(), nullptr);
    EXPECT_FALSE(vt::TemplateLibrary::Main().Has("Arrow"));

    Load();
    EXPECT_FALSE(LevelTable().empty());
    ASSERT_NE(ItemsCatalogue(), nullptr);
    EXPECT_TRUE(vt::TemplateLibrary::Main().Has("Arrow"));
    EXPECT_TRUE(vt::ComponentRegistry::Has("TargetRotation"));
    EXPECT_TRUE(vt::Sprites::Has("BowIcon_Oak")) << "the skin art";
    EXPECT_NE(ItemsCatalogue()->m_NormalItems.at(0).m_Icon, nullptr);
}

TEST(GameReset, ANewEngineForgetsTheManagersPoolsAndVolumeOfTheLastRun) {
    // The hook has to be in place before the second engine is created, since that creation
    // triggers the reset.
    AddGameResetHook();
    vt::Engine old;
    auto* currency = old.scene().CreateGameObject("Currency")->AddComponent<CurrencyManager>();
    ASSERT_EQ(CurrencyManager::pInstance.get(), currency);
    auto* burst = old.scene().CreateGameObject("Burst")->AddComponent<BurstParticles>();
    PoolManager<BurstParticles>::pInstance().SetObjectInPool(burst);
    SoundManager::SetSfxVolume(0.2f, false);
    // The process id in the name keeps test runs going on at the same time from sharing a bundle.
    const auto bundle =
        std::filesystem::temp_directory_path() / ("vantrel-reset-" + std::to_string(::getpid()) + ".vtb");
    vt::Texture pixel;
    pixel.width = pixel.height = 1;
    pixel.pixels = {0xFFFFFFFFu};
    AssetBundleWriter writer;
    writer.AddTexture(bundle.string(), pixel);
    ASSERT_TRUE(writer.Save(bundle));
    ASSERT_NE(ResourceLoadManager::Load<vt::TexturePtr>(bundle.string()), nullptr);
    // Deleting the file does not close the bundle: it still counts as open until the reset.
    std::filesystem::remove(bundle);
    ASSERT_EQ(ResourceLoadManager::OpenBundleCount(), 1u);

    // Creating this engine is the step under test. The old one is still alive, so its objects'
    // destruction cannot be what clears the state.
    vt::Engine fresh;
    EXPECT_EQ(ResourceLoadManager::OpenBundleCount(), 0u);
    EXPECT_EQ(CurrencyManager::pInstance.get(), nullptr) << "the old one still lives, in the old run";
    EXPECT_EQ(PoolManager<BurstParticles>::pInstance().Count(), 0u);
    EXPECT_FLOAT_EQ(SoundManager::pSfxVolume(), 1.0f);
}
