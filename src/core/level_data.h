// The level record and its parts: what a level spawns, its arrow budget, time limit, stars and looks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/banner_ad_position.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/render/material.h"

namespace vt {
class GameObject;
}

namespace vantrel {

// One object template of a level, spawned at a world position with no rotation.
struct ObstacleData {
    vt::Vector3 _ObstaclePosition;
    vt::Ref<vt::GameObject> _ObstacleTemplate;
};

// A level completed with at most _ArrowsUsed arrows earns _Stars stars.
struct LevelStarsData {
    int _ArrowsUsed = 0;
    int _Stars = 0;
};

struct LevelData {
    vt::Vector3 _PlayerPosition{-5.3f, -1.0f, -2.0f};  // not read: the bow has a fixed place
    vt::Vector3 _PlayerScale{1.0f, 1.0f, 1.0f};
    std::vector<ObstacleData> _ObstacleData;
    int _NumOfArrows = 0;
    float _TimeToComplete = 30.0f;
    std::vector<LevelStarsData> _LevelStarsData;
    float _ParabolaPointsDeltaTime = 0.07f;
    bool _ShowControlsTutorial = false;
    bool _ShowLongTrajectoryTutorial = false;
    bool _ShowBowRepositionTutorial = false;
    bool _ShowRemoveBlockersTutorial = false;
    bool _ShowHammerButtonPressTutorial = false;
    bool _ShowBannerAd = false;
    std::string _LevelMessage;
    std::shared_ptr<const vt::Material> _BackgroundMaterial;  // none keeps the current background
    eBannerAdPosition _BannerAdPosition = eBannerAdPosition::None;
};

}  // namespace vantrel
