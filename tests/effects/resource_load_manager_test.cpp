/*
 * Checks that bundle files written by AssetBundleWriter come back through ResourceLoadManager as
 * templates, textures and clips, and that a failed load gives an empty result and a logged error.
 * An asset is stored under the path of its own bundle, because a load passes only that path and
 * uses it as the asset's name too. Opened bundles stay open and are shared by later loads until
 * UnloadAll, which the fixture calls after each test. Async loads finish one frame later, either
 * polled or awaited in a routine.
 */
#include "effects/resource_load_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "effects/effects_content.h"
#include "effects/vfx_manager.h"
#include "platform/audio/synth.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/png.h"

using namespace vantrel;

namespace {
// A manager template that refers to the effect template listed after it in the same entry.
const char* kManager = R"({"templates": [
  {"name": "Effects", "components": [{"type": "VfxManager", "birdHitVfx": {"template": "BirdHit"}}]},
  {"name": "BirdHit", "children": [{"name": "Feathers"}]}
]})";

// Six different pixels for 3 by 2, with several alpha values among them, so swapped channels,
// shifted rows or a lost alpha would all show.
vt::Texture Checker() {
    vt::Texture t;
    t.width = 3;
    t.height = 2;
    t.pixels = {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0x80FFFFFFu, 0x00000000u, 0x12345678u};
    return t;
}

struct Bundles : ::testing::Test {
    vt::Engine engine;
    std::filesystem::path dir;

    void SetUp() override {
        // Templates name their components by type, so VfxManager has to be registered before one
        // is loaded.
        RegisterEffectsComponents();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep tests that run at the same time out of each
        // other's files.
        dir = std::filesystem::temp_directory_path() /
              ("vantrel-bundles-" + std::to_string(::getpid()) + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        // Opened bundles are shared beyond one test, so they are closed here, before their files
        // go.
        ResourceLoadManager::UnloadAll();
        std::error_code ec;
        // The overload with an error code does not throw, so a file that cannot be removed does
        // not fail the test.
        std::filesystem::remove_all(dir, ec);
    }
    std::string PathOf(const std::string& file) const { return (dir / file).string(); }
    void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};
}  // namespace

TEST_F(Bundles, LoadEachKindBack) {
    const std::string objects = PathOf("effects.vtb"), sky = PathOf("sky.vtb"), twang = PathOf("twang.vtb");
    const vt::AudioClip clip("twang", 2, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.123456f});
    {
        AssetBundleWriter w;
        w.AddObject(objects, kManager);
        ASSERT_TRUE(w.Save(objects));
    }
    {
        AssetBundleWriter w;
        w.AddTexture(sky, Checker());
        ASSERT_TRUE(w.Save(sky));
    }
    {
        AssetBundleWriter w;
        w.AddClip(twang, clip);
        ASSERT_TRUE(w.Save(twang));
    }

    // The object is a template with its settings read; a copy of it plays the effect it names.
    vt::GameObject* tmpl = ResourceLoadManager::Load<vt::GameObject*>(objects);
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(tmpl->IsTemplate());
    EXPECT_EQ(tmpl->name, "Effects");
    // A template only describes the object, so the effect is played on a copy. The effect it
    // spawns is a copy too, hence the "(Clone)" in the name looked up below.
    vt::GameObject* spawned = vt::Instantiate(*tmpl);
    auto* vfx = spawned->GetComponent<VfxManager>();
    ASSERT_NE(vfx, nullptr);
    ASSERT_TRUE(vfx->birdHitVfx);
    vfx->PlayBirdHitVfx({1, 2, 0});
    vt::GameObject* hit = engine.scene().Find("BirdHit(Clone)");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->transform().position(), (vt::Vector3{1, 2, 0}));

    vt::TexturePtr texture = ResourceLoadManager::Load<vt::TexturePtr>(sky);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width, 3);
    EXPECT_EQ(texture->height, 2);
    EXPECT_EQ(texture->pixels, Checker().pixels);

    ClipPtr loaded = ResourceLoadManager::Load<ClipPtr>(twang);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->channels(), 2);
    ASSERT_EQ(loaded->samples().size(), clip.samples().size());
    // The tolerance is one step of a 16-bit sample, about 0.00003, so 0.123456 need not come back
    // exactly.
    for (size_t i = 0; i < clip.samples().size(); ++i)
        EXPECT_NEAR(loaded->samples()[i], clip.samples()[i], 1.0f / 32767.0f) << "sample " << i;
}

TEST_F(Bundles, StayOpenAndGiveTheSameAssetAgain) {
    const std::string path = PathOf("shared.vtb");
    AssetBundleWriter w;
    w.AddObject(path, kManager);
    w.AddTexture(path, Checker());  // the same name may hold one asset of each kind
    ASSERT_TRUE(w.Save(path));

    vt::GameObject* first = ResourceLoadManager::Load<vt::GameObject*>(path);
    vt::TexturePtr texture = ResourceLoadManager::Load<vt::TexturePtr>(path);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(texture, nullptr);
    // With the file gone, the loads below can succeed only from the bundle that is already open.
    std::filesystem::remove(path);
    EXPECT_EQ(ResourceLoadManager::Load<vt::GameObject*>(path), first);
    EXPECT_EQ(ResourceLoadManager::Load<vt::TexturePtr>(path), texture);
    EXPECT_EQ(ResourceLoadManager::OpenBundleCount(), 1u);

    // Closing the bundle frees its templates; handed-out textures stay with their holders.
    vt::Ref<vt::GameObject> ref(first);
    ResourceLoadManager::UnloadAll();
    EXPECT_FALSE(ref);
    EXPECT_EQ(texture->width, 3);
}

TEST_F(Bundles, ATextureMayComeFromAPngFile) {
    const std::string png = PathOf("checker.png"), path = PathOf("png.vtb");
    ASSERT_TRUE(vt::SavePng(Checker(), png));
    AssetBundleWriter w;
    ASSERT_TRUE(w.AddTextureFile(path, png));
    ASSERT_TRUE(w.Save(path));
    vt::TexturePtr texture = ResourceLoadManager::Load<vt::TexturePtr>(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->pixels, Checker().pixels);
}

namespace {
// Selects the type the load is asked for; Int is a type bundles do not hold.
enum class Want { Object, Texture, Clip, Int };

// One way for a load to fail. The bytes are built from the path because the asset must carry the
// path as its name, or the lookup would fail before the intended damage is met.
struct Failure {
    const char* label;
    std::function<std::vector<uint8_t>(const std::string& path)> bytes;  // empty: no file at all
    Want want;
    const char* what;
};

// A valid bundle of two assets, the texture first. The cases below change single bytes of it and
// count on that order.
std::vector<uint8_t> Good(const std::string& path) {
    AssetBundleWriter w;
    w.AddTexture(path, Checker());
    w.AddClip("other", vt::Synth::Tone(vt::Synth::Wave::Sine, 440, 0.01f));
    return w.Bytes();
}
}  // namespace

TEST_F(Bundles, FailuresGiveNoneAndAnErrorNamingTheFile) {
    const std::vector<Failure> cases = {
        {"missing file", nullptr, Want::Object, "cannot be opened"},
        {"bad magic",
         [](const std::string& p) {
             auto b = Good(p);
             b[0] = 'X';
             return b;
         },
         Want::Texture, "no VTBUNDLE header"},
        {"empty file", [](const std::string&) { return std::vector<uint8_t>{}; }, Want::Texture,
         "no VTBUNDLE header"},
        {"cut in the header",
         [](const std::string& p) {
             auto b = Good(p);
             b.resize(10);
             return b;
         },
         Want::Texture, "cut short"},
        {"cut in the table",
         [](const std::string& p) {
             auto b = Good(p);
             b.resize(24);
             return b;
         },
         Want::Texture, "past the end"},
        {"cut in the payloads",
         [](const std::string& p) {
             auto b = Good(p);
             // One missing byte is enough, and the bundle must be refused even though most of it
             // is intact.
             b.pop_back();
             return b;
         },
         Want::Texture, "past the end of the file"},
        {"length past the end",
         [](const std::string& p) {
             auto b = Good(p);
             // The offset includes the name's length, so it moves with the path. With 0x7F on top
             // the length is at least 2,130,706,432 bytes, far more than the file has.
             b[24 + p.size() + 3] = 0x7F;  // the high byte of the first payload length
             return b;
         },
         Want::Texture, "past the end of the file"},
        {"unknown kind",
         [](const std::string& p) {
             auto b = Good(p);
             b[16] = 9;
             return b;
         },
         Want::Texture, "unknown kind 9"},
        {"wrong kind", Good, Want::Clip, "is a texture, not a clip"},
        {"unknown name", [](const std::string&) { return Good("someone else"); }, Want::Texture,
         "no asset named"},
        {"damaged payload",
         [](const std::string& p) {
             AssetBundleWriter w;
             // Add takes raw bytes as they are, so a clip can be stored that stops after the first
             // four letters of a WAV file.
             w.Add(p, AssetKind::Clip, {'R', 'I', 'F', 'F'});
             return w.Bytes();
         },
         Want::Clip, "not a WAV file"},
        {"bad template",
         [](const std::string& p) {
             AssetBundleWriter w;
             w.AddObject(p, R"({"name": "X", "components": [{"type": "NoSuchThing"}]})");
             return w.Bytes();
         },
         Want::Object, "NoSuchThing"},
        {"template nested past what is parsed",
         [](const std::string& p) {
             AssetBundleWriter w;
             // The brackets are never closed either, but the expected message is the one about
             // nesting depth.
             w.AddObject(p, R"({"name": "X", "children": )" + std::string(100000, '['));
             return w.Bytes();
         },
         Want::Object, "nest more than"},
        {"not an asset type", Good, Want::Int, "not an object, texture or clip"},
    };
    for (const Failure& f : cases) {
        SCOPED_TRACE(f.label);
        // Each case has a file of its own, since a bundle opened by an earlier case would
        // otherwise be used again.
        const std::string path = PathOf(std::string(f.label) + ".vtb");
        if (f.bytes) WriteBytes(path, f.bytes(path));
        // Made anew for each case, so an error from an earlier one cannot satisfy the checks
        // below.
        vt::LogCapture log;
        bool none = false;
        switch (f.want) {
            case Want::Object:
                none = ResourceLoadManager::Load<vt::GameObject*>(path) == nullptr;
                break;
            case Want::Texture:
                none = ResourceLoadManager::Load<vt::TexturePtr>(path) == nullptr;
                break;
            case Want::Clip:
                none = ResourceLoadManager::Load<ClipPtr>(path) == nullptr;
                break;
            case Want::Int:
                // For an int the empty result is 0, as null is for the other three.
                none = ResourceLoadManager::Load<int>(path) == 0;
                break;
        }
        EXPECT_TRUE(none);
        EXPECT_TRUE(log.Contains(vt::LogLevel::Error, path));
        EXPECT_TRUE(log.Contains(vt::LogLevel::Error, f.what))
            << (log.Lines().empty() ? "" : log.Lines().back().text);
    }
}

TEST_F(Bundles, AFileThatFailedToOpenIsTriedAgain) {
    const std::string path = PathOf("later.vtb");
    // The failure must not be remembered: the same path has to load once the file exists.
    EXPECT_EQ(ResourceLoadManager::Load<vt::TexturePtr>(path), nullptr);
    WriteBytes(path, Good(path));
    EXPECT_NE(ResourceLoadManager::Load<vt::TexturePtr>(path), nullptr);
}

TEST_F(Bundles, AsyncLoadsHandOverTheSameResultFromTheNextFrame) {
    const std::string path = PathOf("async.vtb");
    WriteBytes(path, Good(path));
    auto request = ResourceLoadManager::LoadAsync<vt::TexturePtr>(path);
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->asset(), nullptr);
    engine.Step(0.02f);
    EXPECT_TRUE(request->isDone());
    // Both ways of loading share the open bundle, so they must give the very same texture and not
    // an equal copy.
    EXPECT_EQ(request->asset(), ResourceLoadManager::Load<vt::TexturePtr>(path));

    vt::LogCapture log;
    auto missing = ResourceLoadManager::LoadAsync<ClipPtr>(PathOf("none.vtb"));
    // The error is logged by the call itself, before any step. The request still completes a frame
    // later, with a null asset, so a waiting caller is not left hanging.
    EXPECT_TRUE(log.Contains(vt::LogLevel::Error, PathOf("none.vtb")));
    engine.Step(0.02f);
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
}

TEST_F(Bundles, ARoutineCanWaitForAnAsyncLoad) {
    const std::string path = PathOf("routine.vtb");
    WriteBytes(path, Good(path));
    struct Loader : vt::Behaviour<Loader> {
        vt::TexturePtr got;
        uint64_t frame = 0;
        // The path is taken by value, so the routine keeps its own copy while it is suspended.
        vt::Routine Run(std::string p) {
            got = co_await *ResourceLoadManager::LoadAsync<vt::TexturePtr>(p);
            frame = vt::Time::frameCount();
        }
    };
    auto* loader = engine.scene().CreateGameObject("Loader")->AddComponent<Loader>();
    const uint64_t started = vt::Time::frameCount();
    loader->StartCoroutine(loader->Run(path));
    // The routine has only reached its wait by now. The single step below resumes it, which is why
    // the recorded frame is exactly one after the start.
    EXPECT_EQ(loader->got, nullptr);
    engine.Step(0.02f);
    ASSERT_NE(loader->got, nullptr);
    EXPECT_EQ(loader->frame, started + 1);
    EXPECT_EQ(loader->got->pixels, Checker().pixels);
}
